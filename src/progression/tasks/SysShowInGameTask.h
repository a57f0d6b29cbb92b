#pragma once
// A daily task counted in memory during a battle, from the "refreshTask" events of its type.
#include "progression/tasks/SysDailyTask.h"

class SysShowInGameTask : public SysDailyTask {
public:
    // Unregisters its handler, then drops the record. Call it before dropping an object that is
    // not held by a shared pointer.
    void OnRelease() override;
    // The daily step, the battle count from the row (sum tasks only), then its handler.
    void OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* serverData) override;
    // Counts one event of its type, up to the target.
    void OnHandleTask(const SystemTaskEvent& event) override;
    // "{0} / {1}": the count clamped to 0 ... target, and the target.
    std::string GetProgressText() const override;

    int32_t _currentProcess = 0;

private:
    int RegisteredType() const;
};
