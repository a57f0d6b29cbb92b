#include "battle/weapons/CrosshairManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<CrosshairManager>("CrosshairManager");
}

void CrosshairManager::Awake() {
    for (Crosshair* crosshair : gameObject()->GetComponentsInChildren<Crosshair>(true)) {
        map[crosshair->type] = crosshair;
        crosshair->Enable(false);
    }
    defaultCrosshair = GetCrosshair(CrosshairType::Default);
    if (defaultCrosshair) defaultCrosshair->Enable(true);
}

Crosshair* CrosshairManager::GetCrosshair(CrosshairType type) const {
    auto it = map.find(type);
    return it == map.end() ? nullptr : it->second.get();
}

void CrosshairManager::SetDefaultCrossfireEnable(bool isDefaultEnable) {
    if (Crosshair* current = currCrosshair.get()) current->Enable(!isDefaultEnable);
    if (Crosshair* standard = defaultCrosshair.get()) standard->Enable(isDefaultEnable);
}

void CrosshairManager::ChangeWeaponCrosshair(HWeapon* /*weapon*/, bool /*isDefaultEnable*/) {
    Crosshair* scope = GetCrosshair(CrosshairType::SnipeAim);
    if (!scope) return;
    if (Crosshair* current = currCrosshair.get()) current->Enable(false);
    currCrosshair = scope;
}

void CrosshairManager::HideAllCrosshairs() {
    if (Crosshair* current = currCrosshair.get()) current->Enable(false);
    if (Crosshair* standard = defaultCrosshair.get()) standard->Enable(false);
}
