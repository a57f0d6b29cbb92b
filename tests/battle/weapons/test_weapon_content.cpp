// The sample content the weapons divide by and load: the damage divisors, every stage's real field
// of view, and each weapon template with its muzzle and bullet row.
#include <gtest/gtest.h>

#include "battle/stage/ActorData.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/guns/HWeapon_ShotGun.h"
#include "battle/weapons/guns/Laser.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "battle/weapons/feedback/BulletFlyEffect_CameraMovePhase.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "data/records/StageRecords.h"
#include "engine/core/Templates.h"
#include "engine/media/LensFlare.h"
#include "engine/media/LineRenderer.h"

namespace {

using weapontest::WeaponTest;

// Reads the settings and the whole StageLevel table rather than one sample, so a new row with a
// zero field of view fails here by its id instead of in a later calculation.
TEST_F(WeaponTest, TheDivisorsOfTheSampleContentAreNotZero) {
    auto& statics = StaticValueManager::Instance();
    EXPECT_NE(statics.GetStaticValue(StaticType::WeaponPowerGrow), 0);
    EXPECT_NE(statics.GetStaticValue(StaticType::DamageLimit), 0);
    auto stages = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    // Both checks stop the test: the list is dereferenced below, and an empty one would let the
    // loop pass without testing a single stage.
    ASSERT_TRUE(stages);
    ASSERT_FALSE(stages->empty());
    for (const auto* stage : *stages) EXPECT_NE(stage->real_fov, 0) << "stage " << stage->id;
}

// Follows the chain from data to object for each id: the record gives the prefab name, the name
// gives the template path, and the instance must hold a gun whose _port is set.
TEST_F(WeaponTest, EachWeaponTemplateCarriesAGunWithAMuzzleAndABulletRow) {
    // The trace adds the current id to each failure below, which matters because an ASSERT in the
    // first round also ends the rounds for the ids after it.
    for (int id : {1001, 2001, 2002, 2003}) {
        SCOPED_TRACE(id);
        const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        ASSERT_NE(info, nullptr);
        // The prefab name appears twice in the path, as folder and as file: M24 loads
        // "weapon/M24/weapon_M24".
        auto* obj = engine::Instantiate(engine::Templates::Load("weapon/" + info->prefab_name + "/weapon_" +
                                                                info->prefab_name));
        ASSERT_NE(obj, nullptr);
        auto* gun = obj->GetComponent<HWeapon>();
        ASSERT_NE(gun, nullptr);
        // Has to come before the name check, which dereferences the port.
        ASSERT_NE(gun->_port.get(), nullptr);
        EXPECT_EQ(gun->_port->name(), "Muzzle_node");
        // Bullet rows are keyed by weapon id times 100 plus a number from 1, so weapon 1001 needs
        // row 100101 and weapon 2003 needs row 200301.
        EXPECT_NE(Wexlo::DAO<Wexlo::WeaponBulletInfo>::GetById(id * 100 + 1), nullptr);
    }
}

// Checks what tells the templates apart: the component type on the instance, the parts wired to
// it, and the per-shot counts that stay in the record.
TEST_F(WeaponTest, TheRiflesSwayTheMarksmanShowsALaserAndAGlintAndTheShotgunSpreads) {
    // Gives null for an unknown id, so the ASSERT after each call reports the missing record
    // instead of the lambda dereferencing it.
    auto load = [](int id) {
        const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        return info ? engine::Instantiate(engine::Templates::Load("weapon/" + info->prefab_name + "/weapon_" +
                                                                  info->prefab_name))
                    : nullptr;
    };
    engine::SceneObject* player = load(1001);
    ASSERT_NE(player, nullptr);
    auto* bolt = player->GetComponent<Weapon_Snipe>();
    ASSERT_NE(bolt, nullptr);
    // The bolt rifle's own animator holds the states the bolt cycle and the reload ask for.
    ASSERT_TRUE(bolt->_WeaponAniator);
    // No frame runs between the fade request and the query, so layer 0 has to report the requested
    // state as current at once, even though the fade lasts 0.1 seconds.
    for (const char* state : {"Base.Plug", "Base.reload"}) {
        bolt->_WeaponAniator->CrossFadeInFixedTime(state, 0.1f);
        EXPECT_TRUE(bolt->_WeaponAniator->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
    }
    engine::SceneObject* marksman = load(2002);
    ASSERT_NE(marksman, nullptr);
    auto* rifle = marksman->GetComponent<Weapon_Snipe>();
    ASSERT_NE(rifle, nullptr);
    // The reference must be set before the next two lines follow it to its object, which has to be
    // the one named "laser" and carry the line renderer itself.
    ASSERT_TRUE(rifle->laser);
    EXPECT_EQ(rifle->laser->gameObject()->name(), "laser");
    EXPECT_NE(rifle->laser->gameObject()->GetComponent<engine::LineRenderer>(), nullptr);
    EXPECT_TRUE(rifle->mLenFlare);
    engine::SceneObject* shotgun = load(2003);
    ASSERT_NE(shotgun, nullptr);
    EXPECT_NE(shotgun->GetComponent<HWeapon_ShotGun>(), nullptr);
    // These counts come from the records alone; weapon 1004 is never instantiated in this test,
    // only its row is read.
    EXPECT_EQ(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(2003)->buts_per_fire, 6);
    EXPECT_EQ(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1004)->buts_per_fire_2, 8);
}

// Covers the row counts and ids first, then the order of the sway speeds, then the link from the
// PulseVary rows to a weapon's actor data.
TEST_F(WeaponTest, TheHeartTablesHoldElevenPulseRowsAndARowForEveryStateAndHit) {
    auto pulse = Wexlo::DAO<Wexlo::Pulse>::GetAllInfos("Pulse");
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->size(), 11u);
    // EXPECT keeps the loop going, so one run lists every missing id from 1 to 5, and the next
    // loop does the same for 1 to 6.
    for (int id = 1; id <= 5; ++id) EXPECT_NE(Wexlo::DAO<Wexlo::PulseEffect>::GetById(id), nullptr) << id;
    for (int id = 1; id <= 6; ++id) EXPECT_NE(Wexlo::DAO<Wexlo::PulseVary>::GetById(id), nullptr) << id;
    const auto* calm = Wexlo::DAO<Wexlo::PulseEffect>::GetById(1);
    ASSERT_NE(calm, nullptr);
    // Sway speed must rise strictly from row 1 to 2 to 3. Rows 4 and 5 only have to exist.
    EXPECT_LT(calm->waggle_speed, Wexlo::DAO<Wexlo::PulseEffect>::GetById(2)->waggle_speed);
    EXPECT_LT(Wexlo::DAO<Wexlo::PulseEffect>::GetById(2)->waggle_speed,
              Wexlo::DAO<Wexlo::PulseEffect>::GetById(3)->waggle_speed);
    // Every weapon keeps the hit rows as its own heart-rate pairs.
    auto* gun = engine::Instantiate(engine::Templates::Load("weapon/M24/weapon_M24"))->GetComponent<HWeapon>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->_actordata, nullptr);
    // The gun is compared with the table rows themselves, not with literals, so the heart-rate
    // values can be retuned in the content without touching this test.
    const auto* head = Wexlo::DAO<Wexlo::PulseVary>::GetById(1);
    const auto* hit = Wexlo::DAO<Wexlo::PulseVary>::GetById(6);
    EXPECT_EQ(gun->_actordata->_headheartb, head->value);
    EXPECT_FLOAT_EQ(gun->_actordata->_headheartrange, head->range);
    EXPECT_EQ(gun->_actordata->_hittedheartb, hit->value);
    EXPECT_FLOAT_EQ(gun->_actordata->_hittedheartrange, hit->range);
}

// Loads each asset path that the two sample weapons name, because a path is only a string and a
// wrong one shows up only when it is loaded.
TEST_F(WeaponTest, EveryTracerBulletCameraClipAndSkinTheWeaponsAskForExists) {
    // Counts the weapons that name a bullet camera, so that the rig checks below cannot be skipped
    // for both ids unnoticed.
    int cameras = 0;
    for (int id : {1001, 2001}) {
        const auto* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        ASSERT_NE(info, nullptr);
        auto* gun = engine::Instantiate(engine::Templates::Load("weapon/" + info->prefab_name + "/weapon_" +
                                                                info->prefab_name))
                        ->GetComponent<HWeapon>();
        ASSERT_NE(gun, nullptr);
        // Without this an empty list would pass, since the loop below would have nothing to load.
        EXPECT_FALSE(gun->_weaponEffect.bulletFlys.empty()) << info->prefab_name;
        for (const auto& path : gun->_weaponEffect.bulletFlys) {
            auto* tracer = engine::Instantiate(engine::Templates::Load(path));
            ASSERT_NE(tracer, nullptr) << path;
            EXPECT_NE(tracer->GetComponent<BulletFlyEffect>(), nullptr) << path;
        }
        // An empty path means this weapon has no bullet camera, which is allowed; the count after
        // the loop decides how many may lack one.
        if (gun->_weaponEffect._BulletEffctAniamtion.empty()) continue;
        ++cameras;
        auto* rig = engine::Instantiate(engine::Templates::Load(gun->_weaponEffect._BulletEffctAniamtion));
        ASSERT_NE(rig, nullptr);
        auto* camera = rig->GetComponent<BulletFlyEffect_CameraMovePhase>();
        ASSERT_NE(camera, nullptr);
        // All five close-up clips must be set on the instance, and the check after them wants
        // every object reference and the animator as well.
        for (const auto& clip : {camera->Closeup_01, camera->Closeup_02, camera->Closeup_03, camera->Closeup_04,
                                 camera->Closeup_05})
            EXPECT_NE(clip, nullptr);
        EXPECT_TRUE(camera->Effect && camera->ExplodeEffect && camera->BulletGameObj && camera->BulletLuGameObj &&
                    camera->BulletDuGameObj && camera->_Animator);
    }
    // Exactly one of the two ids may name a rig: 0 would mean the rig checks never ran, 2 that
    // both weapons carry the camera.
    EXPECT_EQ(cameras, 1) << "the player's rifle carries the bullet camera";
    // The skins are loaded by fixed paths, one for each of three bullet folders, because no weapon
    // field read here names them.
    for (const char* skin : {"bullet/normal/Christmas", "bullet/ludan/Christmas", "bullet/dutoudan/Christmas"})
        EXPECT_NE(engine::Resources::Load<engine::Texture>(skin), nullptr) << skin;
    // The time scale belongs to the engine and not to the rig, so it is put back by hand.
    engine::Time::setTimeScale(1);  // the rig stopped the world when it woke
}

}  // namespace
