// Ranged attack tasks: the stage machine's timing, the bursts on the master weapon, and the end of
// the fire when the target dies or the tree pauses.
#include <gtest/gtest.h>

#include "battle/interface/AIState.h"
#include "battle/scripting/tasks/Attack.h"
#include "core/EventDispatcher.h"
#include "battle/scripting/tasks/TaskFixture.h"

namespace {

using Stage_Attack = Attack::HAttackStage;

class AttackTest : public tasktest::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        config.fShootingTime = 2;
        config.fFireInterval = 0.4f;
        unit.agent->Target(player.pawn);
        EventDispatcher::RegEvent("ActionController_StartAttack", counter);
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent("ActionController_StartAttack", counter);
        TaskTest::TearDown();
    }
    // Frames until the stage is reached; the game time it was reached at.
    float RunToStage(Attack* task, Stage_Attack stage) {
        for (int i = 0; i < 100 && task->_atkStage != stage; ++i) engine::Engine::RunFrames(1);
        EXPECT_EQ(task->_atkStage, stage);
        return engine::Time::time();
    }
    int bursts = 0;
    EventDispatcher::OnEvent counter{[this](bool, const MaybeOptions&) -> MaybeOptions {
        ++bursts;
        return std::nullopt;
    }};
};

TEST_F(AttackTest, TheShootingTimeIsAtLeastThreeSecondsOfOneSecondBursts) {
    auto* task = Run<Attack>("Attack");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::Attack));
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Firing);
    EXPECT_FLOAT_EQ(task->duration, 3);
    EXPECT_FLOAT_EQ(task->_fireInterval, 1);
    EXPECT_FLOAT_EQ(task->_stopFireInterval, 0);

    const float attacking = RunToStage(task, Stage_Attack::Attacking);
    EXPECT_GT(attacking - task->_stageStartTime, 0.5f);  // the pose wait came first
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_EQ(unit.pawn->ConfigData()->sp(), 100000);
    const float finished = RunToStage(task, Stage_Attack::FinishAttack);
    EXPECT_FLOAT_EQ(finished - attacking, 3);
    EXPECT_EQ(bursts, 3);  // one a second, the next at once after each stop
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Completed);
    EXPECT_FALSE(gun->IsFiring());
    EXPECT_FALSE(task->_isFiring);

    // A duration the asset forces is kept.
    task = Run<Attack>("Attack", {{"forceUseDuration", true}, {"duration", 8}});
    const float from = RunToStage(task, Stage_Attack::Attacking);
    EXPECT_FLOAT_EQ(RunToStage(task, Stage_Attack::FinishAttack) - from, 8);
}

TEST_F(AttackTest, ATargetThatDiesFailsTheNextTickAndStopsTheFire) {
    auto* task = Run<Attack>("Attack");
    RunToStage(task, Stage_Attack::Attacking);
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(gun->IsFiring());
    Kill(player.pawn);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Completed);
    EXPECT_FALSE(gun->IsFiring());

    // Without a target the first tick fails and nothing fires.
    unit.agent->Target(nullptr);
    bursts = 0;
    Run<Attack>("Attack");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Completed);
    EXPECT_EQ(bursts, 0);
}

TEST_F(AttackTest, PausingStopsTheWeaponAndResumingInABurstRestartsIt) {
    auto* task = Run<Attack>("Attack");
    RunToStage(task, Stage_Attack::Attacking);
    engine::Engine::RunFrames(2);
    ASSERT_TRUE(gun->IsFiring());
    tree->DisableBehavior(true);
    EXPECT_FALSE(gun->IsFiring());
    tree->EnableBehavior();
    EXPECT_TRUE(gun->IsFiring());

    // Between bursts a resume leaves the weapon quiet.
    task->_fireStage = Attack::BrisvelStageType::StopFire;
    tree->DisableBehavior(true);
    tree->EnableBehavior();
    EXPECT_FALSE(gun->IsFiring());
}

TEST_F(AttackTest, BannersFollowTheTargetsKind) {
    struct Case {
        const char* name;
        SPawnType kind;
        int banner;  // 0: none
    };
    for (const Case& c : {Case{"Police_01", SPawnType::FriendlyForces, 11},
                          Case{"Ally", SPawnType::Car_FriendlyForces, 10},
                          Case{"Civilian", SPawnType::People, 0}}) {
        auto other = MakeCharacter(c.name, Wexlo::GROUP_ID::FriendlyForces);
        other.pawn->InitWithData(Record(100));
        other.pawn->Type(c.kind);
        unit.agent->Target(other.pawn);
        ui->currentState = 0;
        Run<Attack>("Attack");
        EXPECT_EQ(ui->currentState, c.banner) << c.name;
    }
}

TEST_F(AttackTest, TheVariantsBurstWithoutBannerOrEvents) {
    config.fStopFireInterval = 2;
    auto* lans = Run<Attack_Lansquent>("Attack_Lansquent");
    ASSERT_NE(lans, nullptr);
    EXPECT_FLOAT_EQ(lans->_stopFireInterval, 2);
    EXPECT_EQ(ui->currentState, 0);
    RunToStage(lans, Stage_Attack::Attacking);  // an attackable target needs no pose change
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_EQ(bursts, 0);
    tree->DisableBehavior(false);
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Idle);

    auto* assault = Run<Attack_Assault>("Attack_Assault");
    ASSERT_NE(assault, nullptr);
    EXPECT_FLOAT_EQ(assault->_stopFireInterval, 0);
    RunToStage(assault, Stage_Attack::Attacking);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_EQ(bursts, 0);
}

}  // namespace
