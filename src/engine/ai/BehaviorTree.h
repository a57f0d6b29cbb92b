#pragma once
// A behaviour tree on a unit: its asset, group number, shared variables and run state. Trees tick
// once per frame in the update pass; task times are game time.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ai/SharedVariables.h"
#include "engine/ai/Task.h"
#include "engine/core/Behaviour.h"

namespace engine {

class BehaviorTree : public Behaviour {
public:
    enum class State { Inactive, Running, Paused, Completed };

    // --- serialized ---
    int group = 0;
    std::string behaviorName;
    std::string asset;  // resource path of the tree's JSON text
    bool startWhenEnabled = true;
    bool pauseWhenDisabled = false;
    bool restartWhenComplete = false;
    bool logTaskChanges = false;
    void Serialize(Fields& f) override;

    ~BehaviorTree() override;

    // Builds the tree from JSON ({"variables": [...], "root": {...}}); false (and a logged
    // content error naming `source`) when a task class is unknown or the shape is wrong, and the
    // tree stays empty.
    bool Load(const nlohmann::json& tree, const std::string& source = "");
    bool LoadText(const std::string& json, const std::string& source = "");
    bool loaded() const { return root_ != nullptr; }

    // --- run state ---
    void EnableBehavior();
    // With pause the running tasks are paused and keep their place; without, they are ended and the
    // next enable starts from the root.
    void DisableBehavior(bool pause = false);
    // Ends the running tasks and starts again from the root.
    void Restart();
    State state() const { return state_; }
    // The root's status after the last tick (Inactive before the first).
    TaskStatus Result() const { return result_; }
    bool isTreeEnabled() const { return state_ == State::Running; }

    // --- shared variables ---
    SharedVariables& variables() { return vars_; }
    template <class T>
    T GetVariable(const std::string& name) const { return vars_.Get<T>(name); }
    template <class T>
    bool SetVariable(const std::string& name, const T& value) { return vars_.Set<T>(name, value); }
    bool HasVariable(const std::string& name) const { return vars_.Has(name); }

    // --- inspection ---
    Task* root() const { return root_; }
    const std::vector<std::unique_ptr<Task>>& tasks() const { return tasks_; }
    // "start Wait", "end Wait Success", "end Wait aborted" per task change, when logging is on: the
    // latest changes only (at least kTaskLogKept of them), so a tree that runs all battle stays small.
    // The trace shows them with --verbose.
    static constexpr size_t kTaskLogKept = 256;
    const std::vector<std::string>& taskLog() const { return log_; }
    void ClearTaskLog() { log_.clear(); }

    // The trees of a unit with a group number.
    static std::vector<BehaviorTree*> FindGroup(SceneObject* unit, int group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class Composite;
    friend class ParallelTask;
    friend class RepeaterTask;
    TaskStatus Run(Task* task);
    void Abort(Task* task);
    void Pause(Task* task, bool paused);
    Task* Build(const nlohmann::json& node, const std::string& source, std::vector<std::unique_ptr<Task>>& out);
    void Note(const std::string& line);

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* root_ = nullptr;
    SharedVariables vars_;
    State state_ = State::Inactive;
    TaskStatus result_ = TaskStatus::Inactive;
    std::vector<std::string> log_;
};

// The tree manager: enable, disable and restart by tree, and by unit and group.
class BehaviorManager {
public:
    static void EnableBehavior(BehaviorTree* tree);
    static void DisableBehavior(BehaviorTree* tree, bool pause = false);
    static void RestartBehavior(BehaviorTree* tree);
    // Every tree of the unit with that group; false when it has none.
    static bool EnableGroup(SceneObject* unit, int group);
    static bool DisableGroup(SceneObject* unit, int group, bool pause = false);
};

}  // namespace engine
