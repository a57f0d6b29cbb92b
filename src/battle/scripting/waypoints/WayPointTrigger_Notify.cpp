/*
 * Passes the configured notice type, the point itself and the countdown length to the AIAgent on
 * the object that arrives, and leaves the reaction to that agent.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Notify.h"

#include "battle/actors/bases/AIAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WayPointTrigger_Notify =
    engine::ComponentRegistry::Register<WayPointTrigger_Notify>("WayPointTrigger_Notify");
}

bool WayPointTrigger_Notify::OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) {
    // A null sender or one without an AIAgent gets no notice, and the trigger still returns true.
    if (Wexlo::AIAgent* agent = sender ? sender->GetComponent<Wexlo::AIAgent>() : nullptr)
        agent->OnWayPointTrigger(type, wayPoint, Options{timmerDuration});
    return true;
}

void WayPointTrigger_Notify::Serialize(engine::Fields& f) {
    f.Field("type", type);
    f.Field("timmerDuration", timmerDuration);
}
