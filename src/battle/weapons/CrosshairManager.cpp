#include "battle/weapons/CrosshairManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<CrosshairManager>("CrosshairManager");
}

void CrosshairManager::Awake() {
    for (Crosshair* crosshair : gameObject()->GetComponentsInChildren<Crosshair>(true)) map[crosshair->type] = crosshair;
}

Crosshair* CrosshairManager::GetCrosshair(CrosshairType type) const {
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.get();
}
