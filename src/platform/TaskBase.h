#pragma once
// A queued piece of work: its kind, its state and who hears that it ended.
#include <functional>
#include <memory>

namespace Wexlo {

enum class TaskType { None = 0, Task_Http = 1 };

class TaskBase {
public:
    static constexpr int Created = 1, Running = 2, Finished = 3;
    using FinishCallback = std::function<void(TaskBase&)>;

    virtual ~TaskBase() = default;
    virtual void Execute() = 0;

    TaskType _type = TaskType::None;
    int _state = Created;
    FinishCallback _finishCallback;
};

}  // namespace Wexlo
