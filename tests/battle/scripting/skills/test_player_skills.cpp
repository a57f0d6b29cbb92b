// The player's kit routines on a local player's character with two weapons: the medkit's repeated
// heal, the boost, freeze and ammunition box restoring what they changed, the energy cap, the
// piercing rounds once a life and the bursting rounds by their charges.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/player/AmmoBox.h"
#include "battle/scripting/skills/player/ArmorBursting.h"
#include "battle/scripting/skills/player/ArmorPiercing.h"
#include "battle/scripting/skills/player/DamageAdd.h"
#include "battle/scripting/skills/player/EnergyKit.h"
#include "battle/scripting/skills/player/FocusAttackSkill.h"
#include "battle/scripting/skills/player/FreezeTime.h"
#include "battle/scripting/skills/player/Medkit.h"
#include "battle/scripting/skills/player/Stoic_Skill.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

using battletest::BattleTest;
using State_PlayerSkills = HSkillRoutine::State;

// A local player with 1000 hit points and two weapons. The weapons differ in every value set, so a
// routine that restored one from the other's saved numbers would be noticed.
class PlayerSkillTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer,
                                                         [](engine::SceneObject* o) {
                                                             // The weapon manager sits on a child of the
                                                             // character and is attached while the character is
                                                             // being made. SetUp then reads it back from the
                                                             // agent's _weaponManager.
                                                             auto* holder = engine::SceneObject::Create("Weapons");
                                                             holder->transform().SetParent(&o->transform(), false);
                                                             holder->AddComponent<PVEWeaponManager>();
                                                         });
        player.pawn->InitWithData(Record(1000));
        auto* wm = player.agent->_weaponManager.get();
        wm->Init(player.pawn, nullptr);
        master = engine::SceneObject::Create("Master")->AddComponent<HWeapon>();
        second = engine::SceneObject::Create("Second")->AddComponent<HWeapon>();
        wm->AddWeapon(master);
        wm->AddWeapon(second);
        master->_damage = 20;
        second->_damage = 10;
        master->_fireRate = 4;
        second->_fireRate = 2;
        master->_currAmmo = 30;
        master->_currAmmoTotal = 90;
        second->_currAmmo = 12;
        second->_currAmmoTotal = 36;
        row.id = 7;
        row.fCoolDown = 1;
        row.fDuration = 1;
        // A local player's damage is the factor times the base, so these give 1 x 2 = 2. The boost
        // test sees that 2 as its multiplier.
        row.fPlayerSkillFactor = 1;
        row.iPlayerBaseDamage = 2;
    }

    // A routine of the player, ready to cast.
    template <class R>
    R* Make() {
        auto* r = engine::SceneObject::Create("Skill")->AddComponent<R>();
        r->InitWithData(player.agent, &row, 1, 0);
        // Cleared after InitWithData, which leaves a new routine in its first cool-down.
        r->_inFirstCD = r->_inCD = false;
        return r;
    }
    // Cast and run until the cast is done (prepare, cast: two frames).
    static void CastNow(HSkillRoutine* r) {
        // After these two frames a routine with a duration is in POST, with its effect applied and
        // not yet taken back.
        r->Cast(static_cast<engine::SceneObject*>(nullptr));
        Frames(2);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame();
    }
    static void RunOut(HSkillRoutine* r) {
        // The limit of 200 frames keeps a routine that never returns to NONE from hanging the
        // test.
        for (int i = 0; i < 200 && r->CurrentState() != State_PlayerSkills::NONE; ++i)
            engine::Engine::Frame();
    }

    battletest::Character<battletest::NotingPlayer> player;
    HWeapon* master = nullptr;
    HWeapon* second = nullptr;
    Wexlo::SkillBase row;
};

TEST_F(PlayerSkillTest, AMedkitHealsAtTheCastAndEverySecondWhileItLasts) {
    // Each heal is a tenth of the 1000 total, so 100 points. The pawn starts at 100 and gets 100
    // at the cast and after 1, 2 and 3 s, which makes 200, 300, 400 and 500.
    row.effect = 0.1f;
    row.fDuration = 3;
    player.pawn->HPChange(-900);
    auto* r = Make<Medkit>();
    CastNow(r);
    EXPECT_FLOAT_EQ(player.pawn->HitPoint().Value(), 200);
    Frames(4);  // 0.5 s
    EXPECT_FLOAT_EQ(player.pawn->HitPoint().Value(), 200);
    Frames(4);  // 1 s after the cast
    EXPECT_FLOAT_EQ(player.pawn->HitPoint().Value(), 300);
    Frames(40);  // 2 s and 3 s heal; nothing after
    EXPECT_FLOAT_EQ(player.pawn->HitPoint().Value(), 500);
    EXPECT_FALSE(r->isCure);
}

TEST_F(PlayerSkillTest, ABoostMultipliesBothWeaponsAndRestoresTheSavedDamage) {
    auto* r = Make<DamageAdd>();
    CastNow(r);
    EXPECT_FLOAT_EQ(master->_damage, 40);
    EXPECT_FLOAT_EQ(second->_damage, 20);
    // The boost is still running here, yet the player is no longer marked as busy and can act
    // while it lasts.
    EXPECT_FALSE(player.agent->_onSkill);
    // The end of the boost writes back the damage saved at the cast. It does not divide the
    // current value by 2, so the 55 is lost and 20 returns.
    master->_damage = 55;  // changed meanwhile
    RunOut(r);
    EXPECT_FLOAT_EQ(master->_damage, 20);
    EXPECT_FLOAT_EQ(second->_damage, 10);
}

TEST_F(PlayerSkillTest, ABoostCastOnADeadPawnLeavesTheWeaponsAlone) {
    auto* r = Make<DamageAdd>();
    // The pawn dies after the routine is made and before it is cast, so the cast itself meets a
    // dead owner.
    player.pawn->HPChange(-1000);
    CastNow(r);
    RunOut(r);
    EXPECT_FLOAT_EQ(master->_damage, 20);
    EXPECT_FLOAT_EQ(second->_damage, 10);
}

TEST_F(PlayerSkillTest, AFreezeSlowsOnlyUnslowedTimeAndItsEndSetsTheScaleTo1) {
    struct Case {
        // In the second case time already runs at 0.8, so the freeze leaves the scale alone. Its
        // end still sets 1 and not the 0.8 found before.
        float before, during;
    } cases[] = {{1, 0.5f}, {0.8f, 0.8f}};
    row.fPlayerSkillFactor = 0.5f;
    // The second factor multiplies the fire rates, 4 to 8 and 2 to 4, whether or not the time
    // scale was changed.
    row.fPlayerSkillFactor2 = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Time::setTimeScale(c.before);
        auto* r = Make<FreezeTime>();
        CastNow(r);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.during);
        EXPECT_FLOAT_EQ(master->_fireRate, 8);
        EXPECT_FLOAT_EQ(second->_fireRate, 4);
        RunOut(r);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(master->_fireRate, 4);
        EXPECT_FLOAT_EQ(second->_fireRate, 2);
    }
}

TEST_F(PlayerSkillTest, TheAmmunitionBoxRestoresWhatWasThereBeforeTheCast) {
    auto* r = Make<AmmoBox>();
    CastNow(r);
    EXPECT_TRUE(master->_NotReduceAmmo);
    EXPECT_EQ(master->_currAmmo, 999);
    EXPECT_EQ(master->_currAmmoTotal, 999);
    // These changes must not survive. The end of the box writes back the saved counts, 30 of 90
    // and 12 of 36, whatever was fired in between.
    master->_currAmmo = 990;  // fired meanwhile
    second->_currAmmo = 2;
    RunOut(r);
    EXPECT_FALSE(master->_NotReduceAmmo);
    EXPECT_EQ(master->_currAmmo, 30);
    EXPECT_EQ(master->_currAmmoTotal, 90);
    EXPECT_EQ(second->_currAmmo, 12);
    EXPECT_EQ(second->_currAmmoTotal, 36);
}

TEST_F(PlayerSkillTest, TheEnergyKitStopsAtTheTotal) {
    // The kit would add 1 x 50 to the 10 points present. That is 60, above the total of 40, so the
    // result stays at 40.
    row.iPlayerBaseDamage = 50;
    auto data = player.pawn->ConfigData();
    data->totalSp(40);
    data->sp(10);
    CastNow(Make<EnergyKit>());
    EXPECT_EQ(data->sp(), 40);
}

TEST_F(PlayerSkillTest, PiercingRoundsCastOnceInALife) {
    row.id = 2;
    auto* r = Make<ArmorPiercing>();
    ASSERT_TRUE(r->CanUse());
    CastNow(r);
    EXPECT_EQ(r->scan, ArmorPiercing::Scan::Open);
    RunOut(r);
    // 20 frames are 2.5 s against a cool-down of 1 s, so the cool-down cannot be what still
    // refuses the routine.
    Frames(20);  // well past the cool-down
    EXPECT_FALSE(r->CanUse());
}

TEST_F(PlayerSkillTest, BurstingRoundsSwitchByCastAndStopWithoutCharges) {
    // With no duration the cast ends without posting, but the bullets stay switched on. They are a
    // state changed by the next cast, not an effect that runs out.
    row.fDuration = 0;
    row.fSkillDamageRange = 3;
    // The range becomes the burst radius of 3 and the effect the burst damage of 2 on the weapon.
    row.effect = 2;
    auto item = std::make_shared<EquipSkill>(0, 7, 4, 0);  // each cast spends one
    player.pawn->ReEquipSkill({item});
    auto* r = Make<ArmorBursting>();
    CastNow(r);
    EXPECT_EQ(master->_WeaponBulletType, WeaponBulletType::ArmorBursting);
    EXPECT_FLOAT_EQ(master->armorburstingradius, 3);
    EXPECT_FLOAT_EQ(master->armorburstingDamge, 2);
    RunOut(r);
    // The cool-down of 1 s would refuse the next cast, so it is cleared between the casts.
    r->ClearCD();
    CastNow(r);  // a second cast switches them off
    EXPECT_EQ(master->_WeaponBulletType, WeaponBulletType::None);
    RunOut(r);
    r->ClearCD();
    CastNow(r);
    ASSERT_EQ(master->_WeaponBulletType, WeaponBulletType::ArmorBursting);
    while (item->Count() > 0) item->Consume();
    // The charges were used up outside the routine, which finds this out on its next frame. It
    // then sets the bullets back and switches its own object off.
    Frames(1);
    EXPECT_EQ(master->_WeaponBulletType, WeaponBulletType::None);
    EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(PlayerSkillTest, BurstingRoundsWithoutAnItemDoNothingAndStop) {
    row.fDuration = 0;
    // No item was equipped, so the routine finds no charges to work with.
    auto* r = Make<ArmorBursting>();
    CastNow(r);
    EXPECT_EQ(master->_WeaponBulletType, WeaponBulletType::None);
    EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(PlayerSkillTest, TheFocusShotPreparesInItsCoolDownOnlyForAClientPlayer) {
    struct Case {
        Wexlo::GROUP_ID side;
        State_PlayerSkills after;
    } cases[] = {{Wexlo::GROUP_ID::Enemy, State_PlayerSkills::NONE},
                 {Wexlo::GROUP_ID::Player, State_PlayerSkills::PREPARE}};
    for (const Case& c : cases) {
        // The side is changed on the same agent before the routine is made, so the two cases
        // differ in nothing else.
        player.agent->_groupId = c.side;
        auto* r = Make<FocusAttackSkill>();
        r->_inCD = true;
        r->Cast(static_cast<engine::SceneObject*>(nullptr));
        EXPECT_EQ(r->CurrentState(), c.after);
        // Even when the cast is accepted and the state is PREPARE, the owner is not marked as busy
        // and the routine does not count as running.
        EXPECT_FALSE(player.agent->_onSkill);
        EXPECT_FALSE(r->IsRunning());
    }
}

TEST_F(PlayerSkillTest, TheAdrenalineKitLasts2_9sForTheLocalPlayer) {
    row.fDuration = 8;
    // The row's 8 s are not used for this player: the total is 0.1 s of preparation and 2.9 s of
    // effect, 3 s in all.
    EXPECT_FLOAT_EQ(Make<Stoic_Skill>()->TotalDuration(), 0.1f + 2.9f);
}

}  // namespace
