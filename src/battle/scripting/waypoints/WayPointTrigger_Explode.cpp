#include "battle/scripting/waypoints/WayPointTrigger_Explode.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<WayPointTrigger_Explode>("WayPointTrigger_Explode");
}

bool WayPointTrigger_Explode::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    // placeholder: the carried bomb (BombPawn among the sender's children, its Bomb) and the report of
    // its blast (TaskManager.OnBombBoom with the sender's pawn) come with the bombs; no unit carries
    // one before then.
    return true;
}
