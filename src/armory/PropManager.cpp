/*
 * Maps the two throwable props between id and type in both directions, logging an error for a
 * value it doesn't know.
 */
#include "armory/PropManager.h"

#include <string>

#include "core/Debug.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_PropManager = engine::ComponentRegistry::Register<PropManager>("PropManager");
}  // namespace

PropManager::PropType PropManager::GetTypeWithId(int propId) {
    if (propId == BazookaId) return PropType::Bazooka;
    if (propId == GrenadeId) return PropType::Grenade;
    Debug::LogError("Prop id=" + std::to_string(propId) + " error");
    return PropType::None;
}

int PropManager::GetIdWithType(PropType type) {
    if (type == PropType::Bazooka) return BazookaId;
    if (type == PropType::Grenade) return GrenadeId;
    Debug::LogError("prop type=" + std::to_string(static_cast<int>(type)) + " error");
    // 0 is the answer for None and Barrel as well, so callers must check for it before using the
    // id.
    return 0;
}
