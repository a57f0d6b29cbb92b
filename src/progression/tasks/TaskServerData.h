#pragma once
// One player task row as a task object reads it.
#include <cstdint>

class TaskServerData {
public:
    TaskServerData() = default;
    TaskServerData(int32_t id, int32_t param1, int32_t param2, int32_t param3, int32_t status)
        : id(id), param1(param1), param2(param2), param3(param3), status(status) {}

    int32_t id = 0;  // the row's task_id
    int32_t param1 = 0;
    int32_t param2 = 0;  // stored progress
    int32_t param3 = 0;  // daily rows: 1 = the day's doubled award
    int32_t status = 0;  // 1 open, 2 ready to claim, 3 claimed
};
