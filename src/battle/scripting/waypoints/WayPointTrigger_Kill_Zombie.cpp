#include "battle/scripting/waypoints/WayPointTrigger_Kill_Zombie.h"

#include <vector>

#include "battle/actors/bases/Pawn.h"
#include "battle/actors/units/MeleeAgent.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_WayPointTrigger_Kill_Zombie =
    engine::ComponentRegistry::Register<WayPointTrigger_Kill_Zombie>("WayPointTrigger_Kill_Zombie");
}

bool WayPointTrigger_Kill_Zombie::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    // A snapshot, dogs spared: each death takes its pawn out of the living list.
    std::vector<engine::Ref<Pawn>> doomed;
    for (const auto& p : Pawn::AlivedPawns())
        if (Pawn* pawn = p.get(); pawn && !dynamic_cast<MeleeAgent_dog*>(pawn->AIAgent())) doomed.emplace_back(pawn);
    for (const auto& p : doomed)
        if (Pawn* pawn = p.get()) pawn->killSelf();
    return true;
}
