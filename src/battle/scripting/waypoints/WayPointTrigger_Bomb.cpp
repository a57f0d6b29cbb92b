/*
 * Arrival starts a delayed call by name, and that call looks up the linked object's BombController
 * and triggers it.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Bomb.h"

#include "battle/scripting/objects/BombController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_Bomb =
    engine::ComponentRegistry::Register<WayPointTrigger_Bomb>("WayPointTrigger_Bomb");
}

// The name must match the one OnTrigger passes to Invoke.
void WayPointTrigger_Bomb::Awake() { RegisterMethod("TriggerBomb", [this] { TriggerBomb(); }); }

bool WayPointTrigger_Bomb::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    Invoke("TriggerBomb", delayTime);
    return true;
}

void WayPointTrigger_Bomb::TriggerBomb() {
    // Checked when the delay is over, not at arrival, since the bomb object may disappear in
    // between.
    if (!bombObject) return;
    if (auto* bomb = bombObject->GetComponent<BombController>()) bomb->OnTriggerBomb();
}

void WayPointTrigger_Bomb::Serialize(engine::Fields& f) {
    f.Field("delayTime", delayTime);
    f.Ref("bombObject", bombObject);
}
