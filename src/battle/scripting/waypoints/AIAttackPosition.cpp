#include "battle/scripting/waypoints/AIAttackPosition.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AIAttackPosition>("AIAttackPosition");
}

void AIAttackPosition::Serialize(engine::Fields& f) {
    AttackPoint::Serialize(f);
    f.Field("hidePoseType", hidePoseType);
    f.Field("IsSpecialPos", IsSpecialPos);
}
