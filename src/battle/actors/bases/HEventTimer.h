#pragma once
// A delayed, optionally cycling trigger window on game time: armed with a delay and a window
// length, it opens at the first tick after the delay (its flag is raised) and at the window's end
// either restarts (cycling) or goes idle; the end handlers run at each window's end.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

class Pawn;

class HEventTimer {
public:
    // --- arming ---
    // Leaves an open window open (with the new duration and cycle flag); see Reset.
    void ScheduleAfterDelay(float seconds, float duration, bool isCyc, Pawn* attach);
    // Idle again: flags down, times -1, no pawn; isEnable, isCycle and the handlers stay.
    void Reset();
    void Stop() { Reset(); }
    // An open window starts again from now.
    void Restart();
    void Enable(bool on) { isEnable = on; }

    // --- state ---
    bool IsTrigger() const { return isTriggered; }
    // The delay runs or the window is open.
    bool isWillTrigger() const { return isInDelayDuration || isTriggered; }
    Pawn* Target() const { return attachment.get(); }
    void Target(Pawn* p);

    // Once per frame; `index` is the timer's slot in its owner and is not used here.
    void OnTick(int index);

    float triggerDuration = 0;   // seconds of the window
    float triggerStartTime = 0;  // game time the window opened
    bool isCycle = false;
    bool isEnable = true;
    bool isTriggered = false;
    bool isInDelayDuration = false;
    float delayDuration = 0;   // seconds
    float delayStartTime = 0;  // game time the delay began
    engine::Ref<Pawn> attachment;
    engine::Event<> onTimeOver;  // at the end of each window
};
