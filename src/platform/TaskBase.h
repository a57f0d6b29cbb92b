#pragma once
// A queued piece of work: its kind, its state and who hears that it ended.
#include <functional>
#include <memory>

namespace Wexlo {

enum class TaskType { Task_None = 0, Task_Http = 1 };

class TaskBase {
public:
    static constexpr int Created = 1, Running = 2, Finished = 3;
    using FinishCallback = std::function<void(TaskBase&)>;

    virtual ~TaskBase() = default;
    // The work itself; a plain task has none.
    virtual void Execute() {}

    // --- state ---
    bool IsFinish() const { return _state == Finished; }
    // Tells the finish callback, when one is set.
    void DoFinish();
    void SetFinishCallback(FinishCallback callback) { _finishCallback = std::move(callback); }
    void SetType(TaskType type) { _type = type; }
    void SetState(int state) { _state = state; }

    TaskType _type = TaskType::Task_None;
    int _state = Created;
    FinishCallback _finishCallback;
};

}  // namespace Wexlo
