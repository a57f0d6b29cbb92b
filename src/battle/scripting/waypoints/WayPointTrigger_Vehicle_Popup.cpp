/*
 * Arrival pauses the vehicle, lets its passengers out and enters it in a timer list; Update
 * resumes each one when its time is up.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Popup.h"

#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_WayPointTrigger_Vehicle_Popup =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_Popup>("WayPointTrigger_Vehicle_Popup");
}

void WayPointTrigger_Vehicle_Popup::Serialize(engine::Fields& f) { f.Field("StopTime", StopTime); }

bool WayPointTrigger_Vehicle_Popup::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (!sender) return true;
    _vehicleObject = sender;
    // The pause comes first, so the passengers are not let out of a vehicle still driving.
    if (auto* mover = sender->GetComponent<VehicleMoveAgent>()) mover->Pause();
    if (auto* pawn = sender->GetComponent<VehicleController>()) pawn->PopupPassengers();
    engine::Trace::Line("battle", "vehicle " + sender->name() + " lets its passengers out at " + name());
    // With a StopTime of 3, vehicles arriving at seconds 0 and 2 drive on at about 3 and 5.
    _stopped.Add(sender, StopTime);
    return true;
}

void WayPointTrigger_Vehicle_Popup::Update() {
    for (auto& v : _stopped.TakeDue())
        if (auto* mover = v->GetComponent<VehicleMoveAgent>()) mover->Resume();
}
