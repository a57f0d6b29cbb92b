/*
 * Holds the link to a blink destination, reports a missing one when the component wakes, and hands
 * out the destination's transform on request.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Blink.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_Blink =
    engine::ComponentRegistry::Register<WayPointTrigger_Blink>("WayPointTrigger_Blink");
}

void WayPointTrigger_Blink::Awake() {
    if (!targetPoint) engine::Log::Error("blink point " + name() + " has no target point");
}

// Looked up on each call, so the result is null if the destination was never set or no longer
// exists.
engine::Transform* WayPointTrigger_Blink::TargetPoint() const {
    engine::SceneObject* target = targetPoint.get();
    return target ? &target->transform() : nullptr;
}

void WayPointTrigger_Blink::Serialize(engine::Fields& f) { f.Ref("targetPoint", targetPoint); }
