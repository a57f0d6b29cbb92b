#pragma once
// The hand-over at the end of a stage: the stage driver's verdict ("Battle_Win_Event") becomes
// PVELevelManager.EndGame 1.4 s of game time later, for a win and for a loss alike. Every event
// schedules its own call; EndGame runs once per stage, so a repeated event is absorbed there.
#include "core/Options.h"
#include "engine/core/Behaviour.h"

class CloseUpView : public engine::Behaviour {
public:
    CloseUpView();

    // options[0]: the verdict, true for a win. Answers no options.
    MaybeOptions SendWinEvent(bool hasCallback, const MaybeOptions& options);
    void NotifyGameEnd();

    void Awake() override;
    void OnDestroy() override;

    bool _isWin = false;  // the verdict of the last event received
};
