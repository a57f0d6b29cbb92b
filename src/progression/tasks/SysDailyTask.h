#pragma once
// A daily task of the player's day: its record and row, the claim through the daily-task service.
#include "data/records/ProgressRecords.h"
#include "progression/tasks/SysTaskBase.h"

class SysDailyTask : public SysTaskBase {
public:
    void OnRelease() override;
    void OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* serverData) override;
    void OnGoTo() override;
    int GetDailyTaskID() const override;
    void OnGetAward(std::function<void()> callback) override;
    std::vector<TaskAward> GetAwards() const override;
    std::string GetExDesc() const override;
    std::string GetTitle() const override;
    std::string GetProgressText() const override;
    float GetProgress() const override;
    std::string GetIconName() const override;

    const Wexlo::DailyTask* taskData = nullptr;  // records live for the run
};
