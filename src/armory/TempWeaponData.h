#pragma once
// The weapon lent to the player for one battle (target range, holiday battles) and that battle's
// head shots. The role information makes and drops it.
#include <memory>

class WeaponData;

class TempWeaponData {
public:
    std::shared_ptr<WeaponData> TempWeapondata;
    int Headshot = 0;
};
