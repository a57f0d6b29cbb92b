/*
 * Keeps the weapon and hit percent for the derived aimers; both shot queries leave the caller's
 * origin and direction just as passed in.
 */
#include "battle/weapons/Aimer.h"

#include "battle/weapons/HWeapon.h"

void Aimer::Init(HWeapon* weapon) {
    this->weapon = weapon;
}

void Aimer::SetHitPercent(int percent) {
    hitPercent = percent;
}

void Aimer::GetShootOriginAndDirection(engine::Vector3& /*origin*/, engine::Vector3& /*direction*/) {}

void Aimer::GetShootOriginAndDirection(engine::Vector3& /*origin*/, engine::Vector3& /*direction*/,
                                       int /*layerMask*/) {}
