// Bot aimers: the hit percent decides whether a shot goes exactly at the target point or passes it
// at the miss offset; the executioner's spread follows its running hit rate.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "battle/weapons/ExecutionerAimer.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/core/Math.h"

namespace {

using namespace weapontest;

class BotAimerTest : public WeaponTest {
protected:
    // A bot's gun at the origin aiming at a zoneless pawn 30 m ahead.
    BotAimer* MakeAimer(Wexlo::GROUP_ID side) {
        auto bot = MakeCharacter<battletest::NotingAgent>("Bot", side);
        bot.pawn->InitWithData(Record(100));
        target = MakeTarget("Target", {0, 0, 30}, {});
        gun = MakeGun(bot.pawn, 2001);
        gun->SetTarget(target->gameObject());
        return dynamic_cast<BotAimer*>(gun->GetAimer());
    }
    // How far the shot passes the target at the target's depth.
    float MissAt(const engine::Vector3& o, const engine::Vector3& d) const {
        engine::Vector3 aim = target->transform().position() - o;
        engine::Vector3 at = o + d * (glm::dot(aim, aim) / glm::dot(d, aim));
        return engine::Distance(at, target->transform().position());
    }
    ProbePawn* target = nullptr;
    TestGun<>* gun = nullptr;
};

TEST_F(BotAimerTest, HitPercentHundredAlwaysHitsAndZeroAlwaysMissesByTwoMetres) {
    BotAimer* aimer = MakeAimer(Wexlo::GROUP_ID::Enemy);
    ASSERT_NE(aimer, nullptr);
    EXPECT_EQ(dynamic_cast<ExecutionerAimer*>(aimer), nullptr);
    engine::Vector3 o, d;
    aimer->SetHitPercent(100);
    for (int i = 0; i < 50; ++i) {
        aimer->GetShootOriginAndDirection(o, d, 0);
        EXPECT_NEAR(MissAt(o, d), 0, 1e-3f);
    }
    aimer->SetHitPercent(0);
    EXPECT_FLOAT_EQ(aimer->minRadiusScale, 1);
    for (int i = 0; i < 50; ++i) {
        aimer->GetShootOriginAndDirection(o, d);
        EXPECT_NEAR(MissAt(o, d), 2, 1e-3f);
        EXPECT_NEAR(glm::length(d), 1, 1e-5f);
    }
}

TEST_F(BotAimerTest, TheSpreadScaleFollowsTheRunningHitRate) {
    auto* aimer = dynamic_cast<ExecutionerAimer*>(MakeAimer(Wexlo::GROUP_ID::Executioner));
    ASSERT_NE(aimer, nullptr);
    struct Case {
        int percent, shots, hits;
        float scale;
        bool shouldHit;
    };
    for (const Case& c : {Case{60, 10, 9, 1.0f, false},   // rate 90: 1.5 clamped
                          Case{60, 1, 0, 1.0f, true},     // the first shots use scale 1
                          Case{60, 10, 3, 0.5f, true},    // rate 30
                          Case{95, 10, 0, 0.05f, true},   // clamped to 1 - 95/100
                          Case{100, 10, 0, 0.0f, true},   // above 99: no spread
                          Case{0, 10, 5, 1.0f, false}}) {
        aimer->SetHitPercent(c.percent);
        aimer->totalShootCount = c.shots;
        aimer->totalHitCount = c.hits;
        bool shouldHit = !c.shouldHit;
        EXPECT_NEAR(aimer->GetShootRadiusScale(shouldHit), c.scale, 1e-5f) << c.percent << " " << c.hits;
        EXPECT_EQ(shouldHit, c.shouldHit) << c.percent << " " << c.hits;
    }
    aimer->OnHitTarget();
    aimer->OnMissTarget();
    EXPECT_EQ(aimer->totalShootCount, 12);
    EXPECT_EQ(aimer->totalHitCount, 6);

    // A shot that should not hit lands on the rim of the spread.
    engine::Vector3 aim(0, 0, 30);
    engine::Vector3 d = aimer->AdjustBulletTrace(aim, 1, false);
    engine::Vector3 at = d * (30 / d.z);
    EXPECT_NEAR(glm::length(at - aim), aimer->hitRadius, 1e-4f);
}

}  // namespace
