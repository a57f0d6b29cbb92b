/*
 * Pauses the VehicleMoveAgent of the arriving object and keeps neither a timer nor a reference to
 * it, so nothing in this trigger starts it again.
 */
#include "battle/scripting/waypoints/WayPointTrigger_VehicleStay.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_VehicleStay =
    engine::ComponentRegistry::Register<WayPointTrigger_VehicleStay>("WayPointTrigger_VehicleStay");
}

bool WayPointTrigger_VehicleStay::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    // A null sender or one without that component is left alone, and the result is still true.
    if (auto* mover = sender ? sender->GetComponent<VehicleMoveAgent>() : nullptr) mover->Pause();
    return true;
}

