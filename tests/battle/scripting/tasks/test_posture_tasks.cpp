// Posture, idle and facing tasks: the stand's random idles and its end, the crouch's length, the
// bounded turning step and the gestures' times.
#include <gtest/gtest.h>

#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/posture/FacingTasks.h"
#include "battle/scripting/tasks/posture/PostureTasks.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "engine/core/Math.h"

namespace {

using engine::TaskStatus;

// Checks how long the posture, gesture and turning tasks hold the unit and which state they put it
// in. Lengths drawn at random are sampled over several runs and compared with their range, and
// fixed ones are compared within about one frame. The crouch depends on the pose of the position
// the unit holds, and the turn on the position it has reserved, so these tests set up the position
// before they run the task.
class PostureTest : public tasktest::TaskTest {
protected:
    // Makes the unit hold an attack position with the pose.
    AIAttackPosition* Hold(EHiddenPoseType pose, const engine::Vector3& at = {0, 0, 0}) {
        auto* pos = engine::SceneObject::Create("AP")->AddComponent<AIAttackPosition>();
        pos->hidePoseType = pose;
        pos->transform().setPosition(at);
        // The order is that of a real move: reserve the position, set off, arrive. The first two
        // steps can be refused, so their answers are checked.
        EXPECT_TRUE(unit.agent->OnWillOccupyBunker(pos));
        EXPECT_TRUE(unit.agent->OnMoveStart(pos));
        unit.agent->OnMoveEnd(pos);
        return pos;
    }
};

TEST_F(PostureTest, TheFirstRandomIdleComesBetweenSevenAndFifteenSecondsAndAFlagEndsTheStand) {
    for (int run = 0; run < 8; ++run) {
        auto* task = Run<Stand>("Stand", {{"evtFlags", {1}}});
        // The task stores the moment of the next idle, not a length, so the start time is taken
        // off.
        float wait = task->time - startedAt;
        EXPECT_GE(wait, 7);
        EXPECT_LE(wait, 15);
        // The draw is in whole seconds, so a wait of 7.5 would be wrong although it lies in the
        // range.
        EXPECT_FLOAT_EQ(wait, std::round(wait));
    }
    Run<Stand>("Stand", {{"evtFlags", {1}}});
    Fire(HAIEventFlag::AvoidShooting);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    auto* task = Run<Stand>("Stand");
    // This stand listens to no flags, so the warning alone must end it.
    unit.agent->WarningTriger = true;
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_FALSE(task->canRandomIdle);
}

TEST_F(PostureTest, ACrouchWithoutAPoseEndsAtOnceElseLastsItsDraw) {
    Hold(EHiddenPoseType::None);
    Run<Crounch>("Crounch");
    EXPECT_EQ(tree->Result(), TaskStatus::Success);

    Hold(EHiddenPoseType::Crouch_L, {5, 0, 0});
    config.fCrouchTimeMin = 2;
    config.fCrouchTimeMax = 4;
    for (int run = 0; run < 5; ++run) {
        Run<Crounch>("Crounch");
        EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Hiding);
        float took = RunUntilDone(6);
        EXPECT_GE(took, 2);
        // The upper bound is the maximum of 4 s plus one frame of 0.125 s.
        EXPECT_LE(took, 4.13f);
    }
    // A minimum above the maximum keeps the asset's duration.
    config.fCrouchTimeMin = 5;
    // The maximum is still 4 from above, so a minimum of 5 leaves no valid range and the 1.5 s
    // given here apply.
    Run<Crounch>("Crounch", {{"duration", 1.5f}});
    EXPECT_NEAR(RunUntilDone(6), 1.5f, 0.13f);
}

TEST_F(PostureTest, NinetyDegreesTurnInFiveTicksAndSucceedOnTheSixth) {
    auto* pos = engine::SceneObject::Create("Goal")->AddComponent<AIAttackPosition>();
    // The unit faces +Z, so a goal on +X asks for a turn of 90 degrees.
    pos->transform().setPosition({10, 0, 0});
    ASSERT_TRUE(unit.agent->OnWillOccupyBunker(pos));
    Run<RotateAnimation>("RotateAnimation");
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::RotatAniamtion);
    // The count starts at one because Run has already given the task its first tick.
    int ticks = 1;
    while (tree->state() == engine::BehaviorTree::State::Running && ticks < 20) {
        engine::Engine::RunFrames(1);
        ++ticks;
    }
    // Five ticks for 90 degrees mean a step of at least 18 degrees. The sixth finds the unit
    // already facing the goal and succeeds.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_NEAR(unit.obj->transform().forward().x, 1, 1e-3f);
    // Without a move position there is nothing to turn to.
    unit.agent->OnCancleWillOccupyBunker();
    Run<RotateAnimation>("RotateAnimation");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(PostureTest, GesturesAndLooks) {
    struct Case {
        int gesture;
        float seconds;
        AI_STATE state;
    };
    // The gesture number selects both the state and the length: 0 holds Gesture for 1.7 s, and 1
    // holds Roger for 1 s.
    for (const Case& k : {Case{0, 1.7f, AI_STATE::Gesture}, Case{1, 1, AI_STATE::Roger}}) {
        unit.agent->_gestureType = k.gesture;
        Run<ShowGesture>("ShowGesture");
        EXPECT_EQ(unit.agent->StateMech().CurrentState(), k.state);
        EXPECT_NEAR(RunUntilDone(3), k.seconds, 0.13f) << k.gesture;
    }
    // With this setting off the task has nothing to follow and succeeds at its first tick.
    config.fAlwaysLookTarget = 0;
    Run<LookAtTarget>("LookAtTarget");
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

}  // namespace
