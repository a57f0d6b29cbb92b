#pragma once
// The in-battle kinds that count every event they receive, without an upper bound.
#include "progression/tasks/SysShowInGameTask.h"

class TaskChallengeBase : public SysShowInGameTask {};

class TaskChallengeKill : public TaskChallengeBase {
public:
    void OnHandleTask(const SystemTaskEvent& event) override;
};

class TaskChallengeHeadshot : public TaskChallengeBase {
public:
    void OnHandleTask(const SystemTaskEvent& event) override;
};

// Takes the combo carried by the last event, even a smaller one.
class TaskChallengeMultiKill : public TaskChallengeBase {
public:
    void OnHandleTask(const SystemTaskEvent& event) override;
};

class TaskUseItem : public TaskChallengeBase {
public:
    void OnHandleTask(const SystemTaskEvent& event) override;
};

class TaskWinTime : public TaskChallengeBase {
public:
    void OnHandleTask(const SystemTaskEvent& event) override;
};
