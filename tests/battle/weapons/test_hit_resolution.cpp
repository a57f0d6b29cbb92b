// Special bullets: one armour-piercing cast damages a pawn once however many of its zones it
// crosses, and a bursting bullet that strikes a wall damages each enemy beside it once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

namespace {

using namespace weapontest;

// Fires single shots at walls and at pawns made of collider zones, then reads the hits each pawn
// recorded. Loaded prepares a gun with 30 damage, a chosen special bullet and a fixed ray from the
// origin along z, so the expected damage is 30 times the bullet's factor. StartFire asks for the
// shot and the following engine frame resolves it, so hits are read after that frame.
class HitResolutionTest : public WeaponTest {
protected:
    static void Wall(engine::Vector3 at, engine::Vector3 size) {
        auto* wall = engine::SceneObject::Create("Wall");
        wall->setLayer(10);
        wall->transform().setPosition(at);
        wall->AddComponent<engine::BoxCollider>()->size = size;
    }
    static TestGun<>* Loaded(Pawn* owner, WeaponBulletType bullet) {
        auto* gun = MakeGun(owner, 1001);
        gun->_WeaponBulletType = bullet;
        gun->_damage = 30;
        gun->SetFireRate(0);
        gun->Aim({0, 0, 0}, {0, 0, 1});
        return gun;
    }
};

TEST_F(HitResolutionTest, AShotOfTheM24ThroughTheScreenCentreHitsTheHead) {
    engine::Trace::Capture(true);
    auto* rig = engine::SceneObject::Create("BattleCamera");
    // The camera stands at the height of the head's centre. A level ray passes 0.5 above the
    // chest's centre, outside its radius of 0.3, so the head is the one zone it can meet.
    rig->transform().setPosition({0, 1.6f, 0});
    rig->AddComponent<engine::Camera>();
    auto* camera = rig->AddComponent<PVECameraController>();
    auto shooter = MakeShooter();
    ProbePawn* target = MakeTarget("Enemy", {0, 0, 40},
                                   {{"Head", Wexlo::BodyType::Head, {0, 1.6f, 0}, 0.15f},
                                    {"Chest", Wexlo::BodyType::Chest, {0, 1.1f, 0}, 0.3f}});
    auto* gun = MakeGun<HWeaponBase>(shooter.pawn, 1001);  // the player's aimer: the screen centre
    gun->SetFireRate(0);
    gun->StartFire();
    engine::Engine::Frame();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].part, "Head");
    EXPECT_EQ(target->hits[0].zone, Wexlo::BodyType::Head);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 20);
    // One round gone from a magazine of five.
    EXPECT_EQ(gun->CurrAmmo(), 4);
    // The hit point is where the ray enters the head's sphere, at 39.85, not the sphere's centre
    // at 40.
    EXPECT_NEAR(gun->HitPoint().z, 40 - 0.15f, 1e-3f);
    EXPECT_LT(camera->WeaponPunchAngle().x, 0) << "the shot kicks the view up";
    const auto& lines = engine::Trace::Captured();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("battle") != std::string::npos && l.find("shot M24 zone=head damage=20 on Enemy") != std::string::npos;
    }));
}

TEST_F(HitResolutionTest, OneArmourPiercingCastDamagesAPawnOnceAndCollectsEveryZonesEnergy) {
    auto shooter = MakeShooter();
    Wall({0, 0, 5}, {4, 4, 0.2f});  // the cast goes through it
    Victim* brain = nullptr;
    // Both zones lie on the ray, which enters Chest at z 9.7 and Back at 10.2, so a cast that
    // damaged per zone would record two hits.
    ProbePawn* target = MakeTarget("Armoured", {0, 0, 10},
                                   {{"Chest", Wexlo::BodyType::Chest, {0, 0, 0}, 0.3f},
                                    {"Back", Wexlo::BodyType::Limb, {0, 0, 0.5f}, 0.3f}},
                                   &brain);
    auto* gun = Loaded(shooter.pawn, WeaponBulletType::ArmorPiercing);
    gun->armorpiercingDamge = 2;
    gun->StartFire();
    engine::Engine::Frame();
    ASSERT_EQ(target->hits.size(), 1u);
    // 30 x 2, dealt once and credited to the nearer zone.
    EXPECT_FLOAT_EQ(target->hits[0].damage, 60);
    EXPECT_EQ(target->hits[0].part, "Chest");
    // Energy is collected per zone, unlike damage: two entries for one hit.
    EXPECT_EQ(brain->energies.size(), 2u);
    EXPECT_EQ(gun->finalpawn.get(), target);
    EXPECT_EQ(gun->CurrAmmo(), 5);  // a special bullet without a skill leaves the magazine
    EXPECT_EQ(gun->_WeaponBulletType, WeaponBulletType::None) << "and is spent after one shot";
}

TEST_F(HitResolutionTest, ABurstingBulletOnAWallDamagesEachEnemyBesideItOnce) {
    auto shooter = MakeShooter();
    Wall({0, 0, 10}, {4, 4, 0.2f});
    // The part named Chest is typed as Limb on purpose: a recorded zone of Chest can then come
    // from the burst alone and not from the collider.
    const std::vector<Zone> body = {{"Chest", Wexlo::BodyType::Limb, {0, 0, 0}, 0.3f},
                                    {"Head", Wexlo::BodyType::Head, {0, 0.6f, 0}, 0.2f}};
    // The ray passes between the two pawns and meets the wall's face at z 9.9. Their chest centres
    // are about 1.08 from that point and their heads about 1.23, so both zones lie inside the
    // radius of 2 and each pawn could be found twice. Far, 6 to the side, is out of reach.
    ProbePawn* left = MakeTarget("Left", {-1, 0, 9.5f}, body);
    ProbePawn* right = MakeTarget("Right", {1, 0, 9.5f}, body);
    ProbePawn* far = MakeTarget("Far", {6, 0, 9.5f}, body);
    auto* gun = Loaded(shooter.pawn, WeaponBulletType::ArmorBursting);
    gun->armorburstingradius = 2;
    gun->armorburstingDamge = 1.5f;
    gun->StartFire();
    engine::Engine::Frame();
    for (ProbePawn* p : {left, right}) {
        ASSERT_EQ(p->hits.size(), 1u) << p->gameObject()->name();
        // 30 x 1.5; a second zone counted would show as a second hit.
        EXPECT_FLOAT_EQ(p->hits[0].damage, 45);
        EXPECT_EQ(p->hits[0].part, "Chest");  // the zone met first
        EXPECT_EQ(p->hits[0].zone, Wexlo::BodyType::Chest);  // the burst makes it a chest wound
    }
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(gun->CurrAmmo(), 5);
}

// A collider touching the weapon's trigger strikes the collider the last ray hit, always critically.
TEST_F(HitResolutionTest, AContactOnTheWeaponsTriggerStrikesTheLastRayHitCritically) {
    auto shooter = MakeShooter();
    ProbePawn* target = MakeTarget("Enemy", {0, 0, 5}, {{"Chest", Wexlo::BodyType::Chest, {0, 0, 0}, 0.3f}});
    auto* gun = MakeGun<TestGun<HWeapon>>(shooter.pawn, 1001);  // the plain weapon keeps its ray's collider
    gun->_damage = 30;
    gun->SetFireRate(0);
    gun->Aim({0, 0, 0}, {0, 0, 1});
    gun->StartFire();
    engine::Engine::Frame();
    ASSERT_EQ(target->hits.size(), 1u);
    // Ends the firing, so the second hit can come from the contact alone.
    gun->StopFire(false);
    // This collider belongs to no pawn. The hit still lands on the enemy's chest, because the
    // contact merely triggers the strike and the stored ray hit names its target.
    auto* touch = engine::SceneObject::Create("Touch")->AddComponent<engine::SphereCollider>();
    gun->OnTriggerEnter(touch);
    ASSERT_EQ(target->hits.size(), 2u);
    EXPECT_EQ(target->hits[1].part, "Chest");
    EXPECT_TRUE(target->hits[1].crit);
    // The expected value asks the gun for its critical chest factor, multiplies it by the 30
    // damage and drops the fraction, as whole points are dealt.
    EXPECT_FLOAT_EQ(target->hits[1].damage, std::trunc(gun->GetHurtInfo(0, Wexlo::BodyType::Chest, true) * 30));
}

}  // namespace
