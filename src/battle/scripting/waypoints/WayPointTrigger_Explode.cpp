/*
 * Looks for a bomb among the arriving unit and its children, sets it off, then reports the blast
 * to the task manager with the carrier as victim. A sender without a bomb is ignored and nothing
 * is reported.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Explode.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/objects/BombPawn.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_Explode =
    engine::ComponentRegistry::Register<WayPointTrigger_Explode>("WayPointTrigger_Explode");
}

bool WayPointTrigger_Explode::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    BombPawn* bomb = sender ? sender->GetComponentInChildren<BombPawn>() : nullptr;
    if (!bomb) return true;
    bomb->Bomb();
    TaskEventData e;
    e.victim = sender->GetComponent<ActionController>();
    // The event data lives on this stack frame, so the pointer is valid only until this method
    // returns.
    TaskManager::Instance().OnBombBoom(&e);
    return true;
}
