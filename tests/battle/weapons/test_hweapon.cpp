// The weapon's fire cycle: magazine, reloads and the bolt on the player's real-time clock, the
// strict fire gate, and the damage numbers a weapon works out and hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "armory/WeaponData.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "data/records/StageRecords.h"
#include "engine/core/Time.h"

namespace {

using namespace weapontest;

class FireCycleTest : public WeaponTest {
protected:
    // Runs frames until `done` holds (at most `limit` frames); the real time then.
    template <class Pred>
    static float RunUntil(Pred done, int limit = 200) {
        for (int i = 0; i < limit && !done(); ++i) engine::Engine::Frame();
        return engine::Time::realtimeSinceStartup();
    }
};

TEST_F(FireCycleTest, WhileTheNoSpendFlagIsSetShotsSpendNothing) {
    auto shooter = MakeShooter();
    auto* gun = MakeGun(shooter.pawn, 1001);
    gun->Aim({0, 0, 0}, {0, 0, 1});
    gun->SetFireRate(0);
    gun->_NotReduceAmmo = true;
    gun->StartFire();
    RunUntil([&] { return gun->_lastShootTime > 0; });
    ASSERT_GT(gun->_lastShootTime, 0) << "a shot went off";
    EXPECT_EQ(gun->CurrAmmo(), 5);
}

TEST_F(FireCycleTest, TheMagazineEmptiesAndReloadsOnRealTimeAfterTheAimedGunsPause) {
    auto shooter = MakeShooter();
    auto* gun = MakeGun(shooter.pawn, 1001);  // M24: clip 5, aimed (0.9 s pause), reload 2.5 s
    gun->Aim({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(gun->CurrAmmo(), 5);
    engine::Time::setTimeScale(0);  // the player's character fires and reloads on real time
    gun->StartFire();
    RunUntil([&] { return gun->CurrAmmo() < 5; });
    EXPECT_EQ(gun->CurrAmmo(), 4);
    gun->_currAmmo = 0;
    const float shot = gun->_lastShootTime;
    float started = RunUntil([&] { return shooter.agent->Count("reload start") > 0; });
    // Refused while under 0.9 s have passed: the first frame at or past it starts the reload.
    EXPECT_FLOAT_EQ(started - shot, 1.0f);
    EXPECT_TRUE(gun->IsReloading());
    EXPECT_FALSE(gun->IsFiring());
    float over = RunUntil([&] { return !gun->IsReloading(); });
    EXPECT_FLOAT_EQ(over - started, 2.5f - 0.125f);  // the countdown runs in the frame it starts
    EXPECT_EQ(gun->CurrAmmo(), 5);
    EXPECT_EQ(gun->CurrAmmoTotal(), 20);  // the reserve is shown, never drawn
    EXPECT_EQ(shooter.agent->Count("reload over"), 1);
    EXPECT_FALSE(gun->IsFiring());  // firing does not resume by itself
}

TEST_F(FireCycleTest, AFastReloadMidReloadEndsItWithOneReloadOverAndLiftsAGrabsPause) {
    auto shooter = MakeShooter();
    auto* gun = MakeGun(shooter.pawn, 1001);  // clip 5, reload 2.5 s
    gun->Aim({0, 0, 0}, {0, 0, 1});
    engine::Engine::RunFrames(10);  // past the aimed guns' pause after a shot
    gun->_currAmmo = 2;
    ASSERT_TRUE(gun->Reload());
    engine::Engine::RunFrames(4);
    ASSERT_TRUE(gun->IsReloading());
    gun->_ReloadInterrupt = true;  // the grab holds it
    gun->FastReload();
    EXPECT_FALSE(gun->_ReloadInterrupt);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->CurrReloadTime(), 0);
    EXPECT_EQ(gun->CurrAmmo(), 5);
    EXPECT_EQ(shooter.agent->Count("reload over"), 1);
    // Well past where the old countdown would have ended: no second report, and nothing holds the trigger.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(shooter.agent->Count("reload over"), 1);
    gun->StartFire();
    engine::Engine::Frame();
    EXPECT_EQ(gun->CurrAmmo(), 4);
    // The next reload counts down in its 2.5 s.
    gun->StopFire(false);
    engine::Engine::RunFrames(10);
    ASSERT_TRUE(gun->Reload());
    engine::Engine::RunFrames(20);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->CurrAmmo(), 5);
}

TEST_F(FireCycleTest, ElapsedTimeEqualToTheFireDelayWaitsOneMoreFrame) {
    auto shooter = MakeShooter();
    auto* gun = MakeGun(shooter.pawn, 1001);
    gun->Aim({0, 0, 0}, {0, 0, 1});
    gun->SetFireRate(0.25f);  // two frames of 0.125 s
    gun->StartFire();
    RunUntil([&] { return gun->CurrAmmo() == 4; });
    const float first = engine::Time::realtimeSinceStartup();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(gun->CurrAmmo(), 4) << "exactly the delay: no shot";
    engine::Engine::Frame();
    EXPECT_EQ(gun->CurrAmmo(), 3);
    EXPECT_FLOAT_EQ(gun->_lastShootTime - first, 0.375f);
}

TEST_F(FireCycleTest, TheBoltCyclesAfterAShotOfABoltRifle) {
    auto shooter = MakeShooter();
    Wexlo::ActorManager::Instance().RegisterActor(shooter.pawn, Wexlo::GROUP_ID::LocalPlayer);
    engine::Engine::RunFrames(20);  // well past the start: no shot is "recent" yet
    auto* gun = MakeGun(shooter.pawn, 1001);  // isbolt 1, 1.2 s between shots
    gun->Aim({0, 0, 0}, {0, 0, 1});
    gun->StartFire();
    RunUntil([&] { return gun->CurrAmmo() == 4; });
    gun->StopFire(false);
    const float shot = gun->_lastShootTime;
    EXPECT_TRUE(gun->IsBolting());
    float bolt = RunUntil([&] { return shooter.agent->Count("bolt") > 0; });
    EXPECT_FLOAT_EQ(bolt - shot, 0.375f);  // past 0.3 x 1.2 s
    EXPECT_TRUE(gun->isEnd);
    float over = RunUntil([&] { return shooter.agent->Count("reload over") > 0; });
    EXPECT_FLOAT_EQ(over - bolt, 0.875f);  // past 0.7 x 1.2 s
    EXPECT_FALSE(gun->IsBolting());
    EXPECT_EQ(gun->CurrAmmo(), 4);
}

TEST_F(FireCycleTest, TheSweepWalksFromShortOfTheTargetOntoItAndEndsAfterItsCount) {
    auto bot = MakeCharacter<battletest::NotingAgent>("Executioner", Wexlo::GROUP_ID::Executioner);
    bot.pawn->InitWithData(Record(100));
    ProbePawn* target = MakeTarget("Hostage", {0, 0, 30}, {});
    auto* gun = MakeGun(bot.pawn, 2001);
    gun->SetTarget(target->gameObject());
    gun->Reload();  // a reload starts the sweep again
    engine::Vector3 p(0);
    std::vector<bool> more;
    for (int i = 0; i < 12; ++i) {
        more.push_back(gun->GetBotSweepPosition(p));
        if (i == 0) {
            EXPECT_FLOAT_EQ(p.y, 0);
            EXPECT_GE(30 - p.z, 6);  // 6 to 19 m short of the target, on the ground
            EXPECT_LE(30 - p.z, 19);
        }
    }
    EXPECT_EQ(std::count(more.begin(), more.end(), true), 9);
    EXPECT_TRUE(more[8]);
    EXPECT_FALSE(more[9]);
    EXPECT_FLOAT_EQ(p.z, 30);  // past the count the shots go at the target
}

class DamageTest : public WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        auto& statics = StaticValueManager::Instance().StaticValueDict;
        statics[1] = 2;    // K
        statics[2] = 100;  // G
        statics[22] = 5;   // L
        stage_.fire = 1000;
        SectionManager::Instance().stageLevel = &stage_;
    }
    void TearDown() override {
        SectionManager::Instance().stageLevel = nullptr;
        WeaponTest::TearDown();
    }
    Wexlo::StageLevel stage_;
};

TEST_F(DamageTest, TheWeaponsDamageFollowsPowerAgainstTheStagesFire) {
    struct Case {
        const char* name;
        int power;     // 0: a bot's weapon given damage 10
        float expect;
    } cases[] = {
        {"power 1100 on fire 1000", 1100, 200},
        {"power 500 rises to the floor R / L", 500, 20},
        {"a bot's 2^10 x 10 is held at L x 10", 0, 50},
    };
    auto shooter = MakeShooter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* gun = MakeGun(shooter.pawn, 1001);
        if (c.power) {
            auto detail = std::make_shared<WeaponData>();
            detail->power.SetBaseValue(c.power);
            detail->Realdamage.SetBaseValue(100);
            gun->InitWeaponData(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1001), 0, detail);
        } else {
            gun->SetWeaponDamage(10);
        }
        EXPECT_FLOAT_EQ(gun->WeaponManagerDamage(), c.expect);
    }
}

TEST_F(DamageTest, AHitHandsOverAWholeNumberWithTheZoneFactorOnlyWithoutAZone) {
    struct Case {
        const char* name;
        bool zoneless;   // the pawn's own collider, no hit zone
        float critical;  // the shooter's critical chance
        float expect;
        Wexlo::BodyType zone;
    } cases[] = {
        {"20.9 on a head zone", false, 0, 20, Wexlo::BodyType::Head},
        {"no zone: the default zone's factor 1.5", true, 0, 31, Wexlo::BodyType::Bunker},
        {"a critical ray hands over the same", false, 1, 20, Wexlo::BodyType::Head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shooter = MakeShooter();
        shooter.pawn->ConfigData()->criticalPercent = c.critical;
        ProbePawn* target = MakeTarget("Target", {0, 0, 10}, {{"Head", Wexlo::BodyType::Head, {0, 0, 0}, 0.3f}});
        if (c.zoneless) {
            target->gameObject()->transform().GetChild(0)->gameObject()->SetActive(false);
            target->gameObject()->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        }
        auto* gun = MakeGun(shooter.pawn, 1001);
        gun->_critProbablity = 0;
        gun->_attackInfo.chest = 1.5f;
        gun->_damage = 20.9f;
        gun->SetFireRate(0);
        gun->Aim({0, 0, 0}, {0, 0, 1});
        gun->StartFire();
        engine::Engine::Frame();
        ASSERT_EQ(target->hits.size(), 1u);
        EXPECT_FLOAT_EQ(target->hits[0].damage, c.expect);
        EXPECT_EQ(target->hits[0].zone, c.zone);
        EXPECT_EQ(target->hits[0].crit, c.critical > 0);
        target->gameObject()->SetActive(false);
        shooter.obj->SetActive(false);
        gun->gameObject()->SetActive(false);
    }
}

}  // namespace
