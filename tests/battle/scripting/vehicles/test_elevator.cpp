// Elevators: riders in the riding state, everyone inside killed before the fall, the fall's
// growing speed, landing at once near the drop point or after the longest fall, and a wave-listed
// elevator reported dead.
#include "VehicleFixture.h"

#include <algorithm>

#include "battle/scripting/vehicles/Elevator.h"
#include "battle/scripting/vehicles/ElevatorController.h"
#include "battle/scripting/vehicles/ElevatorMoveAgent.h"
#include "battle/stage/TaskLevel.h"

namespace {

using vehicletest::VehicleTest;
using Lift = vehicletest::Built<Elevator, ElevatorController, ElevatorMoveAgent>;

// Each lift is set up from row 92, so it has 100 hit points and a single hit of 500 brings it
// down.
class ElevatorTest : public VehicleTest {
protected:
    // Builds a lift at the given height with its own drop point. All its seats go on the right
    // side, and with the default of 0 seats it carries nobody.
    Lift MakeLift(float height, float dropHeight, int seats = 0) {
        auto l = Make<Elevator, ElevatorController, ElevatorMoveAgent>("Lift", [&](engine::SceneObject* o) {
            for (int i = 0; i < seats; ++i) engine::SceneObject::Create("Seat" + std::to_string(i), o);
        });
        // Make's callback sees only the object, so the seats are found again by name once the
        // agent has been returned.
        for (int i = 0; i < seats; ++i)
            l.agent->RightSeats.push_back({l.obj->transform().Find("Seat" + std::to_string(i))->gameObject(), nullptr});
        l.obj->transform().setPosition({0, height, 0});
        auto* drop = engine::SceneObject::Create("Drop");
        drop->transform().setPosition({0, dropHeight, 0});
        l.pawn->dropPoint = drop->AddComponent<WayPoint>();
        // Far longer than the falls the tests watch, so the time limit ends a fall only where a
        // test lowers it.
        l.pawn->maxDropTime = 100;
        Init(l, 92);
        return l;
    }
};

TEST_F(ElevatorTest, ShotDownItKillsItsRidersThenFallsFasterAndFaster) {
    // Replaces the fixture's 0.1 s step, so that 60 frames make one second.
    engine::Time::setFrameStep(1.0f / 60);
    auto l = MakeLift(50, 0, 3);
    std::vector<battletest::Character<>> riders;
    for (int i = 0; i < 3; ++i) {
        riders.push_back(MakeCharacter("R" + std::to_string(i), Wexlo::GROUP_ID::Enemy));
        riders.back().pawn->InitWithData(Record(100));
        l.agent->LoadPassenger(riders.back().pawn);
        EXPECT_EQ(riders.back().agent->StateMech().CurrentState(), AI_STATE::Riding);
    }
    // No frame runs between this hit and the checks below, so the riders' deaths and the start of
    // the fall must happen inside the call.
    l.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    for (auto& r : riders) EXPECT_EQ(r.agent->Count("die"), 1);
    EXPECT_TRUE(l.pawn->IsFalling());
    float y = l.obj->transform().position().y;
    engine::Engine::Frame();
    // 0.02 in a sixtieth of a second is a starting speed of 1.2 units a second.
    EXPECT_NEAR(y - l.obj->transform().position().y, 0.02f, 1e-5f);
    // With the frame above this makes 60, so the next one measured is the 61st: 0.0542 in a frame
    // is about 3.25 units a second.
    engine::Engine::RunFrames(59);
    y = l.obj->transform().position().y;
    engine::Engine::Frame();
    EXPECT_NEAR(y - l.obj->transform().position().y, 0.0542f, 0.001f);
}

TEST_F(ElevatorTest, LandsAtOnceCloseAboveTheDropPointOrAfterTheLongestFall) {
    // Each case leaves one way to land. The first starts 0.05 above its point with a limit of 100
    // s, the second 50 up with a limit of 0.5 s, too short to reach the ground.
    struct Case {
        float height, dropHeight, maxDropTime, landedBy;
    } cases[] = {{5.05f, 5, 100, 0.1f}, {50, 0, 0.5f, 0.7f}};
    for (const auto& c : cases) {
        auto l = MakeLift(c.height, c.dropHeight);
        l.pawn->maxDropTime = c.maxDropTime;
        // The reference turns empty when the object is destroyed, which a plain pointer could not
        // show.
        engine::Ref<engine::SceneObject> obj(l.obj);
        l.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
        Run(c.landedBy);
        EXPECT_FALSE(l.pawn->IsFalling()) << c.height;
        Run(4);
        EXPECT_FALSE(obj);  // removed 4 s after landing
    }
}

TEST_F(ElevatorTest, AListedElevatorLeavesTheListAndReportsItsDeath) {
    auto* level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    SpawnWaveConfig wave;
    level->_waves.push_back(wave);
    auto l = MakeLift(1, 0);
    // The wave keeps its enemies under their instance id, so the elevator is entered with its own.
    level->_waves[0].AddEnemy(l.obj->GetInstanceID(), l.obj);
    l.pawn->JoinAlivedPawns();
    l.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_EQ(level->_waves[0].GetAlivedBotsCount(), 0);
    const auto& alive = Pawn::AlivedPawns();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), engine::Ref<Pawn>(l.pawn)), 0);
}

}  // namespace
