// The behaviour-tree runtime: composites, pause and resume, restart, shared variables, the wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/ai/Tasks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by every Probe in a tree, so the order of entries shows the order in which tasks ran.
// SetUp empties it, and tests clear it again midway to look at one phase alone.
std::vector<std::string> calls_BehaviorTree;

// Answers with its `result` after `ticks` running ticks; notes its hooks.
struct Probe : Action {
    // Cast straight to TaskStatus: in these tests 1 stands for Failure and 2 for Success.
    int result = 2;
    int ticks = 0;
    // Counts the updates of the current run. OnStart resets it, but a resume does not, so a paused
    // probe goes on from where it was.
    int seen = 0;
    int lifetimeTicks = 0;  // never reset: one object per node, kept between runs
    void Serialize(Fields& f) override {
        f.Field("result", result);
        f.Field("ticks", ticks);
    }
    void OnStart() override {
        seen = 0;
        calls_BehaviorTree.push_back(friendlyName + ".start");
    }
    TaskStatus OnUpdate() override {
        ++lifetimeTicks;
        calls_BehaviorTree.push_back(friendlyName + ".update");
        // The comparison uses the count before the increment, so a probe takes ticks + 1 updates
        // to finish: with ticks = 1 the first update compares 0 < 1 and runs on, the second
        // compares 1 < 1 and returns the result.
        return seen++ < ticks ? TaskStatus::Running : static_cast<TaskStatus>(result);
    }
    void OnEnd() override { calls_BehaviorTree.push_back(friendlyName + ".end"); }
    void OnPause(bool p) override { calls_BehaviorTree.push_back(friendlyName + (p ? ".pause" : ".resume")); }
};

struct Counter_BehaviorTree : Action {
    // Holds either a value of its own or a link to a variable of the tree; Serialize decides which
    // from the JSON, and OnUpdate works the same way for both.
    Shared<int> value;
    void Serialize(Fields& f) override { SharedField(f, "value", value); }
    TaskStatus OnUpdate() override {
        value.Set(value.Get() + 1);
        return TaskStatus::Success;
    }
};

// The initializer is run for its side effect: it puts both classes in the registry before any test
// loads a tree that names them.
const bool registered_BehaviorTree = TaskRegistry::Register<Probe>("Test.Probe") &&
                                     TaskRegistry::Register<Counter_BehaviorTree>("Test.Counter");

nlohmann::json P_BehaviorTree(const std::string& name, int result = 2, int ticks = 0) {
    return {{"task", "Test.Probe"}, {"name", name}, {"fields", {{"result", result}, {"ticks", ticks}}}};
}

// A null fields argument leaves the key out altogether, so the task keeps its defaults.
nlohmann::json Node(const std::string& cls, std::vector<nlohmann::json> kids, nlohmann::json fields = nullptr) {
    nlohmann::json n = {{"task", cls}, {"children", kids}};
    if (!fields.is_null()) n["fields"] = fields;
    return n;
}

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls_BehaviorTree.clear();
        Log::SetEcho(false);
        unit = SceneObject::Create("unit");
        tree = unit->AddComponent<BehaviorTree>();
    }
    void LoadRoot(const nlohmann::json& root, nlohmann::json vars = nlohmann::json::array()) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test would
        // carry on with a tree that was not loaded.
        ASSERT_TRUE(tree->Load({{"variables", vars}, {"root", root}}, "test"));
    }
    SceneObject* unit = nullptr;
    BehaviorTree* tree = nullptr;
};

struct CompositeCase {
    const char* name;
    nlohmann::json root;
    std::vector<std::string> calls;
    // Completed says that the tree has ended, not how: the failing sequence and the succeeding
    // selector both finish in it.
    BehaviorTree::State end;
};

TEST_F(TreeTest, CompositesRunTheirChildren) {
    using S = BehaviorTree::State;
    // In the parallel case, a still needs five running ticks when b fails in the same tick. The
    // composite then ends a itself, which is why a.end comes after b.end and a never gets a second
    // update.
    std::vector<CompositeCase> cases = {
        {"sequence stops at a failure",
         Node("Sequence", {P_BehaviorTree("a"), P_BehaviorTree("b", 1), P_BehaviorTree("c")}),
         {"a.start", "a.update", "a.end", "b.start", "b.update", "b.end"},
         S::Completed},
        {"selector stops at a success",
         Node("Selector", {P_BehaviorTree("a", 1), P_BehaviorTree("b"), P_BehaviorTree("c")}),
         {"a.start", "a.update", "a.end", "b.start", "b.update", "b.end"},
         S::Completed},
        {"inverter",
         Node("Inverter", {P_BehaviorTree("a", 2)}),
         {"a.start", "a.update", "a.end"},
         S::Completed},
        {"parallel ends the others on a failure",
         Node("Parallel", {P_BehaviorTree("a", 2, 5), P_BehaviorTree("b", 1)}),
         {"a.start", "a.update", "b.start", "b.update", "b.end", "a.end"},
         S::Completed},
        {"repeater runs once per tick",
         Node("Repeater", {P_BehaviorTree("a")}, {{"count", 2}}),
         {"a.start", "a.update", "a.end", "a.start", "a.update", "a.end"},
         S::Completed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls_BehaviorTree.clear();
        // The same component is loaded again for each case, so a load also has to replace the tree
        // of the case before it.
        LoadRoot(c.root);
        tree->EnableBehavior();
        Engine::RunFrames(3);
        EXPECT_EQ(calls_BehaviorTree, c.calls);
        EXPECT_EQ(tree->state(), c.end);
    }
}

TEST_F(TreeTest, ResultsReachTheRootAndTheLog) {
    tree->logTaskChanges = true;
    // The first tick goes through the inverter, turns the failure of a into Success and starts b
    // within the same frame. As b has one running tick, the sequence needs a second frame to
    // complete.
    LoadRoot(Node("Sequence", {Node("Inverter", {P_BehaviorTree("a", 1)}), P_BehaviorTree("b", 2, 1)}));
    tree->EnableBehavior();
    Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);
    Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Completed);
    EXPECT_EQ(tree->taskLog(), (std::vector<std::string>{"start Sequence", "start Inverter", "start a",
                                                         "end a Failure", "end Inverter Success", "start b",
                                                         "end b Success", "end Sequence Success"}));
}

// A tree that runs all battle keeps only its latest changes, and traces them only when asked.
TEST_F(TreeTest, TaskLogStaysSmallAndTracesOnlyWhenVerbose) {
    tree->logTaskChanges = true;
    // Each run of a adds a start and an end entry, so 2000 frames produce far more entries than
    // the log is meant to keep.
    LoadRoot(Node("Repeater", {P_BehaviorTree("a")}, {{"repeatForever", true}}));
    Trace::Reset();
    Trace::Capture(true);
    tree->EnableBehavior();
    Engine::RunFrames(2000);
    // The streamed front() is evaluated only if the expectation fails, and then the list has at
    // least one entry; an empty list never reaches it.
    EXPECT_TRUE(Trace::Captured().empty()) << Trace::Captured().front();
    EXPECT_GE(tree->taskLog().size(), BehaviorTree::kTaskLogKept);
    // The log may hold anything from kTaskLogKept entries to just under twice as many, so code
    // that reads it can't count on an exact length.
    EXPECT_LT(tree->taskLog().size(), 2 * BehaviorTree::kTaskLogKept);
    EXPECT_EQ(tree->taskLog().back(), "end a Success");

    Trace::SetVerbose(true);
    Engine::RunFrames(1);
    ASSERT_FALSE(Trace::Captured().empty());
    EXPECT_NE(Trace::Captured().back().find("tree     unit: end a Success"), std::string::npos)
        << Trace::Captured().back();
    Trace::Reset();
}

TEST_F(TreeTest, PauseKeepsThePlaceAndDisableStartsFromTheRoot) {
    // The 100 running ticks keep b busy through the whole test, so each change below meets a
    // running task.
    LoadRoot(Node("Sequence", {P_BehaviorTree("a"), P_BehaviorTree("b", 2, 100)}));
    tree->EnableBehavior();
    Engine::RunFrames(2);
    calls_BehaviorTree.clear();
    tree->DisableBehavior(true);
    Engine::RunFrames(3);
    tree->EnableBehavior();
    Engine::RunFrames(1);
    // There is no b.start after the resume: the task goes on in the middle of its run, and the
    // three paused frames gave it no updates.
    EXPECT_EQ(calls_BehaviorTree, (std::vector<std::string>{"b.pause", "b.resume", "b.update"}));

    calls_BehaviorTree.clear();
    // Without the pause flag the running task is ended, so b.end comes first and the next enable
    // begins again at a.
    tree->DisableBehavior(false);
    tree->EnableBehavior();
    Engine::RunFrames(1);
    EXPECT_EQ(calls_BehaviorTree,
              (std::vector<std::string>{"b.end", "a.start", "a.update", "a.end", "b.start", "b.update"}));

    calls_BehaviorTree.clear();
    BehaviorManager::RestartBehavior(tree);
    Engine::RunFrames(1);
    EXPECT_EQ(calls_BehaviorTree.front(), "b.end");
    EXPECT_EQ(calls_BehaviorTree[1], "a.start");
    // One object per node, kept between runs.
    auto* b = dynamic_cast<Probe*>(tree->tasks()[2].get());
    ASSERT_NE(b, nullptr);
    // Two ticks before the pause, one after the resume, one after the disable and one after the
    // restart make 5. A probe created anew for each run would show fewer.
    EXPECT_EQ(b->lifetimeTicks, 5);
}

TEST_F(TreeTest, SharedVariablesBindByName) {
    // The first counter is bound to Hits through "var"; the second gets the bare number 40 and so
    // has a value of its own that no variable sees.
    LoadRoot(Node("Sequence", {{{"task", "Test.Counter"}, {"fields", {{"value", {{"var", "Hits"}}}}}},
                               {{"task", "Test.Counter"}, {"fields", {{"value", 40}}}}}),
             {{{"name", "Hits"}, {"type", "Int"}, {"default", 5}},
              {{"name", "Aim"}, {"type", "Vector3"}, {"default", {1, 2, 3}}},
              {{"name", "Target"}, {"type", "GameObject"}}});
    EXPECT_EQ(tree->GetVariable<Vector3>("Aim"), Vector3(1, 2, 3));
    EXPECT_TRUE(tree->HasVariable("Target"));
    // A type mismatch is refused and leaves the variable alone: Hits is still 5 when the counter
    // raises it to 6 below.
    EXPECT_FALSE(tree->SetVariable<float>("Hits", 1.5f));  // another type
    tree->EnableBehavior();
    Engine::RunFrames(1);
    EXPECT_EQ(tree->GetVariable<int>("Hits"), 6);
    auto* own = dynamic_cast<Counter_BehaviorTree*>(tree->tasks()[2].get());
    EXPECT_EQ(own->value.Get(), 41);
    EXPECT_FALSE(own->value.bound());
    EXPECT_TRUE(tree->SetVariable<Ref<SceneObject>>("Target", unit));
    EXPECT_EQ(tree->GetVariable<Ref<SceneObject>>("Target").get(), unit);
}

TEST_F(TreeTest, WaitCountsGameTimeButNotPausedTime) {
    LoadRoot(
        Node("Sequence", {{{"task", "Wait"}, {"fields", {{"waitTime", 0.5}}}}, P_BehaviorTree("after")}));
    Time::setTimeScale(1);
    tree->EnableBehavior();
    double start = Time::timeAsDouble();
    // The journal stays empty while the wait runs, since Wait is no Probe; its first entry marks
    // the moment the sequence moved on.
    Engine::RunUntil([] { return !calls_BehaviorTree.empty(); }, 1000);
    EXPECT_NEAR(Time::timeAsDouble() - start, 0.5, 0.05);

    calls_BehaviorTree.clear();
    tree->Restart();
    Engine::RunFrames(1);
    tree->DisableBehavior(true);
    Engine::RunSeconds(2);
    tree->EnableBehavior();
    start = Time::timeAsDouble();
    Engine::RunUntil([] { return !calls_BehaviorTree.empty(); }, 1000);
    // One frame of the wait had passed before the pause, so nearly 0.5 s should be left. Had the 2
    // s of pause counted, "after" would have started almost at once.
    EXPECT_GT(Time::timeAsDouble() - start, 0.4);
}

TEST_F(TreeTest, UnknownTaskOrBadShapeIsAContentError) {
    Log::ClearLines();
    EXPECT_FALSE(tree->Load({{"root", Node("Sequence", {{{"task", "Wexlo.Nobody"}}})}}, "trees/bad"));
    EXPECT_TRUE(Log::Contains("unknown task class Wexlo.Nobody"));
    EXPECT_FALSE(tree->loaded());
    // The number of children is checked at load: an action can't have any, and an inverter can't
    // have two.
    EXPECT_FALSE(tree->Load({{"root", Node("Test.Probe", {P_BehaviorTree("a")})}}, "trees/bad"));
    EXPECT_FALSE(
        tree->Load({{"root", Node("Inverter", {P_BehaviorTree("a"), P_BehaviorTree("b")})}}, "trees/bad"));
    EXPECT_FALSE(tree->LoadText("{", "trees/bad"));
    tree->EnableBehavior();  // an empty tree does nothing
    Engine::RunFrames(1);
    EXPECT_TRUE(calls_BehaviorTree.empty());
}

TEST_F(TreeTest, GroupsAreEnabledByNumber) {
    auto* second = unit->AddComponent<BehaviorTree>();
    second->group = 1;
    LoadRoot(P_BehaviorTree("zero", 2, 100));
    // Variables and the source name can both be left out of a load.
    ASSERT_TRUE(second->Load({{"root", P_BehaviorTree("one", 2, 100)}}));
    EXPECT_TRUE(BehaviorManager::EnableGroup(unit, 1));
    EXPECT_FALSE(BehaviorManager::EnableGroup(unit, 7));
    Engine::RunFrames(1);
    // Nothing from "zero" appears, so enabling group 1 left the other tree on the same object
    // idle. The unmatched group 7 returned false and started nothing.
    EXPECT_EQ(calls_BehaviorTree, (std::vector<std::string>{"one.start", "one.update"}));
}

}  // namespace
