#pragma once
// Task bases of the behaviour trees. One task object per node, kept between runs: a field a task
// does not reset in OnStart keeps its value. Results: failure 1, success 2, running 3.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ai/SharedVariables.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace engine {

class BehaviorTree;
class Transform;

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };
const char* TaskStatusName(TaskStatus s);

// A field bound by name to a shared variable of the tree, or holding its own value when the
// asset gives a plain value.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : value_(value) {}
    T Get() const { return vars_ ? vars_->Get<T>(name_) : value_; }
    void Set(const T& v) {
        if (vars_) vars_->Set<T>(name_, v);
        else value_ = v;
    }
    const std::string& name() const { return name_; }
    bool bound() const { return vars_ != nullptr; }

private:
    friend class Task;
    std::string name_;
    SharedVariables* vars_ = nullptr;
    T value_{};
};

class Task {
public:
    virtual ~Task() = default;

    // --- hooks ---
    virtual void OnAwake() {}  // once, when the tree is loaded
    virtual void OnStart() {}  // each run
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}    // finished or aborted
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnReset() {}
    // Field values from the tree asset.
    virtual void Serialize(Fields& /*fields*/) {}

    // --- owner ---
    BehaviorTree* Owner() const { return owner_; }
    SceneObject* gameObject() const;
    Transform& transform() const;
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& methodName);
    void StopCoroutine(const RoutineHandle& handle);

    const std::string& className() const { return class_; }
    std::string friendlyName;
    bool running() const { return running_; }

protected:
    // A shared field: {"var": "Name"} binds it to the tree's variable, a plain value is its own.
    template <class T>
    void SharedField(Fields& f, const std::string& name, Shared<T>& field);

private:
    friend class BehaviorTree;
    friend class Composite;
    virtual TaskStatus Execute() { return OnUpdate(); }
    // The tree's variables; a name the tree does not declare is a content error.
    SharedVariables* TreeVariables(const std::string& name) const;

    BehaviorTree* owner_ = nullptr;
    std::string class_;
    bool running_ = false;
};

class Action : public Task {};
class Conditional : public Task {};

// Runs its children through CanExecute / CurrentChildIndex / OnChildExecuted; its own result
// comes from Result once it can execute no more.
class Composite : public Task {
public:
    const std::vector<Task*>& children() const { return children_; }
    virtual int CurrentChildIndex() const { return index_; }
    virtual bool CanExecute() const { return index_ < static_cast<int>(children_.size()); }
    virtual void OnChildExecuted(TaskStatus status) {
        last_ = status;
        ++index_;
    }
    virtual TaskStatus Result() const { return last_ == TaskStatus::Inactive ? TaskStatus::Success : last_; }
    void OnStart() override {
        index_ = 0;
        last_ = TaskStatus::Inactive;
    }
    // How many children it takes (-1 any).
    virtual int MaxChildren() const { return -1; }

protected:
    TaskStatus Execute() override;
    std::vector<Task*> children_;
    int index_ = 0;
    TaskStatus last_ = TaskStatus::Inactive;

private:
    friend class BehaviorTree;
};

template <class T>
void Task::SharedField(Fields& f, const std::string& name, Shared<T>& field) {
    const auto& raw = f.Raw();
    auto it = raw.find(name);
    if (it != raw.end() && it->is_object() && it->contains("var")) {
        field.name_ = (*it)["var"].template get<std::string>();
        field.vars_ = TreeVariables(field.name_);
        return;
    }
    // A scene object has no plain form in an asset: only a variable gives one.
    if constexpr (!std::is_same_v<T, Ref<SceneObject>>) {
        T value = field.value_;
        f.Field(name, value);
        field.value_ = value;
    }
}

}  // namespace engine
