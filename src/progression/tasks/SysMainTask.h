#pragma once
// A main task: a fixed list read from the player database; nothing pays it yet.
#include "data/records/ProgressRecords.h"
#include "progression/tasks/SysTaskBase.h"

class SysMainTask : public SysTaskBase {
public:
    void OnRelease() override;
    void OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* serverData) override;
    void OnGoTo() override;
    void OnGetAward(std::function<void()> callback) override;
    std::vector<TaskAward> GetAwards() const override;
    std::string GetExDesc() const override;
    std::string GetTitle() const override;
    std::string GetProgressText() const override;
    std::string GetIconName() const override;

    const Wexlo::MainTask* taskData = nullptr;
};
