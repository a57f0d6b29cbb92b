#pragma once
// A weapon in battle.
#include "engine/core/Behaviour.h"

// Special rounds a weapon may be loaded with.
enum class WeaponBulletType { None = 0, NotReduceAmmo = 1, ArmorPiercing = 2, ArmorBursting = 3 };

// placeholder: the fire cycle, hits, ammunition and reloads come with weapons and shooting; this
// keeps the bullet type and whether it fires.
class HWeapon : public engine::Behaviour {
public:
    bool StartFire() {
        isFiring = true;
        return true;
    }
    void StopFire(bool wantFire) {
        isFiring = false;
        this->wantFire = wantFire;
    }

    ::WeaponBulletType WeaponBulletType = ::WeaponBulletType::None;
    bool isFiring = false;
    bool wantFire = false;
};
