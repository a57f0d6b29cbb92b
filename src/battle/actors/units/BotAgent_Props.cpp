/*
 * Hands the spawn point's route to the behaviour tree at birth and treats reaching the end of that
 * route as the unit's own death.
 */
#include "battle/actors/units/BotAgent_Props.h"

#include "battle/actors/units/TreeVariables.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BotAgent_Props = engine::ComponentRegistry::Register<BotAgent_Props>("BotAgent_Props");
}

void BotAgent_Props::OnBorn() {
    BotAgent::OnBorn();
    SpawnPoint* spawn = spawnPos.get();
    Route* route = spawn ? spawn->path.get() : nullptr;
    // The tree restarts only if SetObject succeeds; without a spawn point or route it is given
    // null.
    if (unitvars::SetObject(CurBt(), "WalkRoute", route ? route->gameObject() : nullptr)) CurBt()->Restart();
}

void BotAgent_Props::OnWayPointTrigger(WayPointTriggerType type, WayPoint* /*point*/, const Options& /*options*/) {
    if (type == WayPointTriggerType::MovePathEnd) OnDie(true);
}
