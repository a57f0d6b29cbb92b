// The vehicle scripts on way points: stops that stay or resume every vehicle they stopped, route
// switches, pop-ups, the target choice, and the tank's shots.
#include "battle/scripting/vehicles/VehicleFixture.h"

#include "battle/actors/player/AIPlayerChase.h"
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Popup.h"
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Ride.h"
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_SelectEnemy.h"
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Stop.h"
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_TankShot.h"
#include "core/EventDispatcher.h"
#include "engine/core/Math.h"

namespace {

using vehicletest::VehicleTest;

class VehicleTriggerTest : public VehicleTest {
protected:
    // A vehicle standing still on a long route, as a mover at its point would be.
    vehicletest::Built<Vehicle, VehicleController> Driving(const std::string& name) {
        auto v = Make(name);
        Init(v, 92);
        v.mover->MovePath(MakeRoute(2, 100));
        v.mover->StartMove();
        return v;
    }
    engine::SceneObject* point = engine::SceneObject::Create("Stop");
};

TEST_F(VehicleTriggerTest, StopsStayPassOrResumeEachVehicleOnItsOwnTime) {
    struct Case {
        float stopDuration;
        bool isEventTrigger;
        bool pausedAt1, pausedAt5;
    } cases[] = {{0, false, true, true}, {4, false, true, false}, {4, true, false, false}};
    for (const auto& c : cases) {
        auto* stop = engine::SceneObject::Create("Stop")->AddComponent<WayPointTrigger_Vehicle_Stop>();
        stop->stopDuration = c.stopDuration;
        stop->isEventTrigger = c.isEventTrigger;
        auto v = Driving("Truck");
        stop->OnTrigger(nullptr, v.obj);
        Run(1);
        EXPECT_EQ(v.mover->IsPaused(), c.pausedAt1) << c.stopDuration << c.isEventTrigger;
        Run(4);
        EXPECT_EQ(v.mover->IsPaused(), c.pausedAt5) << c.stopDuration << c.isEventTrigger;
    }
}

TEST_F(VehicleTriggerTest, TwoVehiclesStoppedInTurnBothDriveOn) {
    auto* popup = point->AddComponent<WayPointTrigger_Vehicle_Popup>();
    auto a = Driving("A");
    auto b = Driving("B");
    popup->OnTrigger(nullptr, a.obj);
    Run(1);
    popup->OnTrigger(nullptr, b.obj);
    Run(2.1f);
    EXPECT_FALSE(a.mover->IsPaused());
    EXPECT_TRUE(b.mover->IsPaused());
    Run(1);
    EXPECT_FALSE(b.mover->IsPaused());
}

TEST_F(VehicleTriggerTest, ASwitchWithoutARouteResumesOnTheOldOneAndAnEventSwitchDoesNothing) {
    auto* sw = point->AddComponent<WayPointTrigger_Vehicle_SwitchRoute>();
    sw->newRoute = engine::SceneObject::Create("NoRoute");
    auto v = Driving("Truck");
    Route* old = v.mover->MovePath();
    sw->OnTrigger(nullptr, v.obj);
    EXPECT_TRUE(v.mover->IsPaused());
    Run(4.1f);
    EXPECT_FALSE(v.mover->IsPaused());
    EXPECT_EQ(v.mover->MovePath(), old);

    sw->isEventTrigger = true;
    sw->OnTrigger(nullptr, v.obj);
    EXPECT_FALSE(v.mover->IsPaused());
}

// A ride parks the vehicle hidden until the boarding ("ResumeVehicle"), which takes the chase-stage
// player aboard, starts the escape and drives on.
TEST_F(VehicleTriggerTest, ARideParksUntilTheBoardingThenCarriesTheChasePlayerOff) {
    auto rider = MakeCharacter<AIPlayerChase>("Player", Wexlo::GROUP_ID::LocalPlayer);
    Wexlo::ActorManager::Instance().RegisterActor(rider.pawn, Wexlo::GROUP_ID::LocalPlayer);
    auto* ride = point->AddComponent<WayPointTrigger_Vehicle_Ride>();
    auto v = Driving("Truck");
    ride->OnTrigger(nullptr, v.obj);
    EXPECT_TRUE(v.mover->IsPaused());
    EXPECT_FALSE(v.obj->activeSelf());
    EXPECT_EQ(ride->_chasePlayer.get(), rider.agent);
    EXPECT_FALSE(rider.agent->IsChasing());
    EventDispatcher::SendEvent("ResumeVehicle");
    EXPECT_TRUE(v.obj->activeSelf());
    EXPECT_FALSE(v.mover->IsPaused());
    EXPECT_TRUE(rider.agent->IsChasing());
}

TEST_F(VehicleTriggerTest, SelectEnemyNeedsAVehiclePawn) {
    auto* select = point->AddComponent<WayPointTrigger_Vehicle_SelectEnemy>();
    auto* heliMover = engine::SceneObject::Create("HeliWithoutPawn");
    EXPECT_FALSE(select->OnTrigger(nullptr, heliMover));
    auto v = Driving("Truck");
    EXPECT_TRUE(select->OnTrigger(nullptr, v.obj));
    EXPECT_EQ(v.agent->Target(), nullptr);  // no vehicle weapon: the choice changes nothing
}

class TankShotTest : public VehicleTriggerTest {
protected:
    // A tank at the origin with a turret and gun looking down +z, and the player's "Soldier".
    void SetUp() override {
        VehicleTriggerTest::SetUp();
        soldier = MakeCharacter("Soldier", Wexlo::GROUP_ID::LocalPlayer);
        soldier.pawn->InitWithData(Record(1000));
        tank = Make("T64(Clone)", [](engine::SceneObject* o) {
            auto* up = engine::SceneObject::Create("Turret", o);
            engine::SceneObject::Create("Gun", up);
        });
        tank.pawn->Tank_up = tank.obj->transform().Find("Turret")->gameObject();
        tank.pawn->Tank_gun = tank.obj->transform().Find("Turret/Gun")->gameObject();
        Init(tank, 92);
        shot = point->AddComponent<WayPointTrigger_Vehicle_TankShot>();
        shot->TargetIsPlayer = true;
    }
    battletest::Character<> soldier;
    vehicletest::Built<Vehicle, VehicleController> tank;
    WayPointTrigger_Vehicle_TankShot* shot = nullptr;
};

TEST_F(TankShotTest, APlayerAheadIsShotOnceAfterTheGunsCappedTurn) {
    engine::Time::setFrameStep(0.05f);
    soldier.obj->transform().setPosition({0, 30, 30});  // ahead and 45 degrees up
    shot->OnTrigger(nullptr, tank.obj);
    engine::Engine::Frame();  // the turret faces the player already: done in its first frame
    EXPECT_TRUE(shot->IsAiming());
    // The gun's 45 degrees are taken as 35: 35/80 s, not 45/80 s.
    engine::Engine::RunFrames(8);
    EXPECT_TRUE(shot->IsAiming());
    engine::Engine::Frame();
    EXPECT_FALSE(shot->IsAiming());
    EXPECT_EQ(soldier.pawn->HitPoint().Value(), 900);
    EXPECT_NEAR(WayPointTrigger_Vehicle_TankShot::AngleBetween(tank.pawn->Tank_gun->transform().rotation(),
                                                                engine::LookRotation({0, 1, 1})),
                0, 0.01f);
    engine::Engine::RunFrames(100);
    EXPECT_EQ(soldier.pawn->HitPoint().Value(), 900);  // one shot, and the tank stays
    EXPECT_TRUE(tank.mover->IsPaused());
}

}  // namespace
