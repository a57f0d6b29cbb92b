/*
 * Has the Vehicle behind the arriving object's controller select its target, handing on the
 * configured priority.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_SelectEnemy.h"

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
const bool registered_WayPointTrigger_Vehicle_SelectEnemy =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_SelectEnemy>(
        "WayPointTrigger_Vehicle_SelectEnemy");
}

void WayPointTrigger_Vehicle_SelectEnemy::Serialize(engine::Fields& f) { f.Field("priority", priority); }

bool WayPointTrigger_Vehicle_SelectEnemy::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    // Overwritten on each arrival, even with null, so the field tells about the latest sender and
    // not the last vehicle.
    _controller = sender ? sender->GetComponent<VehicleController>() : nullptr;
    VehicleController* controller = _controller.get();
    if (!controller) return false;
    // A controller without a Vehicle selects no target but still returns true; only a missing
    // controller gives false.
    if (Vehicle* v = controller->vehicle()) {
        v->SelectTarget(priority);
        engine::Trace::Line("battle", "vehicle " + sender->name() + " aims at the player");
    }
    return true;
}
