#include "battle/scripting/waypoints/MeleeAttackPoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<MeleeAttackPoint>("MeleeAttackPoint");
}

void MeleeAttackPoint::Serialize(engine::Fields& f) {
    AIAttackPosition::Serialize(f);
    f.Ref("_bundlePlayerBunker", _bundlePlayerBunker);
}
