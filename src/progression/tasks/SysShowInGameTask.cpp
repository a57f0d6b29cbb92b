/*
 * Counts a daily task in memory by listening for events of its type. OnCreate sets the starting
 * count and registers the handler, OnHandleTask raises the count, and OnRelease takes the handler
 * off again.
 */
#include "progression/tasks/SysShowInGameTask.h"

#include <algorithm>

#include "progression/SystemTaskManager.h"

namespace {

// Bound to the object's own OnHandleTask, so the subclass's count runs. When the object is held by
// a shared pointer the registration keeps it alive until it unregisters, as a listener should.
SystemTaskManager::SysTaskEventHandler HandlerOf(SysShowInGameTask* task) {
    using Fn = SystemTaskManager::SysTaskEventHandler::Function;
    Fn call;
    if (auto self = task->weak_from_this().lock())
        call = [self](const SystemTaskEvent& e) { static_cast<SysShowInGameTask&>(*self).OnHandleTask(e); };
    else
        call = [task](const SystemTaskEvent& e) { task->OnHandleTask(e); };
    // The task pointer and member key identify the handler: unregistering builds a new one, and
    // function objects cannot be compared with each other.
    return SystemTaskManager::SysTaskEventHandler(
        std::move(call), task, engine::detail::MemberKey(&SysShowInGameTask::OnHandleTask), nullptr);
}

}  // namespace

int SysShowInGameTask::RegisteredType() const {
    return taskData ? taskData->type : 0;
}

void SysShowInGameTask::OnRelease() {
    // Must come before the base release, which clears the record; the type would then read as 0
    // and miss the registration.
    SystemTaskManager::Instance().UnRegisterEventHandler(TaskMode::Daily, RegisteredType(), HandlerOf(this));
    SysDailyTask::OnRelease();
}

void SysShowInGameTask::OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* data) {
    SysDailyTask::OnCreate(config, data);
    _currentProcess = taskData && taskData->progress_type == 1 ? serverData.param2 : 0;
    // Registered after the base step, because the type comes from the record stored there.
    SystemTaskManager::Instance().RegisterEventHandler(TaskMode::Daily, RegisteredType(), HandlerOf(this));
}

void SysShowInGameTask::OnHandleTask(const SystemTaskEvent& event) {
    if (event.mode != TaskMode::Daily || !taskData) return;
    if (event.taskTypeID == taskData->type) _currentProcess = std::min(_currentProcess + 1, taskData->param2);
}

std::string SysShowInGameTask::GetProgressText() const {
    const int target = taskData ? taskData->param2 : 0;
    // Subclasses may count past the target, so 12 of 10 shows "10 / 10". The inner max keeps the
    // upper bound from dropping below 0, which clamp does not allow.
    const int shown = std::clamp(_currentProcess, 0, std::max(target, 0));
    return std::to_string(shown) + " / " + std::to_string(target);
}
