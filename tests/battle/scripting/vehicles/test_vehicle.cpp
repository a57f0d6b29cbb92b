// The vehicle agent: its side from its name, seats by side, the passenger count, pop-ups and the
// machine gun's fire as it comes on target.
#include "VehicleFixture.h"

#include "battle/scripting/vehicles/MachineGunController.h"
#include "battle/scripting/vehicles/VehiclePart.h"
#include "engine/core/Math.h"

namespace {

using vehicletest::NotingVehicle;
using vehicletest::VehicleTest;

class VehicleAgentTest : public VehicleTest {
protected:
    // Seats as child objects: `left` on the left, `right` on the right.
    static void Seats(Vehicle* v, int left, int right) {
        for (int i = 0; i < left + right; ++i) {
            auto* seat = engine::SceneObject::Create("Seat" + std::to_string(i), v->gameObject());
            (i < left ? v->LeftSeats : v->RightSeats).push_back({seat, nullptr});
        }
    }
};

TEST_F(VehicleAgentTest, ThePoliceCarIsFriendlyWhereverItsNameSaysSo) {
    struct Case {
        const char* name;
        Wexlo::GROUP_ID side;
    } cases[] = {{"police_car", Wexlo::GROUP_ID::FriendlyForces},
                 {"xpolice_car2", Wexlo::GROUP_ID::FriendlyForces},
                 {"police car", Wexlo::GROUP_ID::Enemy},
                 {"Truck_01(Clone)", Wexlo::GROUP_ID::Enemy}};
    for (const auto& c : cases) EXPECT_EQ(Make(c.name).agent->_groupId, c.side) << c.name;
}

TEST_F(VehicleAgentTest, SeatsFillTheirSideAndTheLargerSideCounts) {
    auto v = Make("Truck");
    Seats(v.agent, 3, 2);
    EXPECT_EQ(v.agent->MaxPassengerCount(), 3);
    std::vector<ActionController*> units;
    for (int i = 0; i < 4; ++i) units.push_back(MakeCharacter("U" + std::to_string(i), Wexlo::GROUP_ID::Enemy).pawn);
    v.agent->SeatSide = SeatType::AUTO;  // the right side, as RIGHT
    for (auto* u : units) v.agent->LoadPassenger(u);
    EXPECT_EQ(v.agent->RightSeats[0].passenger.get(), units[0]);
    EXPECT_EQ(v.agent->RightSeats[1].passenger.get(), units[1]);
    for (auto& s : v.agent->LeftSeats) EXPECT_FALSE(s.passenger);  // the full side turned the rest away
    v.agent->SeatSide = SeatType::LEFT;
    v.agent->LoadPassenger(units[2]);
    EXPECT_EQ(v.agent->LeftSeats[0].passenger.get(), units[2]);
}

TEST_F(VehicleAgentTest, APopupLetsEveryoneOutAndEmptiesEverySeat) {
    auto v = Make<Truck>("Truck");
    Seats(v.agent, 2, 2);
    auto a = MakeCharacter("A", Wexlo::GROUP_ID::Enemy);
    auto b = MakeCharacter("B", Wexlo::GROUP_ID::Enemy);
    v.agent->SeatSide = SeatType::LEFT;
    v.agent->LoadPassenger(a.pawn);
    v.agent->SeatSide = SeatType::RIGHT;
    v.agent->LoadPassenger(b.pawn);
    v.pawn->PopupPassengers();  // through the pawn, 0.1 s later
    EXPECT_TRUE(v.agent->LeftSeats[0].passenger);
    Run(0.1f);
    for (auto* side : {&v.agent->LeftSeats, &v.agent->RightSeats})
        for (auto& s : *side) EXPECT_FALSE(s.passenger);
    EXPECT_EQ(a.agent->Count("born"), 0);  // the take-off goes to the agent, which the noting brain ignores
}

TEST_F(VehicleAgentTest, TheMachineGunFiresHalfASecondAfterComingOnTarget) {
    auto player = MakeCharacter("Player", Wexlo::GROUP_ID::LocalPlayer);
    Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    player.obj->transform().setPosition({0, 0, 10});
    auto v = Make<NotingVehicle<>>("Truck", [](engine::SceneObject* o) {
        auto* mount = engine::SceneObject::Create("Gun", o);
        mount->transform().setRotation(engine::LookRotation({1, 0, 0}));
        mount->AddComponent<VehicleMachineGun>()->rotateSpeed = 100;  // turns in one step
    });
    Init(v, 92);
    auto* gun = v.obj->GetComponentInChildren<VehicleMachineGun>();
    v.agent->parts = {gun};
    engine::Engine::Frame();  // the first-enable steps
    EXPECT_FALSE(gun->NeedAim());
    v.agent->SelectTarget(0);
    EXPECT_TRUE(gun->NeedAim());
    EXPECT_TRUE(gun->OnAim());
    Run(0.1f);  // the turn
    Run(0.4f);
    EXPECT_EQ(v.agent->starts, 0);
    Run(0.2f);
    EXPECT_EQ(v.agent->starts, 1);
    Run(1);
    EXPECT_EQ(v.agent->starts, 1);
    // The target moves off: fire stops while the gun turns.
    player.obj->transform().setPosition({10, 0, 0});
    Run(0.1f);
    EXPECT_EQ(v.agent->stops, 1);
    EXPECT_TRUE(gun->OnAim());
}

TEST_F(VehicleAgentTest, TheGunMountsYawFeedsTheAimOffset) {
    EXPECT_FLOAT_EQ(MachineGunController::OffsetOfYaw(300), 1);
    EXPECT_FLOAT_EQ(MachineGunController::OffsetOfYaw(30), -0.5f);
    MachineGunController::RotateGun({1, 0, 0});  // no mount: nothing happens
}

}  // namespace
