/*
 * Arrival starts a timer, and when it runs out the "BossActive" event is sent with empty options;
 * who arrived plays no part.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Show_Boss.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WayPointTrigger_Show_Boss =
    engine::ComponentRegistry::Register<WayPointTrigger_Show_Boss>("WayPointTrigger_Show_Boss");
}

void WayPointTrigger_Show_Boss::Awake() {
    // This name must match the one OnTrigger passes to Invoke.
    RegisterMethod("ShowBoss", [] { EventDispatcher::SendEvent("BossActive", Options{}); });
}

bool WayPointTrigger_Show_Boss::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    Invoke("ShowBoss", delay);
    return true;
}

void WayPointTrigger_Show_Boss::Serialize(engine::Fields& f) { f.Field("delay", delay); }
