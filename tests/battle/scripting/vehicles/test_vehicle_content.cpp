// The shipped vehicle rows: each names a template that loads without a content error and carries
// what its code reaches for (meshes for the wreck and the landing, seats, ropes, gun mounts).
#include <functional>

#include "VehicleFixture.h"
#include "battle/scripting/vehicles/Elevator.h"
#include "battle/scripting/vehicles/Helicopter.h"
#include "battle/scripting/vehicles/PickupAINum.h"
#include "battle/scripting/vehicles/VehiclePart.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/effects/MaterialAnimations.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace {

// Works on the rows of the shipped vehicle.sql, which the base fixture loads, together with the
// templates of the built content.
class VehicleContentTest : public vehicletest::VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // Has to be set before the first template is loaded, because the paths in the rows are
        // resolved against this folder.
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
    }
};

TEST_F(VehicleContentTest, EveryRowsTemplateLoadsWithItsMeshesSeatsAndParts) {
    using Check = std::function<bool(engine::SceneObject*)>;
    // True only if every seat has a hidden rope. Empty left seats fail at once, since the loop
    // below would otherwise have nothing to check and pass.
    const auto ropes = [](engine::SceneObject* o) {
        auto* heli = o->GetComponent<Helicopter>();
        if (!heli || heli->LeftSeats.empty()) return false;
        bool all = true;
        for (auto* side : {&heli->LeftSeats, &heli->RightSeats})
            for (auto& seat : *side) {
                engine::SceneObject* at = seat.seatPositionObject.get();
                engine::Transform* rope = at ? at->transform().Find("rope") : nullptr;
                // The order of the tests matters: a missing seat object or rope makes the result
                // false before the rope is dereferenced.
                all = all && rope && !rope->gameObject()->activeSelf();  // shown only for the drop
            }
        return all;
    };
    // What each row needs beyond the checks shared by all of them, by row id.
    const std::pair<int, Check> rows[] = {
        {1, [](engine::SceneObject* o) {
             return o->GetComponentInChildren<VehicleMachineGun>() && o->GetComponentInChildren<PVEWeaponManager>();
         }},
        {2, ropes},
        {3, [](engine::SceneObject* o) {
             // Used without a null check because the loop asserts the controller before it calls
             // the row's check.
             auto* tank = o->GetComponent<VehicleController>();
             engine::Transform* tracks = o->transform().Find("T64_lvdai");
             return tank->Tank_up && tank->Tank_gun && tracks && tracks->gameObject()->GetComponent<ScrollUV>();
         }},
        {4, [](engine::SceneObject* o) { return o->GetComponent<Elevator>() != nullptr; }},
        {5, [](engine::SceneObject* o) { return o->GetComponentInChildren<PickupAINum>() != nullptr; }},
    };
    for (const auto& [id, check] : rows) {
        // Adds the row id to a failure's message. A failed ASSERT leaves the whole test, so the
        // rows after it are not checked.
        SCOPED_TRACE(id);
        const auto* row = Wexlo::DAO<Wexlo::VehicleInfo>::GetById(id);
        ASSERT_NE(row, nullptr);
        // Empties the log, so that lines found at the end come from this row alone.
        engine::Log::ClearLines();
        auto tpl = engine::Templates::Load("ai/" + row->szPrefabPath);
        ASSERT_TRUE(tpl) << row->szPrefabPath;
        engine::SceneObject* obj = engine::Instantiate(tpl);
        ASSERT_TRUE(obj);
        auto* pawn = obj->GetComponent<VehicleController>();
        auto* agent = obj->GetComponent<Vehicle>();
        ASSERT_TRUE(pawn && agent);
        EXPECT_TRUE(pawn->normalMesh && pawn->crashMesh);
        EXPECT_TRUE(obj->GetComponent<VehicleMoveAgent>());
        for (auto* side : {&agent->LeftSeats, &agent->RightSeats})
            for (auto& seat : *side) EXPECT_TRUE(seat.seatPositionObject);
        EXPECT_TRUE(check(obj));
        // The message is built only when the check fails, and then there is a first line to show.
        EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
        // Removed at once instead of at the end of a frame, so that the next row starts without
        // it.
        engine::SceneObject::DestroyImmediate(obj);
    }
}

}  // namespace
