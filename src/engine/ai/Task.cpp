/*
 * Implements the built-in tasks and the links from a task to its tree. Composites hand each child
 * to the owning tree's Run and act on the status that comes back, so a Running child hands control
 * up until the next tick. Progress lives in the task objects between ticks, and OnStart clears it
 * for a new run. The wait task measures game time from a stored start.
 */
#include "engine/ai/Task.h"

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/ai/Tasks.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const bool registered_Task =
    TaskRegistry::Register<SequenceTask>("Sequence") && TaskRegistry::Register<SelectorTask>("Selector") &&
    TaskRegistry::Register<ParallelTask>("Parallel") && TaskRegistry::Register<InverterTask>("Inverter") &&
    TaskRegistry::Register<RepeaterTask>("Repeater") && TaskRegistry::Register<WaitTask>("Wait");
}  // namespace

const char* TaskStatusName(TaskStatus s) {
    switch (s) {
        case TaskStatus::Failure: return "Failure";
        case TaskStatus::Success: return "Success";
        case TaskStatus::Running: return "Running";
        default: return "Inactive";
    }
}

SceneObject* Task::gameObject() const { return owner_ ? owner_->gameObject() : nullptr; }
Transform& Task::transform() const { return owner_->transform(); }
RoutineHandle Task::StartCoroutine(Routine routine) { return owner_->StartCoroutine(std::move(routine)); }
RoutineHandle Task::StartCoroutine(const std::string& methodName) { return owner_->StartCoroutine(methodName); }
void Task::StopCoroutine(const RoutineHandle& handle) { owner_->StopCoroutine(handle); }

// The name is checked while fields are being read, so the tree's variables must be declared before
// that. An undeclared name is logged but still binds: reads then give the type's zero until
// something sets it.
SharedVariables* Task::TreeVariables(const std::string& name) const {
    if (!owner_) return nullptr;
    if (!owner_->HasVariable(name)) Log::Error("task " + class_ + ": no shared variable " + name);
    return &owner_->variables();
}

// Children that finish at once are followed by the next one in the same tick. A Running child
// leaves the index alone, so the next tick resumes at that child and not at the first.
TaskStatus Composite::Execute() {
    while (CanExecute()) {
        TaskStatus s = owner_->Run(children_[CurrentChildIndex()]);
        if (s == TaskStatus::Running) return s;
        OnChildExecuted(s);
    }
    return Result();
}

void ParallelTask::OnStart() {
    Composite::OnStart();
    // Inactive marks a child that has not finished in this run; the size must match children_
    // because Execute indexes both together.
    done_.assign(children_.size(), TaskStatus::Inactive);
}

TaskStatus ParallelTask::Execute() {
    bool running = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        // A finished child is not run again while its siblings are still going.
        if (done_[i] != TaskStatus::Inactive) continue;
        TaskStatus s = Owner()->Run(children_[i]);
        if (s == TaskStatus::Failure) {
            for (Task* c : children_) Owner()->Abort(c);
            return s;
        }
        if (s == TaskStatus::Running) running = true;
        else done_[i] = s;
    }
    return running ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus InverterTask::Result() const {
    if (last_ == TaskStatus::Success) return TaskStatus::Failure;
    if (last_ == TaskStatus::Failure) return TaskStatus::Success;
    // Reached when no child has reported, as with an empty inverter.
    return TaskStatus::Success;
}

void RepeaterTask::Serialize(Fields& f) {
    f.Field("count", count);
    f.Field("repeatForever", repeatForever);
    f.Field("endOnFailure", endOnFailure);
}

void RepeaterTask::OnStart() {
    Composite::OnStart();
    runs_ = 0;
}

// With count 3, the first two finished runs return Running and the third returns the child's own
// status. A count of 0 succeeds without running the child.
TaskStatus RepeaterTask::Execute() {
    if (children_.empty()) return TaskStatus::Success;
    if (endOnFailure && last_ == TaskStatus::Failure) return TaskStatus::Failure;
    if (!repeatForever && runs_ >= count) return last_ == TaskStatus::Inactive ? TaskStatus::Success : last_;
    TaskStatus s = Owner()->Run(children_[0]);
    if (s == TaskStatus::Running) return s;
    last_ = s;
    ++runs_;
    if (endOnFailure && s == TaskStatus::Failure) return s;
    if (!repeatForever && runs_ >= count) return s;
    return TaskStatus::Running;  // the next run starts on the next tick
}

void WaitTask::Serialize(Fields& f) {
    SharedField(f, "waitTime", waitTime);
    f.Field("randomWait", randomWait);
    f.Field("randomWaitMin", randomWaitMin);
    f.Field("randomWaitMax", randomWaitMax);
}

void WaitTask::OnStart() {
    start_ = Time::timeAsDouble();
    pausedAt_ = -1;
    // Fixed once per run, so changing the shared variable during a wait has no effect on that
    // wait.
    duration_ = randomWait ? Random::Range(randomWaitMin, randomWaitMax) : waitTime.Get();
}

TaskStatus WaitTask::OnUpdate() {
    // The small tolerance keeps rounding in the time difference from costing an extra frame.
    return Time::timeAsDouble() - start_ >= duration_ - 1e-6 ? TaskStatus::Success : TaskStatus::Running;
}

void WaitTask::OnPause(bool paused) {
    if (paused) {
        pausedAt_ = Time::timeAsDouble();
    } else if (pausedAt_ >= 0) {
        // Moves the start forward by the paused span: started at 10, paused at 12 and resumed at
        // 20 gives a start of 18, so 2 seconds still count as waited.
        start_ += Time::timeAsDouble() - pausedAt_;
        pausedAt_ = -1;
    }
}

}  // namespace engine
