/*
 * Links a melee position to the player's cover it belongs to, by handing itself to that cover when
 * it awakes.
 */
#include "battle/scripting/waypoints/MeleeAttackPoint.h"

#include "battle/actors/player/Bunker.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_MeleeAttackPoint =
    engine::ComponentRegistry::Register<MeleeAttackPoint>("MeleeAttackPoint");
}

void MeleeAttackPoint::Serialize(engine::Fields& f) {
    AIAttackPosition::Serialize(f);
    f.Ref("_bundlePlayerBunker", _bundlePlayerBunker);
}

void MeleeAttackPoint::Awake() {
    AIAttackPosition::Awake();
    engine::SceneObject* obj = _bundlePlayerBunker.get();
    // A missing link, or a linked object without a Bunker, leaves the point unregistered without
    // an error.
    if (Bunker* bunker = obj ? obj->GetComponent<Bunker>() : nullptr) bunker->AddMeleeAttackPoint(this);
}
