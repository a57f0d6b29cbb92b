/*
 * Builds a tree of tasks from JSON and runs it once per Update while its state is Running. Awake
 * fetches the text asset, Load declares the shared variables and builds the nodes through
 * TaskRegistry, and Update passes the root to Run, which pairs OnStart with OnEnd. tasks_ owns the
 * task objects; root_ and the children lists are plain pointers to them. Enabling, pausing,
 * restarting and stopping all depend on state_. BehaviorManager forwards such requests for one
 * tree or for a group on a unit.
 */
#include "engine/ai/BehaviorTree.h"

#include "engine/ai/TaskRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LatestEntries.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const bool registered_BehaviorTree = ComponentRegistry::Register<BehaviorTree>("BehaviorTree");
}

void BehaviorTree::Serialize(Fields& f) {
    f.Field("group", group);
    f.Field("behaviorName", behaviorName);
    f.Asset("asset", asset);
    f.Field("startWhenEnabled", startWhenEnabled);
    f.Field("pauseWhenDisabled", pauseWhenDisabled);
    f.Field("restartWhenComplete", restartWhenComplete);
    f.Field("logTaskChanges", logTaskChanges);
}

BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::Awake() {
    if (asset.empty() || loaded()) return;
    auto text = Resources::Load<TextAsset>(asset);
    if (!text) {
        Log::Error("behaviour tree " + asset + " not found");
        return;
    }
    LoadText(text->text(), asset);
}

void BehaviorTree::OnEnable() {
    // A paused tree resumes even with startWhenEnabled off, so it continues where disabling
    // stopped it.
    if (startWhenEnabled || state_ == State::Paused) EnableBehavior();
}

void BehaviorTree::OnDisable() {
    DisableBehavior(pauseWhenDisabled);
}

bool BehaviorTree::LoadText(const std::string& json, const std::string& source) {
    auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("behaviour tree " + source + ": not JSON");
        return false;
    }
    return Load(parsed, source);
}

bool BehaviorTree::Load(const nlohmann::json& tree, const std::string& source) {
    // Running tasks get their OnEnd before clear() destroys them. From here on, a failed load
    // leaves no tree at all, not the previous one.
    DisableBehavior(false);
    tasks_.clear();
    root_ = nullptr;
    vars_ = SharedVariables();
    if (!tree.is_object() || !tree.contains("root")) {
        Log::Error("behaviour tree " + source + ": no root");
        return false;
    }
    if (auto v = tree.find("variables"); v != tree.end()) {
        for (const auto& var : *v) {
            if (!var.is_object() || !var.contains("name") || !var["name"].is_string() || !var.contains("type") ||
                !var["type"].is_string() ||
                !vars_.Declare(var["name"].get<std::string>(), var["type"].get<std::string>(),
                               var.value("default", nlohmann::json()))) {
                Log::Error("behaviour tree " + source + ": bad variable");
                // Earlier entries may already be declared, so one bad variable drops them all.
                vars_ = SharedVariables();
                return false;
            }
        }
    }
    // Nodes collect in a local list that is taken over only once the whole tree is built; on
    // failure the partial set is destroyed with it. Moving the vector does not move the tasks, so
    // root and child pointers stay valid.
    std::vector<std::unique_ptr<Task>> built;
    Task* root = Build(tree["root"], source, built);
    if (!root) {
        vars_ = SharedVariables();
        return false;
    }
    tasks_ = std::move(built);
    root_ = root;
    // Runs after tasks_, root_ and the variables are complete, parents before their children.
    for (auto& t : tasks_) t->OnAwake();
    return true;
}

Task* BehaviorTree::Build(const nlohmann::json& node, const std::string& source,
                          std::vector<std::unique_ptr<Task>>& out) {
    if (!node.is_object() || !node.contains("task") || !node["task"].is_string()) {
        Log::Error("behaviour tree " + source + ": a node names no task");
        return nullptr;
    }
    std::string cls = node["task"].get<std::string>();
    auto task = TaskRegistry::Create(cls);
    if (!task) {
        Log::Error("behaviour tree " + source + ": unknown task class " + cls);
        return nullptr;
    }
    Task* t = task.get();
    // out takes ownership before the children are built. t stays valid as out grows, because only
    // the unique_ptr moves.
    out.push_back(std::move(task));
    t->owner_ = this;
    t->class_ = cls;
    t->friendlyName = node.value("name", cls);
    nlohmann::json fields = node.value("fields", nlohmann::json::object());
    Fields f(fields, gameObject(), true, "behaviour tree " + source + " " + cls);
    t->Serialize(f);
    auto kids = node.find("children");
    bool hasKids = kids != node.end() && kids->is_array() && !kids->empty();
    auto* comp = dynamic_cast<Composite*>(t);
    if (hasKids && !comp) {
        Log::Error("behaviour tree " + source + ": " + cls + " takes no children");
        return nullptr;
    }
    if (comp && hasKids) {
        // A negative MaxChildren means no limit. With a limit of 1, two children are refused
        // before either is built.
        if (comp->MaxChildren() >= 0 && static_cast<int>(kids->size()) > comp->MaxChildren()) {
            Log::Error("behaviour tree " + source + ": " + cls + " takes " + std::to_string(comp->MaxChildren()) +
                       " child");
            return nullptr;
        }
        for (const auto& k : *kids) {
            Task* child = Build(k, source, out);
            if (!child) return nullptr;
            comp->children_.push_back(child);
        }
    }
    return t;
}

void BehaviorTree::Note(const std::string& line) {
    if (!logTaskChanges) return;
    AppendLatest(log_, line, kTaskLogKept);
    if (Trace::Verbose()) Trace::Line("tree", (gameObject() ? gameObject()->name() + ": " : "") + line);
}

// A task that returns Running and then Success gets OnStart, Execute, Execute, OnEnd over two
// calls.
TaskStatus BehaviorTree::Run(Task* task) {
    if (!task->running_) {
        task->running_ = true;
        Note("start " + task->friendlyName);
        task->OnStart();
    }
    TaskStatus s = task->Execute();
    // running_ is tested again because the task can be aborted during its own Execute, for example
    // by a restart of the tree. Abort has then called OnEnd already.
    if (s != TaskStatus::Running && task->running_) {
        task->running_ = false;
        task->OnEnd();
        Note("end " + task->friendlyName + " " + TaskStatusName(s));
    }
    return s;
}

void BehaviorTree::Abort(Task* task) {
    if (!task->running_) return;
    // Children end before their parent.
    if (auto* comp = dynamic_cast<Composite*>(task))
        for (Task* c : comp->children_) Abort(c);
    // Cleared before OnEnd, so an Abort made from inside OnEnd returns at once.
    task->running_ = false;
    task->OnEnd();
    Note("end " + task->friendlyName + " aborted");
}

void BehaviorTree::Pause(Task* task, bool paused) {
    if (!task->running_) return;
    if (auto* comp = dynamic_cast<Composite*>(task))
        for (Task* c : comp->children_) Pause(c, paused);
    task->OnPause(paused);
}

void BehaviorTree::EnableBehavior() {
    if (!root_) return;
    if (state_ == State::Paused) Pause(root_, false);
    state_ = State::Running;
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!root_ || state_ == State::Inactive) return;
    if (pause) {
        // Pausing twice sends OnPause(true) only once.
        if (state_ == State::Running) Pause(root_, true);
        state_ = State::Paused;
        return;
    }
    // Resumes first, so paused tasks get OnPause(false) before their OnEnd.
    if (state_ == State::Paused) Pause(root_, false);
    Abort(root_);
    state_ = State::Inactive;
}

void BehaviorTree::Restart() {
    if (!root_) return;
    if (state_ == State::Paused) Pause(root_, false);
    Abort(root_);
    // Runs no task itself; the next Update starts the root afresh.
    state_ = State::Running;
}

void BehaviorTree::Update() {
    if (state_ != State::Running || !root_) return;
    TaskStatus s = Run(root_);
    result_ = s;
    // A task may have paused or disabled the tree during this pass, and Completed must not
    // overwrite that. With restartWhenComplete the state stays Running, so the next Update starts
    // the root again.
    if (s != TaskStatus::Running && !restartWhenComplete && state_ == State::Running) state_ = State::Completed;
}

std::vector<BehaviorTree*> BehaviorTree::FindGroup(SceneObject* unit, int group) {
    std::vector<BehaviorTree*> out;
    if (!unit) return out;
    for (auto* t : unit->GetComponents<BehaviorTree>())
        if (t->group == group) out.push_back(t);
    return out;
}

void BehaviorManager::EnableBehavior(BehaviorTree* tree) {
    if (tree) tree->EnableBehavior();
}

void BehaviorManager::DisableBehavior(BehaviorTree* tree, bool pause) {
    if (tree) tree->DisableBehavior(pause);
}

void BehaviorManager::RestartBehavior(BehaviorTree* tree) {
    if (tree) tree->Restart();
}

bool BehaviorManager::EnableGroup(SceneObject* unit, int group) {
    auto trees = BehaviorTree::FindGroup(unit, group);
    for (auto* t : trees) t->EnableBehavior();
    // True means the unit has trees in this group, even if one without a root stayed idle.
    return !trees.empty();
}

bool BehaviorManager::DisableGroup(SceneObject* unit, int group, bool pause) {
    auto trees = BehaviorTree::FindGroup(unit, group);
    for (auto* t : trees) t->DisableBehavior(pause);
    return !trees.empty();
}

}  // namespace engine
