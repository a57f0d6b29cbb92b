// Task bases: interruption checks walk their flags in order, the weighted single choice and the
// entry-behaviour composite run exactly one child.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/tasks/HTaskBases.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;
using Agent_TaskBases = Wexlo::AIBehaviorAgent;
using F_TaskBases = HAIEventFlag;

// Names of the leaves in the order they ran. It sits outside the fixture because the registry
// builds the leaves from JSON and they have no link to the test; SetUp empties it.
std::vector<std::string> ran_TaskBases;

// Fails on its first update, so a composite that went on to the next child after a failure would
// leave more than one name in the list.
struct Leaf : HAction {
    engine::TaskStatus OnUpdate() override {
        ran_TaskBases.push_back(name);
        return engine::TaskStatus::Failure;
    }
};
const bool registered_TaskBases = engine::TaskRegistry::Register<Leaf>("Test.Leaf");

nlohmann::json LeafNode(const std::string& n) { return {{"task", "Test.Leaf"}, {"fields", {{"name", n}}}}; }

class TaskBasesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ran_TaskBases.clear();
        c = MakeCharacter<Agent_TaskBases>("Soldier", Wexlo::GROUP_ID::Enemy);
        c.pawn->InitWithData(Record(100));
        // The agent holds a pointer to the fixture's config, so a test can change a probability
        // later and the next check sees it.
        c.agent->_botAIConfig = &config;
        // Fire uses the timers without a null check, so they have to exist before a test raises a
        // flag.
        c.agent->InitEventTimers();
        tree = c.obj->AddComponent<engine::BehaviorTree>();
        tree->startWhenEnabled = false;
    }
    // Schedules the flag with no delay and ticks its timer by hand, so it is raised at once
    // without running a frame.
    void Fire(F_TaskBases flag, Pawn* attach = nullptr) {
        c.agent->Timer(flag)->ScheduleAfterDelay(0, 100, false, attach);
        c.agent->Timer(flag)->OnTick(0);
    }
    battletest::Character<Agent_TaskBases> c;
    Wexlo::BotAIConfig config;
    engine::BehaviorTree* tree = nullptr;
};

TEST_F(TaskBasesTest, InterruptionChecksStopAtTheFirstFiredFlag) {
    ASSERT_TRUE(tree->Load({{"root", {{"task", "HCanInterruptAction"},
                                      {"fields", {{"evtFlags", {2, 17}}}}}}}));
    auto* task = dynamic_cast<HCanInterruptAction*>(tree->root());
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->CheckEventCondition());

    auto other = MakeCharacter<Agent_TaskBases>("Player", Wexlo::GROUP_ID::LocalPlayer);
    // A probability of 0 makes the grenade's roll fail for certain, so the walk has to move on to
    // the second flag, whose attached pawn then becomes the target.
    config.fAvoidGrenadeProbability = 0;  // the grenade roll fails
    Fire(F_TaskBases::AvoidGrenade);
    Fire(F_TaskBases::ActiveUseSkill, other.pawn);
    EXPECT_TRUE(task->CheckEventCondition());
    EXPECT_FALSE(c.agent->Timer(F_TaskBases::AvoidGrenade)->IsTrigger());  // reset by the failed roll
    EXPECT_EQ(c.agent->Target(), other.pawn);
    EXPECT_TRUE(task->CheckEventCondition());  // a pass does not reset the timer

    task->evtFlags = {F_TaskBases::ActiveShooting, F_TaskBases::AvoidAim};
    Fire(F_TaskBases::ActiveShooting);
    Fire(F_TaskBases::AvoidAim);
    // If the walk reached AvoidAim, its roll would fail and reset the timer, as happened with the
    // grenade. The timer still being triggered shows that the walk stopped at ActiveShooting.
    config.fAvoidAimingProbability = 0;
    EXPECT_TRUE(task->CheckEventCondition());
    EXPECT_TRUE(c.agent->Timer(F_TaskBases::AvoidAim)->IsTrigger());  // never drawn
}

TEST_F(TaskBasesTest, WeightedChoiceSkipsZeroWeights) {
    ASSERT_TRUE(tree->Load({{"root", {{"task", "RandomSingleSelector"},
                                      {"fields", {{"weights", {2, 0}}}},
                                      {"children", {LeafNode("a"), LeafNode("b"), LeafNode("c")}}}}}));
    auto* sel = dynamic_cast<RandomSingleSelector*>(tree->root());
    // Two weights are given for three children, and the missing one counts as 1: 2 + 0 + 1 = 3.
    // Draws 0 and 1 fall to the first child and draw 2 to the third, so the second is never
    // reached.
    EXPECT_EQ(sel->totalWeight, 3);
    EXPECT_EQ(sel->Choose(0), 0);
    EXPECT_EQ(sel->Choose(1), 0);
    EXPECT_EQ(sel->Choose(2), 2);
    tree->EnableBehavior();
    engine::Engine::RunFrames(1);
    ASSERT_EQ(ran_TaskBases.size(), 1u);
    // The draw is random here, so either "a" or "c" may run; the test rules out just the child of
    // weight zero.
    EXPECT_NE(ran_TaskBases[0], "b");
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Completed);

    ran_TaskBases.clear();
    ASSERT_TRUE(tree->Load({{"root", {{"task", "RandomSingleSelector"},
                                      {"fields", {{"weights", {0, 0}}}},
                                      {"children", {LeafNode("a"), LeafNode("b")}}}}}));
    tree->EnableBehavior();
    engine::Engine::RunFrames(1);
    // With a total weight of 0 there is nothing to choose, so no child runs.
    EXPECT_TRUE(ran_TaskBases.empty());
}

TEST_F(TaskBasesTest, EntryBehaviourRunsItsChildOnceAndEndsWithItsStatus) {
    // The value is a zero-based child index: 1 picks "patrol", the second leaf.
    config.fEntryBehavior = 1;
    tree->logTaskChanges = true;
    ASSERT_TRUE(tree->Load({{"root", {{"task", "HSetAIEntryBehavior"},
                                      {"children", {LeafNode("stand"), LeafNode("patrol"), LeafNode("route")}}}}}));
    tree->EnableBehavior();
    // A second frame gives the composite the chance to run another child or repeat the first, and
    // the single name in the list shows that it did neither.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(ran_TaskBases, (std::vector<std::string>{"patrol"}));
    EXPECT_EQ(tree->taskLog().back(), "end HSetAIEntryBehavior Failure");
}

}  // namespace
