#pragma once
// Puts an owned weapon into the primary slot.
#include "services/ServiceUtil.h"

class ChangeWeaponService {
public:
    static ChangeWeaponService& Instance();

    // "type" 1 or 7, "who" (0 = the player), "id", "pid". Type 1 makes the weapon primary and the
    // old primary uncarried (it is not moved to the secondary slot); type 7 changes nothing and
    // answers the loadout alone; another "who" answers an empty update.
    void changeWeapon(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    ChangeWeaponService() = default;
};
