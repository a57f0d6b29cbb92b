#pragma once
// The task modes and one in-battle task event, the option of the bus event "refreshTask".
#include <any>

// Index into the manager's handler table and the `mode` of an event.
enum class TaskMode { Daily = 0, Main = 1 };

// The bus event whose one option is a SystemTaskEvent.
inline constexpr const char* RefreshTaskEventName = "refreshTask";

class SystemTaskEvent {
public:
    SystemTaskEvent(TaskMode mode, int taskTypeID, std::any param1 = {}, std::any param2 = {},
                    std::any param3 = {})
        : mode(mode),
          taskTypeID(taskTypeID),
          param1(std::move(param1)),
          param2(std::move(param2)),
          param3(std::move(param3)) {}

    TaskMode mode;
    int taskTypeID;
    std::any param1, param2, param3;  // only the multi-kill kind reads param1, as an integer
};
