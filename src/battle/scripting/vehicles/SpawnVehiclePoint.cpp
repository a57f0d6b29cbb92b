/*
 * Waits for "SpawnVehicle", then builds the configured vehicle after a delay and starts it moving.
 * OnSpawnVehicle schedules the method name that Awake registered, and SpawnNow does the work
 * later, so the event itself returns no result. The spawned vehicle keeps a pointer to this
 * component's own vehicleSpawn entry, which therefore has to outlive the vehicle's use of it.
 */
#include "battle/scripting/vehicles/SpawnVehiclePoint.h"

#include <algorithm>

#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SpawnVehiclePoint =
    engine::ComponentRegistry::Register<SpawnVehiclePoint>("SpawnVehiclePoint");
}

void SpawnVehiclePoint::Serialize(engine::Fields& f) {
    f.Field("ChaseMode", ChaseMode);
    f.Field("delayTime", delayTime);
    if (f.reading()) {
        // A missing key or a null in the data leaves the flag false, and SpawnNow then returns
        // nothing.
        auto it = f.Raw().find("vehicleSpawn");
        hasVehicleSpawn = it != f.Raw().end() && it->is_object();
    }
    f.Group("vehicleSpawn", [this](engine::Fields& g) { vehicleSpawn.Serialize(g); });
}

void SpawnVehiclePoint::Awake() {
    RegisterMethod("Spawn", [this] { SpawnNow(); });
    EventDispatcher::RegEvent("SpawnVehicle", engine::Handler::Of(this, &SpawnVehiclePoint::OnSpawnVehicle));
}

void SpawnVehiclePoint::OnDestroy() {
    EventDispatcher::UnRegEvent("SpawnVehicle", engine::Handler::Of(this, &SpawnVehiclePoint::OnSpawnVehicle));
}

MaybeOptions SpawnVehiclePoint::OnSpawnVehicle(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    Invoke("Spawn", delayTime);
    return std::nullopt;
}

engine::SceneObject* SpawnVehiclePoint::SpawnNow() {
    if (!hasVehicleSpawn) return nullptr;
    engine::SceneObject* obj = TaskLevel::SpawnVehicle(vehicleSpawn);
    if (!obj) return nullptr;
    auto* vehicle = obj->GetComponent<Vehicle>();
    if (vehicle) vehicle->SpawnConfig(&vehicleSpawn);
    vehicleSpawn._vehicleObject = obj;
    Route* route = vehicleSpawn.MovePath ? vehicleSpawn.MovePath->GetComponent<Route>() : nullptr;
    if (vehicle && route) vehicle->SeatSide = static_cast<SeatType>(route->seatType);
    if (auto* mover = obj->GetComponent<VehicleMoveAgent>()) {
        // The route, which may be null, is handed over before the mover starts.
        mover->MovePath(route);
        mover->StartMove();
    }
    vehicleSpawn._isStart = true;
    // CheckDead puts the vehicle in the list of living pawns; the join skips a pawn that is
    // already there.
    if (vehicleSpawn.CheckDead)
        if (auto* pawn = obj->GetComponent<VehicleController>()) pawn->JoinAlivedPawns();
    return obj;
}
