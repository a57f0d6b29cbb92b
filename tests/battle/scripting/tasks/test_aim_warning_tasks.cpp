// Aim, warning and wait tasks: the guard's length by the stage factor, the warning mark a second
// into it, the hit that cuts it short, the alarm to every character and the aim's banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/interface/AIState.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/aim/AimTasks.h"
#include "battle/scripting/tasks/aim/WarningTasks.h"
#include "battle/stage/SectionManager.h"
#include "engine/core/Log.h"

namespace {

using engine::TaskStatus;

class WarningTest : public tasktest::TaskTest {
protected:
    void SetUp() override {
        walks = true;
        TaskTest::SetUp();
        config.fGuardTime = 2;
        engine::Trace::Enable(true);
        engine::Trace::Capture(true);
    }
    void TearDown() override {
        engine::Trace::Capture(false);
        engine::Trace::Enable(false);
        SectionManager::Instance().subLevelId = 0;
        TaskTest::TearDown();
    }
    // The game time (from the node's start) of the first trace line holding `text`; -1 for none.
    float MarkAt(const std::string& text) const {
        for (const std::string& line : engine::Trace::Captured())
            if (line.find(text) != std::string::npos) return std::stof(line) - startedAt;
        return -1;
    }
};

TEST_F(WarningTest, TheGuardLastsTheGuardTimeByTheStageFactorWithTheMarkASecondIn) {
    OpenSample();
    SectionManager::Instance().subLevelId = 100102;  // fGuardFac 1.5
    auto* task = Run<WarningAction>("WarningAction");
    EXPECT_NEAR(RunUntilDone(10), 3, 0.13f);
    EXPECT_FLOAT_EQ(task->Delay, 3);
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::Warning));
    EXPECT_TRUE(unit.agent->WarningTriger);
    EXPECT_NEAR(MarkAt("warning mark Soldier: EnemyShockSE") - MarkAt("warning Soldier: guard"), 1, 0.13f);
    AI_STATE s = unit.agent->StateMech().CurrentState();
    EXPECT_TRUE(s == AI_STATE::SquatWarning || s == AI_STATE::StandWarning);
    // A later run of the node neither guards nor warns again.
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

TEST_F(WarningTest, WithoutAStageRowTheFactorIsOne) {
    EXPECT_FLOAT_EQ(WarningAction::GuardFactor(), 1);
    Run<WarningAction>("WarningAction");
    EXPECT_NEAR(RunUntilDone(10), 2, 0.13f);
}

TEST_F(WarningTest, AnAnimalGetsNoWarningStateOrBannerButTheMark) {
    unit.pawn->Type(SPawnType::Animal);
    ui->currentState = 0;
    Run<WarningAction>("WarningAction");
    RunUntilDone(10);
    EXPECT_EQ(ui->currentState, 0);
    EXPECT_NE(unit.agent->StateMech().CurrentState(), AI_STATE::SquatWarning);
    EXPECT_NE(unit.agent->StateMech().CurrentState(), AI_STATE::StandWarning);
    EXPECT_NEAR(MarkAt("warning mark Soldier: EnemyShockSE") - MarkAt("warning Soldier: guard"), 1, 0.13f);
}

TEST_F(WarningTest, AHitBeforeTheGuardEndsItAtOnceWithoutWarning) {
    config.fGuardDelay = 1;
    Run<WarningAction>("WarningAction");
    engine::Engine::RunFrames(4);  // 0.5 s
    unit.agent->BeHit = true;
    EXPECT_NEAR(RunUntilDone(1), 0.5f, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_FALSE(unit.agent->WarningTriger);
}

TEST_F(WarningTest, TheAlarmReachesEveryLivingCharacterOnce) {
    auto other = MakeCharacter("Other", Wexlo::GROUP_ID::Enemy);
    for (Pawn* p : {static_cast<Pawn*>(unit.pawn), static_cast<Pawn*>(player.pawn), static_cast<Pawn*>(other.pawn)})
        Pawn::AlivedPawns().emplace_back(p);
    auto* task = Run<AITrigerWarning>("AITrigerWarning");
    EXPECT_TRUE(task->hasTrigger);
    EXPECT_GE(MarkAt("alarm from Soldier to 3 characters"), 0);
    EXPECT_TRUE(unit.agent->WarningTriger);
    EXPECT_NEAR(RunUntilDone(2), 1, 0.13f);
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);  // already triggered: at once
}

TEST_F(WarningTest, TheResponseWaitSucceedsOnceWaitedAndAtOnceAfter) {
    Run<WaitResponseTime>("WaitResponseTime");
    EXPECT_NEAR(RunUntilDone(5), 2, 0.13f);
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

// A rifle the tasks take for a scoped one.
class ScopedGun : public HWeapon {
public:
    bool IsSnipeGun() const override { return true; }
};

class AimTest : public tasktest::TaskTest {
protected:
    HWeapon* MakeGun() override { return engine::SceneObject::Create("Gun")->AddComponent<ScopedGun>(); }
};

TEST_F(AimTest, AimingWaitsTheAimTimeAndFailsOnAFlag) {
    config.fAimmingTime = 1;
    Run<Aiming>("Aiming");
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Aim);
    EXPECT_NEAR(RunUntilDone(3), 1, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    Run<Aiming>("Aiming", {{"evtFlags", {1}}});
    Fire(HAIEventFlag::AvoidShooting);
    RunUntilDone(3);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(AimTest, TheScopedRiflesBannerComesOnTheNodesFirstAimOnly) {
    config.fAimmingTime = 1;
    auto* task = Run<Aiming>("Aiming");
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::Warning));
    EXPECT_EQ(task->snipe.get(), gun);
    RunUntilDone(3);
    ui->currentState = 0;
    tree->Restart();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(ui->currentState, 0);
    EXPECT_TRUE(task->flag);
}

TEST_F(AimTest, TheNinjaTurnsToItsTargetAndAimsItsTenthOfASecondWithoutOne) {
    player.obj->transform().setPosition({5, 0, 0});
    unit.agent->Target(player.pawn);
    Run<AimingNinjia>("AimingNinjia");
    EXPECT_NEAR(unit.obj->transform().forward().x, 1, 1e-4f);
    RunUntilDone(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    // Without a target it does not turn, and still succeeds after its 0.1 s.
    unit.agent->Target(nullptr);
    unit.obj->transform().setRotation(engine::Quaternion(1, 0, 0, 0));
    Run<AimingNinjia>("AimingNinjia");
    EXPECT_GE(RunUntilDone(1), 0.1f - 1e-4f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_NEAR(unit.obj->transform().forward().z, 1, 1e-4f);
}

}  // namespace
