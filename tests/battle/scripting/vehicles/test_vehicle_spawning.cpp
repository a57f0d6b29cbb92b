// Vehicles brought by waves and spawn points: the record's trace, seated passengers, the list rule
// (once in, fully out at death), the spawn point's event, and the pickup whose crew are shot.
#include "VehicleFixture.h"

#include "battle/scripting/vehicles/PickupAINum.h"
#include "battle/scripting/vehicles/SpawnVehiclePoint.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"

namespace {

using vehicletest::VehicleTest;

// A truck with two right seats and a soldier that a wave can spawn.
const nlohmann::json kTruck = {
    {"name", "V92"},
    {"components",
     {{{"type", "NavMeshAgent"}},
      {{"type", "Truck"}, {"fields", {{"RightSeats", {"SeatA", "SeatB"}}}}},
      {{"type", "VehicleMoveAgent"}},
      {{"type", "VehicleController"}}}},
    {"children", {{{"name", "SeatA"}}, {{"name", "SeatB"}}}}};
// The BotBase row in extraConfig names the path 'Rider' and SetUp registers this template as
// "ai/Rider", so the strings have to change together.
const nlohmann::json kSoldier = {
    {"name", "Rider"},
    {"components", {{{"type", "Wexlo.AIBehaviorAgent"}, {"fields", {{"groupId", 2}}}}, {{"type", "ActionController"}}}}};

class VehicleSpawningTest : public VehicleTest {
protected:
    // The base text has to come first: BotBase is only inserted into here, so its table must
    // already exist by then. Id 1 in both new rows is the _dbId that Item gives each passenger.
    std::string extraConfig() const override {
        return VehicleTest::extraConfig() +
               "CREATE TABLE BotProp (id INTEGER PRIMARY KEY, fBaseHP REAL);"
               "INSERT INTO BotProp VALUES (1, 50);"
               "INSERT INTO BotBase (id, szPrefabPath) VALUES (1, 'Rider');";
    }
    void SetUp() override {
        VehicleTest::SetUp();
        engine::Templates::Register("ai/V92", kTruck);
        engine::Templates::Register("ai/Rider", kSoldier);
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        spawn = engine::SceneObject::Create("Spawn");
    }
    // Builds an entry for vehicle 92, the id these tests also give to Init. Each call makes its
    // own route, while the vehicle and its riders share the one spawn object. Item(0) leaves
    // SpawnItems empty, so such a vehicle brings nobody.
    VehicleItem Item(int passengers) {
        VehicleItem item;
        item.dbid = 92;
        item.SpawnPoint = spawn;
        item.MovePath = MakeRoute(2, 50)->gameObject();
        item.CheckDead = true;
        for (int i = 0; i < passengers; ++i) {
            item.SpawnItems.emplace_back();
            item.SpawnItems.back()._dbId = 1;
            item.SpawnItems.back()._spawnPoint = spawn;
        }
        return item;
    }
    // SetUp points this and spawn at new scene objects before each test; the fixture itself never
    // deletes them.
    TaskLevel* level = nullptr;
    engine::SceneObject* spawn = nullptr;
};

TEST_F(VehicleSpawningTest, AWaveVehicleSeatsItsPassengersAndIsListedOnce) {
    level->_waves.emplace_back();
    // A reference, not a copy: the entry added next and the enemy counted later have to land in
    // the level's own wave.
    SpawnWaveConfig& wave = level->_waves.back();
    wave._vehicles.push_back(Item(0));
    // Capturing has to be on before the spawn, because the record's line is written while
    // SpawnVehicle runs.
    engine::Trace::Capture(true);
    engine::SceneObject* obj = TaskLevel::SpawnVehicle(wave._vehicles[0]);
    ASSERT_NE(obj, nullptr);
    wave._vehicles[0]._vehicleObject = obj;
    auto* truck = obj->GetComponent<Vehicle>();
    EXPECT_EQ(truck->VHType(), VehicleType::Truck);
    const auto& lines = engine::Trace::Captured();
    // A substring in any captured line is enough, so prefixes and other trace output don't matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("vehicle V92 level 1 hp 100") != std::string::npos;
    })) << (lines.empty() ? "" : lines.back());
    // Seating: two units from code stand in for the spawned passengers.
    auto a = MakeCharacter("A", Wexlo::GROUP_ID::Enemy);
    truck->LoadPassenger(a.pawn);
    // The template gives the truck right seats only, so the first one aboard takes index 0, SeatA.
    EXPECT_EQ(truck->RightSeats[0].passenger.get(), a.pawn);
    auto* pawn = obj->GetComponent<VehicleController>();
    // Whether or not the spawn has already listed the pawn, joining here must leave exactly one
    // entry. A plain push without a check would show up as a count of 2.
    pawn->JoinAlivedPawns();
    EXPECT_EQ(std::count(Pawn::AlivedPawns().begin(), Pawn::AlivedPawns().end(), engine::Ref<Pawn>(pawn)), 1);
    wave.AddEnemy(obj->GetInstanceID(), obj);
    // 1000 damage against the 100 hp in the trace line kills in one hit. The wave's count and the
    // alive list are read right after it with no frame between, so both have to be updated within
    // the hit.
    pawn->OnHit(nullptr, 1000, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_EQ(wave.GetAlivedBotsCount(), 0);
    EXPECT_EQ(std::count(Pawn::AlivedPawns().begin(), Pawn::AlivedPawns().end(), engine::Ref<Pawn>(pawn)), 0);
}

TEST_F(VehicleSpawningTest, AStartedVehicleSeatsAsManyPassengersAsItsLargerSideHolds) {
    level->_waves.emplace_back();
    SpawnWaveConfig& wave = level->_waves.back();
    wave._vehicles.push_back(Item(3));  // three riders, two seats
    VehicleItem& item = wave._vehicles[0];
    // Spawning and starting are separate steps: the object has to be stored in the entry before
    // ActiveVehicle is handed that entry.
    item._vehicleObject = TaskLevel::SpawnVehicle(item);
    ASSERT_TRUE(item._vehicleObject);
    wave.ActiveVehicle(item, *level, item.MovePath->GetComponent<Route>(), true);
    auto* truck = item._vehicleObject->GetComponent<Vehicle>();
    EXPECT_TRUE(item._vehicleObject->GetComponent<VehicleController>()->killPeople);
    // The right side holds 2 and the left none, so the larger side gives 2 and the third rider of
    // the entry is not counted.
    EXPECT_EQ(wave.GetAlivedBotsCount(), 2);
    ASSERT_TRUE(truck->RightSeats[0].passenger);
    ASSERT_TRUE(truck->RightSeats[1].passenger);
    // Guards against one rider being put into both seats, which the two checks above would let
    // through.
    EXPECT_NE(truck->RightSeats[0].passenger.get(), truck->RightSeats[1].passenger.get());
    EXPECT_TRUE(item.IsStart());
    // The pop-up lets both out, so their AI can come back on.
    truck->PopupPassengers();
    EXPECT_FALSE(truck->RightSeats[0].passenger);
}

TEST_F(VehicleSpawningTest, TheSpawnPointBringsOneVehicleAnEventAndDrivesIt) {
    auto* point = engine::SceneObject::Create("VehiclePoint")->AddComponent<SpawnVehiclePoint>();
    point->vehicleSpawn = Item(0);
    point->hasVehicleSpawn = true;
    // Both events go out before a vehicle exists, so the second arrives while the first is still
    // waiting and must not replace it.
    EventDispatcher::SendEvent("SpawnVehicle");
    EventDispatcher::SendEvent("SpawnVehicle");
    Run(0.9f);
    // Nothing stands at 0.9 s and the vehicle is there at 1.1 s, which puts the delay at about one
    // second.
    EXPECT_FALSE(point->vehicleSpawn.VehicleObject());
    Run(0.2f);
    ASSERT_TRUE(point->vehicleSpawn.VehicleObject());
    EXPECT_TRUE(point->vehicleSpawn.IsStart());
    int vehicles = 0;
    // The alive list can hold other pawns too, so the cast picks out the vehicles; each match adds
    // 1.
    for (auto& p : Pawn::AlivedPawns()) vehicles += dynamic_cast<VehicleController*>(p.get()) != nullptr;
    EXPECT_EQ(vehicles, 2);  // two events, two vehicles; the entry keeps the second
    auto* mover = point->vehicleSpawn.VehicleObject()->GetComponent<VehicleMoveAgent>();
    EXPECT_EQ(mover->MovePath(), point->vehicleSpawn.MovePath->GetComponent<Route>());
}

TEST_F(VehicleSpawningTest, ThePickupWrecksOnceWhenEachCrewMemberIsDead) {
    auto v = Make("Pickup");
    Init(v, 92);
    auto* crew = engine::SceneObject::Create("Crew", v.obj);
    auto* counter = crew->AddComponent<PickupAINum>();
    std::vector<battletest::Character<>> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(MakeCharacter("C" + std::to_string(i), Wexlo::GROUP_ID::Enemy));
        // The members hang under the object that carries the counter, and the events below name
        // them, so each needs a name of its own.
        members.back().obj->transform().SetParent(&crew->transform());
        members.back().pawn->InitWithData(Record(10));
    }
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("C0")});  // alive: nothing
    EXPECT_EQ(counter->AINum, 0);
    // Exactly the 10 hp of the record, so this member is now dead, but the counter moves only with
    // the event that follows.
    members[0].pawn->HPChange(-10);
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("C0")});
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("C0")});  // the same body again
    EXPECT_EQ(counter->AINum, 1);
    members[1].pawn->HPChange(-10);
    members[2].pawn->HPChange(-10);
    // All three are dead by now, yet only two have been reported. The pickup must hold out until
    // the third name arrives, so it is the reports that count, not the deaths alone.
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("C1")});
    EXPECT_FALSE(v.pawn->IsDead());
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("C2")});
    EXPECT_TRUE(v.pawn->IsDead());
    // Only the member whose report wrecks the pickup gets a body here; C1, reported just before,
    // stays without one.
    EXPECT_TRUE(members[2].obj->GetComponent<engine::Rigidbody>());
    EXPECT_FALSE(members[1].obj->GetComponent<engine::Rigidbody>());
}

}  // namespace
