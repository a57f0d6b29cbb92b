/*
 * Two triggers share one way of stopping. StopVehicle pauses the vehicle and may enter it in a
 * timer list, and Update passes each vehicle whose time is up to OnStopOver. The plain stop
 * resumes it there, and the route switch also sends it onto another route. With `isEventTrigger`
 * set, both ignore arrivals.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Stop.h"

#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
// Because of the &&, the second type is registered only if the first registration returns true.
const bool registered_WayPointTrigger_Vehicle_Stop =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_Stop>("WayPointTrigger_Vehicle_Stop") &&
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_SwitchRoute>(
        "WayPointTrigger_Vehicle_SwitchRoute");
}

void WayPointTrigger_Vehicle_Stop::Serialize(engine::Fields& f) {
    f.Field("stopDuration", stopDuration);
    f.Field("eventID", eventID);
    f.Field("isEventTrigger", isEventTrigger);
}

void WayPointTrigger_Vehicle_Stop::StopVehicle(engine::SceneObject* vehicle, float seconds) {
    _vehicleObject = vehicle;
    if (auto* mover = vehicle ? vehicle->GetComponent<VehicleMoveAgent>() : nullptr) mover->Pause();
    engine::Trace::Line("battle", "vehicle " + (vehicle ? vehicle->name() : std::string("?")) + " stops at " + name());
    // A negative time starts no timer, so OnStopOver is not reached from this stop; zero is
    // entered like any other time.
    if (seconds >= 0) _stopped.Add(vehicle, seconds);
}

bool WayPointTrigger_Vehicle_Stop::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (isEventTrigger) return true;
    StopVehicle(sender, stopDuration > 0 ? stopDuration : -1);  // -1: stays paused
    return true;
}

void WayPointTrigger_Vehicle_Stop::Update() {
    // The reference is checked because the vehicle may have been destroyed while it waited.
    for (auto& v : _stopped.TakeDue())
        if (engine::SceneObject* vehicle = v.get()) OnStopOver(vehicle);
}

void WayPointTrigger_Vehicle_Stop::OnStopOver(engine::SceneObject* vehicle) {
    if (auto* mover = vehicle->GetComponent<VehicleMoveAgent>()) mover->Resume();
}

// --- route switch ---

void WayPointTrigger_Vehicle_SwitchRoute::Serialize(engine::Fields& f) {
    WayPointTrigger_Vehicle_Stop::Serialize(f);
    f.Ref("newRoute", newRoute);
}

// With a stopDuration of 0 the vehicle gets a timer of 0 seconds, so the switch comes from Update
// and not from inside this call.
bool WayPointTrigger_Vehicle_SwitchRoute::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (isEventTrigger) return true;
    // The switch follows the resume even when the vehicle would stay.
    StopVehicle(sender, stopDuration > 0 ? stopDuration : 0);
    return true;
}

void WayPointTrigger_Vehicle_SwitchRoute::OnStopOver(engine::SceneObject* vehicle) {
    // With no stop time set, the mover is not resumed here and the vehicle goes straight to the
    // switch.
    if (stopDuration > 0) WayPointTrigger_Vehicle_Stop::OnStopOver(vehicle);
    Route* route = newRoute ? newRoute->GetComponent<Route>() : nullptr;
    auto* agent = vehicle->GetComponent<Vehicle>();
    // The switch needs the route as well as the vehicle's wave, level and spawn config. If one is
    // missing, a vehicle that had a stop time has already been resumed and simply gets no new
    // route.
    if (!route || !agent || !agent->MyWave() || !agent->MyLevel() || !agent->SpawnConfig()) return;
    engine::Trace::Line("battle", "vehicle " + vehicle->name() + " switches to " + newRoute->name());
    agent->MyWave()->ActiveVehicle(*agent->SpawnConfig(), *agent->MyLevel(), route, false);
}
