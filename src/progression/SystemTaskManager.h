#pragma once
// Daily and main tasks. Only the start-up call and the top bar's task button check exist so far.
#include "core/Singleton.h"

// placeholder: the task modes' values come with the task lists.
enum class TaskMode { Daily = 1, Main = 2 };

class SystemTaskManager : public FrameWork::Singleton<SystemTaskManager> {
public:
    void Init();
    // The player has a finished task (status 2) of that mode.
    // placeholder: the task rows are not read until the task lists exist.
    bool CheckHasCompleteTask(TaskMode /*mode*/) const { return false; }
};
