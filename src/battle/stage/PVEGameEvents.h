#pragma once
// The game-end hub: the objective manager announces the verdict here; the scene driver, the
// tutorials and the units listen.
#include "core/Singleton.h"
#include "engine/core/Delegate.h"

class PVEGameEvents : public FrameWork::Singleton<PVEGameEvents> {
public:
    // Marker of the hub's notification arguments.
    class GameEventArgs {
    public:
        virtual ~GameEventArgs() = default;
    };
    // Marker of the hub's senders.
    class GameEventSender {
    public:
        virtual ~GameEventSender() = default;
    };
    using GameEventHandler = engine::Event<GameEventSender*, GameEventArgs*>;

    void Init() { IsGameEnd = false; }

    // A win reaches the win handlers, a loss the lose handlers; nothing without a win handler.
    static void NotifyGameEndWithResult(bool isWin, GameEventSender* sender, GameEventArgs* args);
    // The game-end handlers, then every handler dropped.
    static void NotifyGameEnd(GameEventSender* sender, GameEventArgs* args);
    static void ClearEvents();

    GameEventHandler OnGameWin, OnGameLose, OnGameEnd;
    bool IsGameEnd = false;  // the running battle has ended
};
