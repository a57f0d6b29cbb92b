// The shotgun: the pellets' spread by owner and divisor, and one kick per shot.
#include <gtest/gtest.h>

#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/guns/HWeapon_ShotGun.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"

namespace {

// Checks two properties of a shotgun blast against a scripted target: how wide the pellets
// scatter, and what a single trigger pull adds to the target's hits and to the camera. The probe
// opens protected parts of the gun so a test can set the kick numbers, pellet count and firing
// flag, then call the shot itself instead of waiting for the fire cycle. The kick data comes back
// by reference, so writes reach the gun.
class ProbeShotgun : public weapontest::TestGun<HWeapon_ShotGun> {
public:
    using HWeapon_ShotGun::TryToShotTheTarget;
    CrossAndKickInfo& Kick() { return _crossAndKickInfo; }
    void Pellets(int n) { _bullPerShot = n; }
    int ShotsFired() const { return _shotsFired; }
    void Firing() { _isFiring = true; }
};

class ShotgunTest : public weapontest::WeaponTest {};

TEST_F(ShotgunTest, TheSpreadIsTenOverTheDivisorOnlyForThePlayer) {
    // Both owners get the same gun record, so a differing spread can only come from the owner or
    // the divisor.
    auto shooter = MakeShooter();
    weapontest::ProbePawn* bot = MakeTarget("Bot", {5, 0, 0}, {});
    struct Case {
        bool player;
        int divisor;
        float spread;
    } cases[] = {{true, 0, 0.1475f}, {true, 40, 0.25f}, {false, 40, 0.1475f}};
    // Divisor 40 gives the player 10 / 40 = 0.25; a zero divisor, or a bot owner, leaves the gun's
    // own 0.1475.
    for (const Case& c : cases) {
        auto* gun = MakeGun<ProbeShotgun>(c.player ? static_cast<Pawn*>(shooter.pawn) : bot, 1004);
        gun->Kick().accu_divisor = c.divisor;
        EXPECT_FLOAT_EQ(gun->PelletSpread(), c.spread) << "player " << c.player << " divisor " << c.divisor;
    }
}

TEST_F(ShotgunTest, EightPelletsStrikeATargetOnceAndKickTheCameraOnceByTheShotCount) {
    auto* rig = engine::SceneObject::Create("BattleCamera");
    rig->AddComponent<engine::Camera>();
    auto* camera = rig->AddComponent<PVECameraController>();
    auto shooter = MakeShooter();
    weapontest::ProbePawn* target =
        MakeTarget("Enemy", {0, 0, 20}, {{"Chest", Wexlo::BodyType::Chest, {0, 0, 0}, 1.0f}});
    auto* gun = MakeGun<ProbeShotgun>(shooter.pawn, 1004);
    gun->Aim({0, 0, 0}, {0, 0, 1});  // no owned record: the pellets fly straight
    gun->Pellets(8);
    gun->Kick().up_base = 0.5f;
    gun->Kick().up_modifier = 0.25f;
    gun->Kick().up_max = 10;
    // Even a zero delay needs time to pass, because the gate refuses elapsed time equal to the
    // delay.
    gun->SetFireRate(0);
    engine::Engine::Frame();  // the fire clock moves past the last shot
    gun->Firing();
    // Zeroing the punch first makes the later reading this shot's kick alone: -(0.5 + 0.25 x 1) =
    // -0.75, well inside up_max.
    camera->WeaponPunchAngle({0, 0, 0});
    gun->TryToShotTheTarget();
    EXPECT_EQ(target->hits.size(), 1u) << "a target takes one hit per shot, however many pellets strike";
    EXPECT_EQ(gun->ShotsFired(), 1);
    EXPECT_FLOAT_EQ(camera->WeaponPunchAngle().x, -0.75f) << "one kick of up_base + up_modifier x 1";
}

}  // namespace
