#pragma once
// Raising a weapon or skill weapon in stars by consuming other copies of it: the copies give star
// experience, paid for in gold, and the target climbs while the experience covers each star.
#include "services/ServiceUtil.h"

class WeaponStarUpgradeService {
public:
    static WeaponStarUpgradeService& Instance();

    // "id" (the target row), "consume" (row ids as "id=any,id=any"), "weapon_type" (0 weapon,
    // 1 skill weapon). 10000 for a missing key, no "WeaponInfo" row, a list naming the target or an
    // id twice; 401 no target, 407 at the top star, 408 a consumed id without a row, 409 a consumed
    // row locked or equipped, 410 one of another weapon or player, 104 gold short.
    void weaponStarUpgrade(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    WeaponStarUpgradeService() = default;
};
