/*
 * Replaces the parent's counting, so its checks on mode and type and its cap at the target do not
 * apply here.
 */
#include "progression/tasks/TaskChallengeBase.h"

#include <any>

void TaskChallengeKill::OnHandleTask(const SystemTaskEvent&) {
    ++_currentProcess;
}

void TaskChallengeHeadshot::OnHandleTask(const SystemTaskEvent&) {
    ++_currentProcess;
}

void TaskChallengeMultiKill::OnHandleTask(const SystemTaskEvent& event) {
    // The pointer form of any_cast returns null for an empty or non-int value, which keeps the
    // previous count instead of throwing.
    if (const int* combo = std::any_cast<int>(&event.param1)) _currentProcess = *combo;
}

void TaskUseItem::OnHandleTask(const SystemTaskEvent&) {
    ++_currentProcess;
}

void TaskWinTime::OnHandleTask(const SystemTaskEvent&) {
    ++_currentProcess;
}
