#pragma once
// The crosshairs of the battle screen by kind.
#include <map>

#include "battle/weapons/Crosshair.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// placeholder: the aim test, colours, reload indicator and the forwarding to the current crosshair
// come with the crosshairs; this gathers the crosshairs so the scope overlay can be found.
class CrosshairManager : public engine::Behaviour {
public:
    // Every crosshair among the children, shown or not, under its kind.
    void Awake() override;
    // None when the kind is absent.
    Crosshair* GetCrosshair(CrosshairType type) const;

    std::map<CrosshairType, engine::Ref<Crosshair>> map;
    engine::Ref<Crosshair> currCrosshair;
};
