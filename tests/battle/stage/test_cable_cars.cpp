// Cable cars: the spawner's cars shuttling on their routes with riders on their rider point, the
// final kill stopping them, and the scene driver's ride vehicle that carries the player.
#include <fstream>

#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/objects/SceneComponents.h"
#include "battle/stage/GameRoutine.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using stagetest::StageTest;

// The tests build SceneVehicle records by hand, give them to a TaskLevel and let StartSpawnVehicle
// create the cars. The spawner fills each record in place with its car and tweener and indexes it
// by ID, and the tests read positions back from the car's transform as frames run. Riders come
// through TaskLevel::Spawn, which ties a unit to a car by VehicleID. The last test leaves this
// path: it patches a stored scene so that GameRoutine owns the vehicle, and loads it in place of
// the fixture's level.
class CableCarTest : public StageTest {
protected:
    // Row 95 is the unit the rider test spawns by _dbId; its path 'Rider' has to match the
    // ai/Rider template registered in SetUp.
    std::string extraConfig() const override {
        return "INSERT INTO BotBase (id, iLevel, szPrefabPath, iAttrType) VALUES (95, 0, 'Rider', 1);";
    }
    void SetUp() override {
        StageTest::SetUp();
        // The template needs a NavMeshAgent because the rider test checks that boarding a car
        // switches it off.
        engine::Templates::Register(
            "ai/Rider", {{"name", "Rider"}, {"components", {{{"type", "NavMeshAgent"}}, {{"type", "ActionController"}}}}});
        auto* obj = engine::SceneObject::Create("Player");
        Wexlo::ActorManager::Instance().RegisterActor(obj->AddComponent<ActionController>(),
                                                      Wexlo::GROUP_ID::LocalPlayer);
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    }
    static engine::SceneObject* At(const std::string& name, engine::Vector3 p) {
        auto* obj = engine::SceneObject::Create(name);
        obj->transform().setPosition(p);
        return obj;
    }
    // A car created at x 0 that shuttles to x 20 and back, one pass in `seconds`.
    SceneVehicle Car(int id, float seconds) {
        // moveSpeed holds the seconds of one pass, not a rate: with 20 the car covers its 20 units
        // at 1 unit per second, with 10 at 2.
        SceneVehicle car;
        car.ID = id;
        car.moveSpeed = seconds;
        car.CreatePosition = At("Create", {0, 5, 0});
        car.Route = {At("R1", {10, 5, 0}), At("R2", {20, 5, 0})};
        return car;
    }
    TaskLevel* level = nullptr;
};

TEST_F(CableCarTest, ACarTakesItsMoveSpeedForEachPassThenReturnsAlongItsRoute) {
    // Half a second is exact in binary, so adding it up in now never drifts from the case times.
    engine::Time::setFrameStep(0.5f);
    level->vehicles = {Car(7, 20)};
    level->StartSpawnVehicle();
    ASSERT_EQ(level->sceneVehicles.count(7), 1u);
    SceneVehicle& car = level->vehicles[0];
    ASSERT_NE(car.sceneVehicleMono, nullptr);
    ASSERT_NE(car.tweener, nullptr);
    const engine::Transform& t = car.sceneVehicleMono->transform();
    struct Case {
        float at;  // seconds since the start
        float x;
    };
    float now = 0;
    // At 1 unit per second the car is at 10 after 10 s and at 20 after 20 s, then comes back
    // through 10 to 0 at 40 s and sets out again. The tolerance of 0.2 is less than the half unit
    // of one frame, so a slip of a single frame fails.
    for (const Case& c : {Case{10, 10}, Case{20, 20}, Case{30, 10}, Case{40, 0}, Case{50, 10}}) {
        // The clock carries over from case to case, so the cases must stay in rising order; from
        // 10 to 20 s only 20 more frames run.
        for (; now < c.at; now += 0.5f) engine::Engine::Frame();
        EXPECT_NEAR(t.position().x, c.x, 0.2f) << "at " << c.at;
        EXPECT_NEAR(t.position().y, 5, 1e-3f);
    }
    EXPECT_TRUE(Traced("cable car 7 shuttles 2 points in 20 s"));
}

TEST_F(CableCarTest, AMissingTemplateOrPositionSkipsTheCarAndTheFirstOfAnIdStays) {
    SceneVehicle noPosition = Car(3, 10);
    noPosition.CreatePosition = nullptr;
    level->vehicles = {Car(1, 10), Car(1, 30), noPosition};
    level->StartSpawnVehicle();
    ASSERT_EQ(level->sceneVehicles.size(), 1u);
    // The index holds the address of the record inside vehicles, so that list must not be
    // reassigned or grown while the index is in use.
    EXPECT_EQ(level->sceneVehicles[1], &level->vehicles[0]);
    EXPECT_NE(level->vehicles[1].sceneVehicleMono, nullptr) << "a second car of the id still runs";
    EXPECT_EQ(level->vehicles[2].sceneVehicleMono, nullptr);

    SceneVehicle lost = Car(5, 10);
    // The position is valid here, so only the kind can make Create return null, and no tweener may
    // be left behind.
    lost.VehicleType = static_cast<SceneVehicleType>(9);  // a kind without a template
    EXPECT_EQ(lost.Create(), nullptr);
    EXPECT_EQ(lost.tweener, nullptr);
}

TEST_F(CableCarTest, ARiderSitsOnTheRiderPointWithoutItsNavigationAndAnUnknownCarLeavesItOnItsPoint) {
    level->vehicles = {Car(7, 20)};
    level->StartSpawnVehicle();
    engine::SceneObject* spawnAt = At("Spawn", {3, 0, 4});
    engine::SceneObject* riderPoint = level->vehicles[0].sceneVehicleMono->aiPoint.get();
    ASSERT_NE(riderPoint, nullptr);
    // Both units use the same spawn point; car 7 exists and car 9 does not, so the id alone
    // decides where the unit ends up.
    for (int vehicleId : {7, 9}) {
        SCOPED_TRACE(vehicleId);
        SpawnItem item;
        item._spawnPoint = spawnAt;
        item._dbId = 95;
        item.VehicleID = vehicleId;
        engine::SceneObject* unit = level->Spawn(item);
        ASSERT_NE(unit, nullptr);
        if (vehicleId == 7) {
            EXPECT_EQ(unit->transform().parent(), &riderPoint->transform());
            EXPECT_LT(engine::SqrMagnitude(unit->transform().localPosition()), 1e-6f);
            auto* nav = unit->GetComponent<engine::NavMeshAgent>();
            ASSERT_NE(nav, nullptr);
            EXPECT_FALSE(nav->enabled());
            Frames(5);
            // World positions are compared after the car has moved, which shows that the parent
            // link carries the rider and not just its placement at spawn.
            EXPECT_LT(engine::SqrMagnitude(unit->transform().position() - riderPoint->transform().position()), 1e-4f)
                << "it rides along";
        } else {
            EXPECT_EQ(unit->transform().parent(), nullptr);
            EXPECT_LT(engine::SqrMagnitude(unit->transform().position() - engine::Vector3{3, 0, 4}), 1e-6f);
        }
    }
}

TEST_F(CableCarTest, TheFinalKillStopsTheCarsWhereTheyStand) {
    level->vehicles = {Car(7, 20)};
    level->StartSpawnVehicle();
    Frames(5);
    const engine::Transform& t = level->vehicles[0].sceneVehicleMono->transform();
    // Taken after the car has left its start, so a car put back to x 0 would fail as well as one
    // that drives on.
    const float x = t.position().x;
    auto* weapon = engine::SceneObject::Create("Gun")->AddComponent<HWeapon>();
    weapon->GenerateBulletFlyAnimationEffect(engine::Vector3{}, [] {});
    Frames(3);
    EXPECT_FLOAT_EQ(t.position().x, x);
}

TEST_F(CableCarTest, TheRideVehicleCarriesThePlayerOnItsPlayerPoint) {
    EXPECT_EQ(GameRoutine().LoadVehicle(), nullptr) << "no record, no vehicle";

    std::ifstream in(std::string(LONGSHOT_SOURCE_DIR) + "/content/scenes/Level_1_1.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    // Only the GameRoutine component gets the vehicle record; its names refer to the two child
    // objects added below.
    for (auto& c : scene["objects"][0]["components"])
        if (c["type"] == "GameRoutine")
            c["fields"]["vehicle"] = {{"moveSpeed", 20}, {"CreatePosition", "RideStart"}, {"Route", {"RideEnd"}}};
    scene["objects"][0]["children"].push_back({{"name", "RideStart"}, {"position", {0, 0, -10}}});
    scene["objects"][0]["children"].push_back({{"name", "RideEnd"}, {"position", {20, 0, -10}}});
    engine::SceneManager::Register("Level_Ride", scene);
    // The fixture's own level and registered player go first, so that LocalPlayer below is the one
    // the loaded scene brings.
    engine::SceneObject::Destroy(level->gameObject());
    Wexlo::ActorManager::Instance().Clear();
    LoadStage("Level_Ride");

    auto* routine = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
    ASSERT_NE(routine->vehicle.sceneVehicleMono, nullptr);
    engine::SceneObject* seat = routine->vehicle.sceneVehicleMono->PlayerPoint.get();
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().parent(), &seat->transform());
    Frames(10);
    EXPECT_NEAR(seat->transform().position().x, player->transform().position().x, 1e-3f);
    // Player and seat would also agree if neither moved; being past x 5 after starting at x 0
    // proves the ride.
    EXPECT_GT(player->transform().position().x, 5);
}

}  // namespace
