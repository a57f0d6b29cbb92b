#pragma once
// Locks or unlocks a weapon or skill item against selling.
#include "services/UnservedRequests.h"

// placeholder: the service itself; the request is only recorded (see UnservedRequests).
class LockWeaponService {
public:
    static LockWeaponService& Instance() {
        static auto* instance = new LockWeaponService();
        return *instance;
    }
    void lockWeapon(const ServiceRequest& request, const ServiceSuccess&) {
        UnservedRequests::Record("LockWeaponService.lockWeapon", request);
    }

private:
    LockWeaponService() = default;
};
