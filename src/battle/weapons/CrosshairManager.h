#pragma once
// The crosshairs of the battle screen by kind.
#include <map>

#include "battle/weapons/Crosshair.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class HWeapon;

// placeholder: the aim test, colours, reload indicator, the default crosshair's widget and the
// forwarding of shots, recoil, hold breath and cool-downs come with the crosshairs; this gathers the
// crosshairs and switches the scope overlay in and out with the default crosshair.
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

    std::map<CrosshairType, engine::Ref<Crosshair>> map;
    engine::Ref<Crosshair> currCrosshair;
    engine::Ref<Crosshair> defaultCrosshair;
};
