// Single-shot, focus and melee attack tasks: how long they fire, what they restore, when strikes
// land, and the mended ends (fire stopped, no strike from the dead).
#include <gtest/gtest.h>

#include "battle/interface/AIState.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/attacks/MeleeTasks.h"
#include "battle/scripting/tasks/attacks/ShotTasks.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::TaskStatus;
using State_ShortAttackTasks = engine::BehaviorTree::State;

// A melee weapon that notes when its strikes land.
class StrikeNoter : public HWeapon {
public:
    void StartAttack() override { landed.push_back(engine::Time::time()); }
    std::vector<float> landed;
};

class ShortAttackTest : public tasktest::TaskTest {
protected:
    // Frame-fine times: the strikes' waits are measured to a frame.
    void SetUp() override {
        TaskTest::SetUp();
        engine::Time::setFrameStep(1.0f / 60);
    }
    HWeapon* MakeGun() override { return engine::SceneObject::Create("Gun")->AddComponent<StrikeNoter>(); }
    StrikeNoter& Strikes() { return *static_cast<StrikeNoter*>(gun); }
};

TEST_F(ShortAttackTest, OneShotFiresHalfASecondAndAnEarlyEndStopsIt) {
    Run<AttackOnce>("AttackOnce");
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_NEAR(RunUntilDone(2), 0.5f, 0.02f);
    EXPECT_FALSE(gun->IsFiring());
    // Ended by the tree before its half second: the fire it started stops.
    Run<AttackOnce>("AttackOnce");
    engine::Engine::RunFrames(5);
    tree->DisableBehavior();
    EXPECT_FALSE(gun->IsFiring());
}

TEST_F(ShortAttackTest, FocusFireHitsEveryRoundReloadsAndFollowsTheTarget) {
    auto other = MakeCharacter("Other", Wexlo::GROUP_ID::LocalPlayer);
    gun->_hitPercent = 40;
    gun->SetAmmo(1);
    gun->_ammoPerCharge = 30;  // the last round of a 30-round magazine
    unit.agent->Target(player.pawn);
    auto* task = Run<FocusAttack>("FocusAttack");
    EXPECT_EQ(gun->_hitPercent, 100);
    EXPECT_GT(gun->CurrAmmo(), 1);  // one round left: a full magazine in the same tick
    EXPECT_TRUE(gun->IsFiring());
    EXPECT_EQ(task->target.get(), player.obj);
    unit.agent->Target(other.pawn);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(task->target.get(), other.obj);
    EXPECT_TRUE(gun->IsFiring());
    tree->DisableBehavior();
    EXPECT_EQ(gun->_hitPercent, 40);
    EXPECT_EQ(unit.agent->Target(), nullptr);
    EXPECT_FALSE(gun->IsFiring());
    // No target: the first tick fails, and the weapon keeps the percent it had.
    Run<FocusAttack>("FocusAttack");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    tree->DisableBehavior();
    EXPECT_EQ(gun->_hitPercent, 40);
}

TEST_F(ShortAttackTest, AZombieStrikeShowsItsBannerLandsAfterASecondAndEndsAfterFour) {
    struct Case {
        const char* name;
        bool atPlayer;
        int banner;
    };
    for (const Case& k : {Case{"Zombie_01", true, static_cast<int>(Wexlo::AIState::ZombieAttack)},
                          Case{"Soldier", true, static_cast<int>(Wexlo::AIState::Attack)},
                          Case{"Zombie_01", false, -1}}) {
        SCOPED_TRACE(std::string(k.name) + (k.atPlayer ? " at the player" : " at a unit"));
        unit.obj->setName(k.name);
        ui->currentState = -1;
        Strikes().landed.clear();
        auto other = MakeCharacter("Other", Wexlo::GROUP_ID::Enemy);
        unit.agent->Target(k.atPlayer ? static_cast<Pawn*>(player.pawn) : other.pawn);
        Run<AttackZombie>("AttackZombie");
        EXPECT_EQ(ui->currentState, k.banner);
        EXPECT_NEAR(RunUntilDone(5), 4, 0.02f);
        ASSERT_EQ(Strikes().landed.size(), 1u);
        EXPECT_NEAR(Strikes().landed[0] - startedAt, 1, 0.02f);
    }
}

TEST_F(ShortAttackTest, TheNinjaBossStrikesEveryOneAndAHalfSecondsLandingAtPointEight) {
    Run<AttackNinjiaBoss>("AttackNinjiaBoss");
    engine::Engine::RunFrames(60 * 4);
    ASSERT_GE(Strikes().landed.size(), 3u);
    EXPECT_NEAR(Strikes().landed[0] - startedAt, 0.8f, 0.02f);
    // Each next strike begins on the first tick past 1.5 s after the last began.
    for (size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(Strikes().landed[i] - Strikes().landed[i - 1], 1.5f + 0.5f / 60, 0.5f / 60 + 1e-3f) << i;
}

TEST_F(ShortAttackTest, AUnitThatDiesDuringTheWindUpDoesNotStrike) {
    for (const char* task : {"AttackZombie", "AttackNinjaMelee", "AttackNinjiaBoss"}) {
        SCOPED_TRACE(task);
        Strikes().landed.clear();
        unit.pawn->HPChange(1000);
        Run<engine::Task>(task);
        engine::Engine::RunFrames(10);
        Kill(unit.pawn);
        engine::Engine::RunFrames(90);
        EXPECT_TRUE(Strikes().landed.empty());
    }
}

TEST_F(ShortAttackTest, TheSwipePushesTheLightOnlyToTheRight) {
    auto* light = engine::SceneObject::Create("scene");
    auto* fly = engine::SceneObject::Create("Fly_Light");
    fly->transform().SetParent(&light->transform(), false);
    auto* body = fly->AddComponent<engine::Rigidbody>();
    for (int dir : {0, 1}) {
        SCOPED_TRACE(dir);
        body->useGravity = false;
        body->isKinematic = true;
        Run<BaluAttack>("BaluAttack", {{"attackDirect", dir}});
        engine::Engine::RunFrames(60 * 3 + 2);
        EXPECT_EQ(body->useGravity, dir == 1);
        EXPECT_NEAR(RunUntilDone(3), 5, 0.05f);
        EXPECT_EQ(tree->Result(), TaskStatus::Success);
    }
}

}  // namespace
