/*
 * Hides the arriving pawn's panel and then switches the whole object off; it is deactivated here,
 * not destroyed.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_Disappear.h"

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
const bool registered_WayPointTrigger_Vehicle_Disappear =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_Disappear>(
        "WayPointTrigger_Vehicle_Disappear");
}

bool WayPointTrigger_Vehicle_Disappear::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (!sender) return true;
    // The panel is reached through the pawn and needs its own call. A sender without a Pawn or a
    // panel skips this step and is still deactivated.
    if (auto* pawn = sender->GetComponent<Pawn>())
        if (UIAgent* bar = pawn->SelfUIAgent()) bar->HidePanel(true);
    sender->SetActive(false);
    return true;
}

