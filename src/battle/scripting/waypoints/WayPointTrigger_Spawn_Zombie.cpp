/*
 * Arrival hands the configured spawn items to the current TaskLevel in list order, all within the
 * same call and whoever the sender is.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Spawn_Zombie.h"

#include "battle/stage/FieldRecords.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WayPointTrigger_Spawn_Zombie =
    engine::ComponentRegistry::Register<WayPointTrigger_Spawn_Zombie>("WayPointTrigger_Spawn_Zombie");
}

bool WayPointTrigger_Spawn_Zombie::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    // Without a level instance nothing spawns, and the trigger still returns true.
    if (TaskLevel* level = TaskLevel::Instance())
        for (auto& item : spawnItems) level->Spawn(item);
    return true;
}

void WayPointTrigger_Spawn_Zombie::Serialize(engine::Fields& f) { FieldRecords(f, "spawnItems", spawnItems); }
