/*
 * Presents a main task from its record and the stored row, with the texts and awards built by the
 * shared TaskTexts helpers. OnCreate must find a main task record first, otherwise the getters
 * return empty values and OnGoTo does nothing.
 */
#include "progression/tasks/SysMainTask.h"

#include "common/GlobalMiscData.h"
#include "progression/tasks/TaskTexts.h"
#include "services/ServiceUtil.h"

void SysMainTask::OnRelease() {
    taskData = nullptr;
}

void SysMainTask::OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* data) {
    SysTaskBase::OnCreate(config, data);
    // Null or a record of another kind leaves the pointer as it was.
    if (auto* task = dynamic_cast<const Wexlo::MainTask*>(config)) taskData = task;
}

void SysMainTask::OnGoTo() {
    if (!taskData) return;
    switch (taskData->type) {
        case 2:
        case 3:
        case 12:
        case 13:
            // Only the game mode changes here; no page is opened.
            GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
            break;
        default:
            break;
    }
}

void SysMainTask::OnGetAward(std::function<void()>) {
    // No service pays main tasks: the request is built and goes nowhere.
    if (!taskData) return;
    const ServiceRequest request{{"id", std::to_string(taskData->id)}};
    (void)request;
}

std::vector<TaskAward> SysMainTask::GetAwards() const {
    return TaskTexts::Awards(taskData);
}

std::string SysMainTask::GetExDesc() const {
    return TaskTexts::Description(taskData);
}

std::string SysMainTask::GetTitle() const {
    return TaskTexts::Title(taskData);
}

std::string SysMainTask::GetProgressText() const {
    // Progress type plays no part here; a target below 1 is enough to leave the text empty.
    if (!taskData || taskData->param2 < 1) return "";
    return TaskTexts::Progress(serverData.param2, taskData->param2);
}

std::string SysMainTask::GetIconName() const {
    return taskData ? taskData->icon : "";
}
