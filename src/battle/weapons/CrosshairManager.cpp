#include "battle/weapons/CrosshairManager.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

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

// --- aim test ---

void CrosshairManager::Update() {
    checkTime += engine::Time::deltaTime();
    if (checkTime > aimCheckInterval) AimTest();
}

void CrosshairManager::AimTest() {
    checkTime = 0;
    engine::Color colour{1, 1, 1, 1};
    auto* scope = dynamic_cast<Crosshair_Snipe*>(GetCrosshair(CrosshairType::SnipeAim));
    if (scope) scope->ChangeColor(false);
    if (!player) {
        ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
        player = pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
        return;
    }
    if (Pawn* aimed = player->GetCurrentAimed()) {
        // The two head-shot lessons count only the head as on target.
        const int stage = SectionManager::Instance().subLevelId;
        PVEWeaponManager* weapons = player->_weaponManager.get();
        HWeapon* master = weapons ? weapons->MasterWeapon() : nullptr;
        auto* part = master ? dynamic_cast<Wexlo::HitTriggerAgent*>(master->CurrentAimingPart.get()) : nullptr;
        const bool onHead = part && part->ShootWhichBodytype() == Wexlo::BodyType::Head;
        if ((stage != 100201 && stage != 100202) || onHead) {
            if (scope) scope->ChangeColor(true);
            colour = engine::Color{1, 0, 0, 1};
        }
    }
    if (Crosshair* standard = defaultCrosshair.get()) standard->SetColor(colour);
    if (Crosshair* current = currCrosshair.get()) current->SetColor(colour);
}
