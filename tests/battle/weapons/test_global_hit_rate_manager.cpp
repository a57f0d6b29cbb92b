// The enemies' hit chance: its two curves, the guard time, the firing front-line bots it counts,
// the weaker-weapon adjustment and the whole-percent conversion of any chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "armory/WeaponData.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/GlobalHitRateManager.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "data/records/ActorRecords.h"
#include "data/records/StageRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

class HitRateTest : public weapontest::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        stage.guardtime = 3;
        stage.time_1 = 30, stage.time_2 = 0.4f, stage.time_3 = 0.05f, stage.time_4 = 60;
        stage.enemy_0 = 2, stage.enemy_2 = 0.6f;
        stage.fire = 121, stage.power_revise = 0.025f;  // one point of power short: d = 0.5
        SectionManager::Instance().stageLevel = &stage;
    }
    void TearDown() override {
        SectionManager::Instance().stageLevel = nullptr;
        WeaponTest::TearDown();
    }

    GlobalHitRateManager& Model() { return GlobalHitRateManager::GetInstance(); }

    // The local player holding a gun of that owned power (none: a gun without an owned record).
    void Player(int power) {
        auto player = MakeShooter();
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
        auto* holder = player.obj->AddComponent<PVEWeaponManager>();
        player.agent->_weaponManager = holder;
        auto* gun = MakeGun(player.pawn, 1001);
        if (power > 0) {
            auto owned = std::make_shared<WeaponData>();
            owned->power.SetBaseValue(power);
            gun->InitWeaponData(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1001), 0, owned);
        }
        holder->_weaponMap[0] = gun;
    }

    // Runs until `seconds` of game time from the clock's start.
    static void RunTo(float seconds) {
        while (engine::Time::time() < seconds) engine::Engine::RunFrames(1);
    }

    Wexlo::StageLevel stage;
};

TEST_F(HitRateTest, TheChanceFollowsTheTimeCurveAfterTheGuardTime) {
    struct Case {
        const char* name;
        float time5, at;  // the arctangent's slope; game time of the ask (the curve starts at 0)
        int percent;
    };
    // Without a slope the arctangent term is 0.5 at every time; at its centre (time_4) it is 0.5 too.
    // The enemy factor with no firing bot and enemy_1 0 is 0.5 x 0.6 + 1 = 1.3.
    for (const Case& c : {Case{"inside the guard time", 0, 2, 0},
                          Case{"at T = time_1 the time factor is 0.5 x 0.5 x 0.4 + 0.05", 0, 30, 19},
                          Case{"at the curve's centre (T = time_4)", 5, 60, 23},
                          Case{"after the centre the arctangent term nears 1", 5, 90, 45}}) {
        SCOPED_TRACE(c.name);
        stage.time_5 = c.time5;
        Model().InitData();
        RunTo(c.at);
        EXPECT_EQ(Model().GetHitRate(), c.percent);
    }
}

TEST_F(HitRateTest, AtTheCurvesStartTheTimeFactorIsItsFloor) {
    Model().InitData();
    RunTo(4);
    Model().startTime = engine::Time::time();  // the curve starts now, after the guard time
    EXPECT_EQ(Model().GetHitRate(), 6);  // 0.05 x 1.3
    EXPECT_FLOAT_EQ(Model().T, 0);
}

TEST_F(HitRateTest, OnlyFiringFrontLineBotsRaiseTheEnemyFactor) {
    stage.enemy_1 = 1000;  // a step at enemy_0 = 2
    Wexlo::BotAIConfig front, back;
    front.fAttackPriority = 1;
    auto bot = [&](const Wexlo::BotAIConfig* config, bool firing) {
        auto c = MakeCharacter<BotAgent>("Bot", Wexlo::GROUP_ID::Enemy);
        c.pawn->InitWithData(Record(100));
        c.agent->_botAIConfig = config;
        c.agent->IsFiring = firing;
        auto& alive = Pawn::AlivedPawns();
        if (std::none_of(alive.begin(), alive.end(), [&](const auto& p) { return p.get() == c.pawn; }))
            alive.push_back(c.pawn);
    };
    Model().InitData();
    RunTo(30);
    EXPECT_EQ(Model().GetHitRate(), 15);  // no one firing: 0.15 x 1
    bot(&front, true), bot(&front, true), bot(&front, false), bot(&back, true);
    EXPECT_EQ(Model().GetHitRate(), 19);  // two at the step: 0.15 x 1.3
    bot(&front, true);
    EXPECT_EQ(Model().GetHitRate(), 23);  // three: 0.15 x (nearly) 1.6
}

TEST_F(HitRateTest, AWeakerOwnedWeaponMovesTheCurvesEarlier) {
    struct Case {
        const char* name;
        int power;  // 0: no owned record
        float fire, time0, time1, time4, guard, start;
    };
    for (const Case& c : {Case{"one point short: d = 0.5", 120, 121, 0.5f, 15, 30, 1.5f, 7.5f},
                          Case{"at the stage's fire", 121, 121, 0, 30, 60, 3, 0},
                          Case{"without an owned record", 0, 121, 0, 30, 60, 3, 0},
                          Case{"d = 2: the guard time and the curve turn negative", 120, 124, 2, -30, -60, -3, -60}}) {
        SCOPED_TRACE(c.name);
        stage.fire = c.fire;
        Player(c.power);
        Model().InitData();
        engine::Engine::RunFrames(1);
        EXPECT_NEAR(Model().time_0, c.time0, 1e-4f);
        EXPECT_NEAR(Model().time_1, c.time1, 1e-3f);
        EXPECT_NEAR(Model().time_4, c.time4, 1e-3f);
        EXPECT_NEAR(Model().guardtime, c.guard, 1e-4f);
        EXPECT_NEAR(Model().startTime, c.start, 1e-3f);
    }
}

TEST_F(HitRateTest, TheAdjustmentWaitsForThePlayersWeapon) {
    Model().InitData();
    engine::Engine::RunFrames(3);
    EXPECT_FLOAT_EQ(Model().guardtime, 3);
    Player(120);
    engine::Engine::RunFrames(1);
    EXPECT_NEAR(Model().guardtime, 1.5f, 1e-4f);
    Model().InitData();  // a new stage starts from the row again: halved once, not twice
    EXPECT_NEAR(Model().guardtime, 1.5f, 1e-4f);
}

TEST_F(HitRateTest, AnyChanceBecomesAWholePercentWithoutUndefinedConversions) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    for (const auto& [chance, percent] : std::vector<std::pair<double, int>>{
             {0.195, 19}, {-0.015, -1}, {1.5, 150}, {std::nan(""), 0}, {1e12, kMax}, {-1e12, kMin},
             {std::numeric_limits<double>::infinity(), kMax}, {-std::numeric_limits<double>::infinity(), kMin}}) {
        SCOPED_TRACE(chance);
        EXPECT_EQ(GlobalHitRateManager::ToPercent(chance), percent);
    }
}

}  // namespace
