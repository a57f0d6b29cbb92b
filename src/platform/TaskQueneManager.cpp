/*
 * Holds tasks by shared pointer and drops each as it reports its end; the drop that empties the
 * queue fires the queue's own finish callback. AddTask ties a task to its queue, ExecuteAll starts
 * the work, and completion comes back through OnTaskFinish, at once or later.
 */
#include "platform/TaskQueneManager.h"

#include <algorithm>

namespace Wexlo {

std::shared_ptr<TaskQueneManager> TaskQueneManager::Create(std::function<void()> finishCallback) {
    auto manager = std::make_shared<TaskQueneManager>();
    manager->Init(std::move(finishCallback));
    return manager;
}

TaskQueneManager::~TaskQueneManager() {
    // The callbacks set by AddTask capture a bare `this`, which must not be used once the queue is
    // gone.
    for (const auto& task : _queue) task->SetFinishCallback(nullptr);
}

void TaskQueneManager::AddTask(const std::shared_ptr<TaskBase>& task) {
    if (!task) return;
    task->SetFinishCallback([this](TaskBase& finished) { OnTaskFinish(finished); });
    _queue.push_back(task);
}

// Emptying the queue this way does not call the finish callback; that happens in OnTaskFinish
// alone.
void TaskQueneManager::RemoveTask(const TaskBase& task) {
    _queue.erase(std::remove_if(_queue.begin(), _queue.end(), [&](const auto& held) { return held.get() == &task; }),
                 _queue.end());
}

void TaskQueneManager::ExecuteAll() {
    const auto tasks = _queue;  // a task may finish, and leave the queue, while it executes
    for (const auto& task : tasks) task->Execute();
}

void TaskQueneManager::OnTaskFinish(TaskBase& task) {
    const auto held = std::find_if(_queue.begin(), _queue.end(), [&](const auto& t) { return t.get() == &task; });
    // A task already removed, or finishing a second time, is ignored, so it cannot fire the finish
    // callback again.
    if (held == _queue.end()) return;
    const std::shared_ptr<TaskBase> keep = *held;  // alive until its callback returns
    _queue.erase(held);
    if (_queue.empty() && _taskFinishCallback) _taskFinishCallback();
}

}  // namespace Wexlo
