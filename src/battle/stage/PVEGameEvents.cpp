/*
 * Passes the battle's verdict and its end to the hub's listeners; the result has to be announced
 * first, because NotifyGameEnd empties all three handler lists after raising its own.
 */
#include "battle/stage/PVEGameEvents.h"

void PVEGameEvents::NotifyGameEndWithResult(bool isWin, GameEventSender* sender, GameEventArgs* args) {
    auto& hub = Instance();
    if (hub.OnGameWin.Empty()) return;
    if (isWin) hub.OnGameWin.Raise(sender, args);
    else hub.OnGameLose.Raise(sender, args);
}

void PVEGameEvents::NotifyGameEnd(GameEventSender* sender, GameEventArgs* args) {
    Instance().OnGameEnd.Raise(sender, args);
    ClearEvents();
}

void PVEGameEvents::ClearEvents() {
    auto& hub = Instance();
    hub.OnGameWin.Clear();
    hub.OnGameLose.Clear();
    hub.OnGameEnd.Clear();
}
