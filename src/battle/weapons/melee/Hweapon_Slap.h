#pragma once
// The melee weapon of enemies such as zombies: each attack is one slap on the owner's current
// target, whatever the short sphere cast in front of it meets.
#include "battle/weapons/HWeaponBase.h"
#include "engine/core/Templates.h"

class Hweapon_Slap : public HWeaponBase {
public:
    void StartAttack() override { Attack(); }
    void Attack();
    // Spawns `effect` from the effect pool at the owner's left hand, unturned.
    void InitThridWeaponEffect(const engine::TemplatePtr& effect);

protected:
    void TryToShotTheTarget() override {}
    void OnRayCastHit(const engine::Vector3& origin, const engine::Vector3& direction, bool isCrit) override;
    void OnHit(const engine::RaycastHit& rst, const engine::Vector3& origin, const engine::Vector3& direction,
               bool isCrit) override;
    void OnHitPawn(const engine::RaycastHit& hit, const engine::Vector3& direction, bool isCrit) override;
};
