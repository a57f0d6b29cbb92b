#pragma once
// Where a weapon's shot starts and which way it goes. Each weapon gets one by its owner's side:
// the player's aimer follows the screen, the bots' aimers decide whether a shot hits.
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class HWeapon;

class Aimer {
public:
    virtual ~Aimer() = default;

    // --- operations, in slot order (the base stores or does nothing) ---
    virtual void Init(HWeapon* weapon);
    virtual void SetHitPercent(int percent);
    virtual void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction);
    virtual void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask);
    virtual void OnHitTarget() {}
    virtual void OnMissTarget() {}

    // --- properties ---
    float AimDistance() const { return aimDistance; }

    float aimDistance = 0;  // scene units of the last aim ray
    engine::Ref<HWeapon> weapon;
    int hitPercent = 5;  // percent
};
