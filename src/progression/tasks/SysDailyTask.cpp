/*
 * Connects a daily task's record with the player's row, and handles its texts, navigation and
 * award claim. OnCreate has to run first: until it finds a daily record the getters return empty
 * values and the actions do nothing. Targets come from the record and progress from the row kept
 * by the base class. A claim goes to the daily task service, and its reply drives the events, the
 * popup and the analytics.
 */
#include "progression/tasks/SysDailyTask.h"

#include "core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "progression/tasks/TaskTexts.h"
#include "services/DailyTaskService.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

int PlayerId_SysDailyTask() {
    auto& role = UserRoleManager::Instance().userRoleInfo;
    // Gives 0 while no role is loaded.
    return role ? role->srvData.id : 0;
}

}  // namespace

void SysDailyTask::OnRelease() {
    taskData = nullptr;
}

void SysDailyTask::OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* data) {
    SysTaskBase::OnCreate(config, data);
    // A null config or a record of another kind fails the cast and leaves the pointer unchanged.
    if (auto* task = dynamic_cast<const Wexlo::DailyTask*>(config)) taskData = task;
}

void SysDailyTask::OnGoTo() {
    if (!taskData) return;
    // Several task types share one destination; a type not listed here does nothing.
    switch (taskData->type) {
        case 34:
        case 35:
        case 36:
        case 38:
            GoChallenge();
            break;
        case 27:
        case 30:
        case 31:
        case 39:
            GoPK();
            break;
        case 42:
            GoCoop();
            break;
        case 5:
            GoMain();
            break;
        case 13:
            GoUpgradeSelf();
            break;
        default:
            break;
    }
}

int SysDailyTask::GetDailyTaskID() const {
    return taskData ? taskData->id : 0;
}

void SysDailyTask::OnGetAward(std::function<void()> callback) {
    if (!taskData) return;
    // Record and awards are copied to locals because the reply may come after OnRelease has
    // cleared the member. The lambda does not capture this, so it does not need the task object to
    // be alive.
    const Wexlo::DailyTask* task = taskData;
    const std::vector<TaskAward> awards = GetAwards();
    engine::Trace::Line("task", "claim daily task " + std::to_string(task->id));
    DailyTaskService::Instance().GetDailyAward(
        {{"TaskId", std::to_string(task->id)}, {"pid", std::to_string(PlayerId_SysDailyTask())}},
        [task, awards, callback = std::move(callback)](const nlohmann::json&) {
            EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red);
            PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(task)});
            EventDispatcher::SendEvent(UIEventKeyDef::UI_MissionPage_RrefreshUI);
            if (callback) callback();
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) {
                std::vector<std::vector<int>> entries;
                // Each fixed array of three becomes a vector, the form the analytics call is
                // given.
                for (const TaskAward& award : awards) entries.emplace_back(award.begin(), award.end());
                analytics->OnDailyTaskAward(entries);
            }
        });
}

std::vector<TaskAward> SysDailyTask::GetAwards() const {
    return TaskTexts::Awards(taskData);
}

std::string SysDailyTask::GetExDesc() const {
    return TaskTexts::Description(taskData);
}

std::string SysDailyTask::GetTitle() const {
    return TaskTexts::Title(taskData);
}

std::string SysDailyTask::GetProgressText() const {
    // Only progress type 1 with a target of at least 1 has a text: 3 stored out of 10 gives
    // "3/10".
    if (!taskData || taskData->progress_type != 1 || taskData->param2 < 1) return "";
    return TaskTexts::Progress(serverData.param2, taskData->param2);
}

float SysDailyTask::GetProgress() const {
    if (!taskData || taskData->progress_type != 1 || taskData->param2 <= 0) return 0.0f;
    // The casts come before the division, so 3 of 10 gives 0.3 and not 0. There is no upper limit:
    // 12 of 10 gives 1.2.
    return static_cast<float>(serverData.param2) / static_cast<float>(taskData->param2);
}

std::string SysDailyTask::GetIconName() const {
    return taskData ? taskData->icon : "";
}
