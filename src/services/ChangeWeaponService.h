#pragma once
// Puts an owned weapon into the primary slot.
#include "services/UnservedRequests.h"

// placeholder: the service itself; the request is only recorded (see UnservedRequests).
class ChangeWeaponService {
public:
    static ChangeWeaponService& Instance() {
        static auto* instance = new ChangeWeaponService();
        return *instance;
    }
    void changeWeapon(const ServiceRequest& request, const ServiceSuccess&) {
        UnservedRequests::Record("ChangeWeaponService.changeWeapon", request);
    }

private:
    ChangeWeaponService() = default;
};
