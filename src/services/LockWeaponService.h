#pragma once
// Locks or unlocks a weapon or skill weapon against selling.
#include "services/ServiceUtil.h"

class LockWeaponService {
public:
    static LockWeaponService& Instance();

    // "type" (1 weapon, 7 skill weapon), "id" (row id), "pid", "oper" (1 lock, 0 unlock); 401
    // without the row. Locking a locked weapon succeeds and sends it unchanged.
    void lockWeapon(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    LockWeaponService() = default;
};
