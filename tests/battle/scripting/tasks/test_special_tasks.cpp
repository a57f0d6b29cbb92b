// Boss, special and end tasks: the dive's chance and its level event at most once a cool-down, the
// roar, the break window, no second death, and a reload of no time.
#include <gtest/gtest.h>

#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/special/SpecialTasks.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/Random.h"

namespace {

using engine::TaskStatus;

class SpecialTest : public tasktest::TaskTest {
protected:
    // Gives the task's status right after its start. The state is looked at first, so Result() is
    // read just for a tree that is no longer running.
    TaskStatus First(const std::string& task, nlohmann::json fields = nlohmann::json::object()) {
        Run<engine::Task>(task, fields);
        return tree->state() == engine::BehaviorTree::State::Running ? TaskStatus::Running : tree->Result();
    }
};

TEST_F(SpecialTest, ADiveFailsOnceInTenAndFiresItsEventOncePerCoolDown) {
    // A fixed seed makes the count repeatable. One failure in ten over 300 dives gives about 30,
    // and the bounds accept 16 to 49.
    engine::Random::InitState(11);
    int failed = 0;
    for (int i = 0; i < 300; ++i) failed += First("Dive") == TaskStatus::Failure;
    EXPECT_GT(failed, 15);
    EXPECT_LT(failed, 50);

    auto* level = engine::SceneObject::Create("Level")->AddComponent<TaskLevel>();
    auto* dive = Run<Dive>("Dive", {{"triggerRate", 1}, {"eventID", 5}});
    EXPECT_EQ(level->CurEventID, 5);
    EXPECT_TRUE(unit.pawn->IsInvincible());
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Dive);
    EXPECT_NEAR(RunUntilDone(5), 4, 0.13f);
    // Cleared so that a second firing would show: the value would go back to 5.
    level->CurEventID = 0;
    engine::Engine::RunFrames(6 * 8);  // 10 s after the first
    // Restart is used instead of Run so that startedAt still holds the first dive's start and the
    // dive pointer still refers to the task in the tree.
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(level->CurEventID, 0);  // inside the 20 s cool-down
    EXPECT_FLOAT_EQ(dive->lastFireTime, startedAt);
}

TEST_F(SpecialTest, TheRoar) {
    EXPECT_EQ(First("Wexlo.Roar", {{"roarPercent", 0}}), TaskStatus::Failure);
    Run<engine::Task>("Wexlo.Roar", {{"evtFlags", {1}}});
    // Raised while the roar is already running: the flag does not cut the 1.5 s short.
    Fire(HAIEventFlag::AvoidShooting);
    EXPECT_NEAR(RunUntilDone(3), 1.5f, 0.13f);  // runs its time, then fails
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(SpecialTest, TheBreakLastsTheStrikeRecordsWindow) {
    unit.pawn->ConfigData()->strick.sDuration = 6;
    Run<Breaking>("Breaking");
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::EnterBreaking);
    EXPECT_NEAR(RunUntilDone(8), 6, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

TEST_F(SpecialTest, NoSecondDeathAndAnInstantReload) {
    // The state is set without killing the unit, so it is the death state alone that keeps
    // KillSelf from adding a "die".
    unit.agent->StateMech().SetStateDirect(AI_STATE::FloatDeath);
    EXPECT_EQ(First("KillSelf"), TaskStatus::Success);
    EXPECT_EQ(unit.agent->Count("die"), 0);
    unit.agent->StateMech().SetStateDirect(AI_STATE::Idle);
    EXPECT_EQ(First("KillSelf"), TaskStatus::Success);
    EXPECT_EQ(unit.agent->Count("die"), 1);
    Kill(unit.pawn);
    // Counted after Kill, which may add a "die" of its own, so the next check compares against
    // this number and not against a fixed one.
    const int deaths = unit.agent->Count("die");
    EXPECT_EQ(First("KillSelf"), TaskStatus::Success);  // the dead do not die again
    EXPECT_EQ(unit.agent->Count("die"), deaths);
    unit.pawn->HPChange(1000);

    // With both times at zero the reload succeeds on its first tick, while a weapon switch of zero
    // duration fails on its first.
    gun->_reloadTime = gun->_dftReloadTime = 0;
    EXPECT_EQ(First("WeaponReload"), TaskStatus::Success);
    EXPECT_EQ(First("SwitchWeapon", {{"duration", 0}}), TaskStatus::Failure);
    EXPECT_EQ(First("AvoidGrenade"), TaskStatus::Success);
}

}  // namespace
