// The chase stage on the first level: the truck drives to its ride point and parks there hidden,
// waiting for the chase-stage player, who still holds his rifle and is not yet chasing. Once the
// two guards are shot he runs his cover's route to the ride, boards, and the truck drives on; its
// gun shoots the pursuers down and the stage is won with the ride still alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "battle/actors/player/AIPlayerChase.h"
#include "battle/stage/StageFixture.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace {

class ChaseStageTest : public stagetest::StageTest {
protected:
    int stageId() const override { return 100105; }
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
    }
    static AIPlayerChase* Player() {
        ActionController* body = Wexlo::ActorManager::Instance().LocalPlayer();
        return body ? dynamic_cast<AIPlayerChase*>(body->AIAgent()) : nullptr;
    }
    static ActionController* LivingGuard() {
        for (const auto& p : Pawn::AlivedPawns())
            if (auto* ac = dynamic_cast<ActionController*>(p.get());
                ac && ac->IsAlived() && ac->AIAgent() && !ac->AIAgent()->IsPlayer())
                return ac;
        return nullptr;
    }
    // The view turned onto the guard's chest, as a drag would, and the trigger pulled.
    static void ShootAt(AIPlayerChase* player, ActionController* guard) {
        PVECameraController* camera = PVECameraController::Instance();
        const engine::Vector3 from = camera->Core()->transform().position();
        engine::Transform* chest = guard->Chest();
        const engine::Vector3 way =
            (chest ? chest->position() : guard->transform().position() + engine::Vector3(0, 1, 0)) - from;
        const auto yawOf = [](engine::Vector3 v) { return glm::degrees(std::atan2(v.x, v.z)); };
        const auto pitchOf = [](engine::Vector3 v) {
            return glm::degrees(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)));
        };
        // On the ride the view sits off its pivot and turns with the seat: each frame's drag corrects
        // by what the last one missed, as a thumb would.
        static float yawFix, pitchFix;
        if (!player->IsChasing()) yawFix = pitchFix = 0;
        else {
            const engine::Vector3 looks = camera->Core()->transform().forward();
            yawFix += 0.5f * (yawOf(way) - yawOf(looks));
            pitchFix += 0.5f * (pitchOf(way) - pitchOf(looks));
        }
        const float yaw = yawOf(way) + yawFix, pitch = pitchOf(way) + pitchFix;
        camera->SetBaseCameraRotation(yaw, pitch);
        camera->PreUpdateStandedPlayer(yaw, pitch);
        player->StartFire();
    }
    static float TimeOf(const std::string& text) {
        for (const auto& l : engine::Trace::Captured())
            if (l.find(text) != std::string::npos) return std::stof(l);
        return -1;
    }
};

TEST_F(ChaseStageTest, TheTruckParksHiddenAtItsRidePointForTheChasePlayer) {
    LoadStage("Level_1_1");
    stagetest::CloseObjectivesPage();
    AIPlayerChase* player = Player();
    ASSERT_NE(player, nullptr);
    Frames(4);
    EXPECT_TRUE(Traced("vehicle police_car_Truck_01(Clone) parks for the ride at Park"));
    engine::SceneObject* truck = engine::SceneObject::FindIncludingInactive("police_car_Truck_01(Clone)");
    ASSERT_NE(truck, nullptr);
    EXPECT_FALSE(truck->activeSelf());
    EXPECT_FALSE(player->IsChasing());
    ASSERT_NE(player->_weaponManager->MasterWeapon(), nullptr);
}

// This fixture has no battle screen, so no objectives page holds the first wave: the guards come at
// once. Their rifles outgun the sample role (no weapon power), so the player is kept from harm.
TEST_F(ChaseStageTest, ThePlayerShootsTheGuardsRidesOffAndWinsByShootingThePursuersFromTheTruck) {
    engine::Time::setFrameStep(0.25f);
    LoadStage("Level_1_1");
    AIPlayerChase* player = Player();
    ASSERT_NE(player, nullptr);
    player->god = true;
    HWeapon* rifle = player->_weaponManager->MasterWeapon();
    ASSERT_NE(rifle, nullptr);
    rifle->_damage = 1000;
    for (int frame = 0; frame < 4 * 30 && !player->IsChasing(); ++frame) {
        if (ActionController* guard = LivingGuard(); guard && !Traced("wave all dead")) ShootAt(player, guard);
        engine::Engine::Frame();
    }
    ASSERT_TRUE(player->IsChasing()) << "the run to the ride never boarded";
    // In order: the truck parks, the first wave falls, its event sends the player running and calls
    // the pursuers, and the ride point of his route boards him.
    const float parked = TimeOf("parks for the ride at Park");
    const float cleared = TimeOf("wave all dead, event 1");
    const float run = TimeOf("run to the ride");
    const float pursuers = TimeOf("wave 2 started");
    const float boarded = TimeOf("escape begins");
    EXPECT_GE(parked, 0);
    EXPECT_GT(cleared, parked);
    EXPECT_EQ(run, cleared);
    EXPECT_GE(pursuers, run);
    EXPECT_GT(boarded, run);

    // The ride swapped the rifle for the truck's gun, and the truck shows again and drives on from
    // the ride point.
    engine::SceneObject* truck = engine::SceneObject::Find("police_car_Truck_01(Clone)");
    ASSERT_NE(truck, nullptr);
    engine::Ref<HWeapon> gun = player->_weaponManager->MasterWeapon();
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->transform().parent(), truck->transform().Find("Bone01")) << "mounted on the truck";
    EXPECT_EQ(player->_weaponManager->CurrentWeapon(), gun.get());
    gun->_damage = 1000;  // as the rifle: the sample role's record has no power
    const float atPark = truck->transform().position().x;
    Frames(1);
    EXPECT_LT(truck->transform().position().x, atPark) << "heading for the route's far end";

    // A hit on the ride does not end the escape.
    player->StateMech().SetNextState(AI_STATE::Hit, false);
    Frames(0.5f);
    EXPECT_TRUE(player->IsChasing());
    EXPECT_NE(LivingGuard(), nullptr) << "the pursuers are on the field";

    // Fought from the truck with the fire controls, the pursuers fall to its gun.
    for (int frame = 0; frame < 60 * 4 && LivingGuard(); ++frame) {
        if (ActionController* pursuer = LivingGuard()) ShootAt(player, pursuer);
        engine::Engine::Frame();
    }
    EXPECT_EQ(LivingGuard(), nullptr);
    EXPECT_GT(TimeOf("kill Soldier_01(Clone) combo 4"), boarded) << "the last kills came from the ride";
    EXPECT_TRUE(player->IsChasing());

    // The ride is on the player's side and still alive under him: with the pursuers down the
    // kill-all objective completes and the stage is won.
    ASSERT_TRUE(truck->activeSelf());
    VehicleController* ride = truck->GetComponent<VehicleController>();
    EXPECT_TRUE(std::any_of(Pawn::AlivedPawns().begin(), Pawn::AlivedPawns().end(),
                            [&](const auto& p) { return p.get() == ride; }));
    ASSERT_TRUE(ride && ride->AIAgent());
    EXPECT_EQ(ride->AIAgent()->_groupId, Wexlo::GROUP_ID::FriendlyForces);
    for (int frame = 0; frame < 4 * 10 && !Traced("Battle_Win_Event true"); ++frame) engine::Engine::Frame();
    EXPECT_TRUE(Traced("Battle_Win_Event true"));
    EXPECT_FALSE(Traced("Battle_Win_Event false"));
}

}  // namespace
