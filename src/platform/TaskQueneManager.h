#pragma once
// An ordered queue of tasks; when the last one has finished the queue says so.
#include <functional>
#include <memory>
#include <vector>

#include "platform/TaskBase.h"

namespace Wexlo {

class TaskQueneManager {
public:
    TaskQueneManager() = default;
    TaskQueneManager(const TaskQueneManager&) = delete;
    TaskQueneManager& operator=(const TaskQueneManager&) = delete;
    // Tasks that outlive the queue no longer report to it.
    ~TaskQueneManager();

    static std::shared_ptr<TaskQueneManager> Create(std::function<void()> finishCallback);
    void Init(std::function<void()> finishCallback) { _taskFinishCallback = std::move(finishCallback); }

    // Appended; its end reaches OnTaskFinish.
    void AddTask(const std::shared_ptr<TaskBase>& task);
    void RemoveTask(const TaskBase& task);
    void RemoveAllTask() { _queue.clear(); }
    // Executes every queued task in order.
    void ExecuteAll();
    // Drops the task; an empty queue then calls the finish callback.
    void OnTaskFinish(TaskBase& task);

    size_t Count() const { return _queue.size(); }

private:
    std::vector<std::shared_ptr<TaskBase>> _queue;
    std::function<void()> _taskFinishCallback;
};

}  // namespace Wexlo
