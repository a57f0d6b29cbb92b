#pragma once
// The built-in tasks, named in assets "Sequence", "Selector", "Parallel", "Inverter", "Repeater"
// and "Wait" (the wait runs on game time).
#include "engine/ai/Task.h"

namespace engine {

// Runs its children in order until one fails.
class SequenceTask : public Composite {
public:
    bool CanExecute() const override { return Composite::CanExecute() && last_ != TaskStatus::Failure; }
};

// Runs its children in order until one succeeds.
class SelectorTask : public Composite {
public:
    bool CanExecute() const override { return Composite::CanExecute() && last_ != TaskStatus::Success; }
    TaskStatus Result() const override { return last_ == TaskStatus::Success ? last_ : TaskStatus::Failure; }
};

// Runs every child each tick: fails as soon as one fails (the others are ended), succeeds when all did.
class ParallelTask : public Composite {
public:
    void OnStart() override;

protected:
    TaskStatus Execute() override;

private:
    std::vector<TaskStatus> done_;
};

class InverterTask : public Composite {
public:
    int MaxChildren() const override { return 1; }
    TaskStatus Result() const override;
};

// Runs its child `count` times (or for ever), one run per tick at most.
class RepeaterTask : public Composite {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;
    int MaxChildren() const override { return 1; }
    void Serialize(Fields& f) override;
    void OnStart() override;

protected:
    TaskStatus Execute() override;

private:
    int runs_ = 0;
};

// Succeeds after waitTime seconds of game time (or a draw in [min, max] with randomWait); time
// paused with its tree does not count.
class WaitTask : public Action {
public:
    Shared<float> waitTime{1.0f};
    bool randomWait = false;
    float randomWaitMin = 1;
    float randomWaitMax = 1;
    void Serialize(Fields& f) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

private:
    double start_ = 0;
    double pausedAt_ = -1;
    float duration_ = 0;
};

}  // namespace engine
