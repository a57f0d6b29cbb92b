/*
 * Runs a timer as a small state machine on game time: ScheduleAfterDelay starts the delay, and
 * OnTick opens the window and later ends it, raising onTimeOver. A tick makes at most one of these
 * steps.
 */
#include "battle/actors/bases/HEventTimer.h"

#include "battle/actors/bases/Pawn.h"
#include "engine/core/Time.h"

void HEventTimer::ScheduleAfterDelay(float seconds, float duration, bool isCyc, Pawn* attach) {
    isCycle = isCyc;
    delayDuration = seconds;
    delayStartTime = engine::Time::time();
    triggerDuration = duration;
    isInDelayDuration = true;
    attachment = attach;
}

void HEventTimer::Target(Pawn* p) {
    attachment = p;
}

void HEventTimer::Reset() {
    isTriggered = false;
    isInDelayDuration = false;
    triggerDuration = -1;
    triggerStartTime = -1;
    delayDuration = -1;
    delayStartTime = -1;
    attachment.reset();
}

void HEventTimer::Restart() {
    if (isTriggered) triggerStartTime = engine::Time::time();
}

void HEventTimer::OnTick(int /*index*/) {
    if (!isEnable) return;
    float now = engine::Time::time();
    if (isTriggered) {
        // Armed at 10 with delay 2 and duration 3, a tick at 12.1 opens the window and the first
        // tick past 15.1 ends it.
        if (now - triggerStartTime <= triggerDuration) return;
        if (isCycle)
            triggerStartTime = now;
        else
            Reset();  // the pawn is gone before the handlers run
        onTimeOver.Raise();
    } else if (isInDelayDuration && now - delayStartTime >= delayDuration) {
        isTriggered = true;
        triggerStartTime = now;
        isInDelayDuration = false;
    }
}
