#include "battle/scripting/waypoints/WayPointTrigger.h"

#include "battle/scripting/waypoints/WayPoint.h"
#include <vector>

#include "engine/core/SceneObject.h"

void WayPointTrigger::Dispatch(engine::SceneObject* point, engine::SceneObject* sender) {
    if (!point) return;
    WayPoint* wayPoint = point->GetComponent<WayPoint>();
    // Collected first: a trigger may add or remove components of the point while it runs.
    std::vector<engine::Ref<WayPointTrigger>> triggers;
    for (WayPointTrigger* t : point->GetComponents<WayPointTrigger>()) triggers.emplace_back(t);
    for (const auto& t : triggers)
        if (WayPointTrigger* trigger = t.get()) trigger->OnTrigger(wayPoint, sender);
}
