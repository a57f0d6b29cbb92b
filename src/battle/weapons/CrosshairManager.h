#pragma once
// The crosshairs of the battle screen by kind.
#include <map>

#include "battle/weapons/Crosshair.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AIPlayerBase;
class HWeapon;

// placeholder: the reload indicator, the default crosshair's widget and the forwarding of shots,
// recoil, hold breath and cool-downs come with the crosshairs; this gathers the crosshairs, switches
// the scope overlay in and out with the default crosshair and runs the aim test.
class CrosshairManager : public engine::Behaviour {
public:
    // Every crosshair among the children, shown or not, under its kind; all hidden but the default.
    void Awake() override;
    // None when the kind is absent.
    Crosshair* GetCrosshair(CrosshairType type) const;
    // False opens the scope (the current crosshair shows), true closes it (the default shows).
    void SetDefaultCrossfireEnable(bool isDefaultEnable);
    // The scope overlay becomes current, not shown yet.
    void ChangeWeaponCrosshair(HWeapon* weapon, bool isDefaultEnable);
    void HideAllCrosshairs();
    // Every aimCheckInterval of game time: what the player aims at, and the crosshairs' colour.
    void Update() override;

    std::map<CrosshairType, engine::Ref<Crosshair>> map;
    engine::Ref<Crosshair> currCrosshair;
    engine::Ref<Crosshair> defaultCrosshair;
    float aimCheckInterval = 0.2f;  // seconds of game time between aim tests
    float checkTime = 0;            // seconds of game time since the last aim test
    engine::Ref<AIPlayerBase> player;  // the local player's agent, taken at the first test

private:
    void AimTest();
};
