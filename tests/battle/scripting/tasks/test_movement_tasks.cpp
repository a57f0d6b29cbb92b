// Move tasks and the ways of moving: the jump's time, wandering until a shot, the speed-up kept,
// the teammate's phases, the target chase without a target, and bursts fired on the move.
#include <gtest/gtest.h>

#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/movement/MovementTasks.h"
#include "battle/scripting/tasks/moves/MoveTasks.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"

namespace {

using engine::TaskStatus;
using State_MovementTasks = engine::BehaviorTree::State;

// Runs the move tasks on a unit that really walks and checks how long they last, what ends them
// and what they leave behind on the unit. Some effects outlive a task, such as a raised speed,
// while others must go with it, such as a shot listener or a burst of fire. State that counts
// across runs lives in the node, so those tests restart the loaded tree, and a new Run begins
// afresh.
class MovementTest : public tasktest::TaskTest {
protected:
    void SetUp() override {
        walks = true;
        TaskTest::SetUp();
        // A short stopping distance makes the unit come close to its goal before it counts as
        // arrived.
        unit.obj->GetComponent<engine::NavMeshAgent>()->stoppingDistance = 0.3f;
    }
    float Speed() const { return unit.obj->GetComponent<engine::NavMeshAgent>()->speed; }
};

TEST_F(MovementTest, AJumpRunsItsTimeAndFailsOnDeath) {
    auto* pad = engine::SceneObject::Create("Pad");
    auto* jump = pad->AddComponent<JumpController>();
    EXPECT_TRUE(tree->Load({{"variables", {{{"name", "Pad"}, {"type", "GameObject"}}}},
                            {"root", {{"task", "Wexlo.JumpTo"}, {"fields", {{"target", {{"var", "Pad"}}}}}}}}));
    tree->SetVariable("Pad", engine::Ref<engine::SceneObject>(pad));
    tree->EnableBehavior();
    FirstTick();
    EXPECT_TRUE(jump->agent);
    EXPECT_FLOAT_EQ(jump->duration, 5);
    // A frame lasts 0.125 s (40 of them make 5 s), so the tolerance allows for one late frame.
    EXPECT_NEAR(RunUntilDone(7), 5, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    Run<Wexlo::JumpTo>("Wexlo.JumpTo");
    Kill(unit.pawn);
    // One frame after the death is enough. The task does not wait for the jump's time to run out.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(MovementTest, AWanderEndsAtTheFirstShotAndItsListenerGoes) {
    auto* task = Run<MWander>("MWander", {{"seed", 5}});
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Walk);
    // Sixteen frames are 2 s of wandering, which shows that the task does not end by itself in
    // that time.
    engine::Engine::RunFrames(16);
    EXPECT_EQ(tree->state(), State_MovementTasks::Running);
    gun->StartFire();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    // Later runs end at once; a node ended by the tree before any shot leaves no listener.
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    task = Run<MWander>("MWander");
    // Ending the tree must remove the listener. Otherwise the shot below would still set the mark
    // on this node.
    tree->DisableBehavior();
    gun->StartFire();
    EXPECT_FALSE(task->_startFight);
}

TEST_F(MovementTest, TwoSpeedUpsCompoundAndStay) {
    config.fRunSpeedUp = 1.5f;
    const float before = Speed();
    Run<SpeedUp>("SpeedUp");
    RunUntilDone(1);
    Run<SpeedUp>("SpeedUp");
    RunUntilDone(1);
    // Each run multiplies the current speed and does not restore it at its end: 1.5 times 1.5 is
    // 2.25.
    EXPECT_FLOAT_EQ(Speed(), before * 2.25f);
}

TEST_F(MovementTest, TheTeammateAdvancesOnceAtEachOfItsWaveEvents) {
    auto* level = engine::SceneObject::Create("Level")->AddComponent<TaskLevel>();
    auto& ids = unit.pawn->ConfigData()->WaveEventIDs;
    ids.resize(2);
    ids[0].WaveEventID = 3;
    ids[1].WaveEventID = 5;
    auto* task = Run<LansquenetMoveEvent>("LansquenetMoveEvent");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    std::vector<TaskStatus> got;
    // The first 3 matches the first phase and moves on to the second, which waits for 5, so the
    // repeated 3 fails. The first 5 matches and uses up the last phase, after which neither 5 nor
    // 4 finds one.
    for (int event : {3, 3, 5, 5, 4}) {
        level->CurEventID = event;
        // Restarting keeps the node and its phase counter. A new Run would start again at the
        // first phase.
        tree->Restart();
        engine::Engine::RunFrames(1);
        got.push_back(tree->Result());
    }
    EXPECT_EQ(got, (std::vector<TaskStatus>{TaskStatus::Success, TaskStatus::Failure, TaskStatus::Success,
                                            TaskStatus::Failure, TaskStatus::Failure}));
    EXPECT_EQ(task->CurMovePhase, 2);
}

TEST_F(MovementTest, ChasingWithoutATargetFails) {
    // Older log lines are dropped so that only messages from these runs can satisfy the check.
    engine::Log::ClearLines();
    for (const char* task : {"MoveToTarget", "MoveToAttackRange"}) {
        Run<engine::Task>(task);
        RunUntilDone(2);
        EXPECT_EQ(tree->Result(), TaskStatus::Failure) << task;
        EXPECT_TRUE(engine::Log::Contains(std::string(task) + " on Soldier: no target"));
    }
}

TEST_F(MovementTest, ASeenTargetIsFiredAtInOneSecondBurstsWalkingSlower) {
    auto* pos = engine::SceneObject::Create("AP")->AddComponent<AIAttackPosition>();
    // In the 5 s watched, the unit covers at most 7.5 m at 1.5 m/s, so it is still on its way when
    // the loop ends.
    pos->transform().setPosition({0, 0, 40});
    player.obj->transform().setPosition({0, 1.5f, 20});
    unit.agent->Target(player.pawn);
    // The reservation gives the task its destination, so it has to come before the run.
    ASSERT_TRUE(unit.agent->OnWillOccupyBunker(pos));
    std::vector<bool> firing;
    Run<AttackMoveToPos>("AttackMoveToPos");
    for (int i = 0; i < 40; ++i) {
        engine::Engine::RunFrames(1);
        firing.push_back(gun->IsFiring());
    }
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::AttackMove);
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    int switches = 0;
    // Each difference between neighbouring frames is one start or stop of the fire. Phases of
    // about 1 s give around four in 5 s, and the bounds allow one either way.
    for (size_t i = 1; i < firing.size(); ++i) switches += firing[i] != firing[i - 1];
    EXPECT_GE(switches, 3);  // on about 1 s, off about 1 s over 5 s
    EXPECT_LE(switches, 5);
    // Ending the task in the middle of a burst must also stop the gun and put the unit back to
    // idle.
    tree->DisableBehavior();
    EXPECT_FALSE(gun->IsFiring());
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Idle);
}

}  // namespace
