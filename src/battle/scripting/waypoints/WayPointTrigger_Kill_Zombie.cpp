#include "battle/scripting/waypoints/WayPointTrigger_Kill_Zombie.h"

#include <vector>

#include "battle/actors/bases/Pawn.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered =
    engine::ComponentRegistry::Register<WayPointTrigger_Kill_Zombie>("WayPointTrigger_Kill_Zombie");
}

bool WayPointTrigger_Kill_Zombie::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    // A snapshot: each death takes its pawn out of the living list.
    // placeholder: dogs (MeleeAgent_dog) are left out once the melee agents exist; none can live yet.
    std::vector<engine::Ref<Pawn>> doomed = Pawn::AlivedPawns();
    for (const auto& p : doomed)
        if (Pawn* pawn = p.get()) pawn->killSelf();
    return true;
}
