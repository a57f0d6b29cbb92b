/*
 * Stores an attack position's hiding pose and special flag with its scene data, and turns poses
 * into names.
 */
#include "battle/scripting/waypoints/AIAttackPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_AIAttackPosition =
    engine::ComponentRegistry::Register<AIAttackPosition>("AIAttackPosition");
}

// hasBunker and bunker are not stored: the cover sets the link, and Awake derives the flag from
// it.
void AIAttackPosition::Serialize(engine::Fields& f) {
    AttackPoint::Serialize(f);
    f.Field("hidePoseType", hidePoseType);
    f.Field("IsSpecialPos", IsSpecialPos);
}

const char* EHiddenPoseTypeName(EHiddenPoseType pose) {
    switch (pose) {
        case EHiddenPoseType::Crouch_L: return "Crouch_L";
        case EHiddenPoseType::Crouch_R: return "Crouch_R";
        case EHiddenPoseType::Stand_Shoot: return "Stand_Shoot";
        case EHiddenPoseType::Crouch: return "Crouch";
        case EHiddenPoseType::Stand_L: return "Stand_L";
        case EHiddenPoseType::Stand_R: return "Stand_R";
        // Covers None and values outside the enumeration, so callers never get a null pointer.
        default: return "None";
    }
}
