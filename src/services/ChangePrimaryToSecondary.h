#pragma once
// Swaps the primary and secondary weapons, or the first two battle items.
#include "services/UnservedRequests.h"

// placeholder: the service itself; the request is only recorded (see UnservedRequests).
class ChangePrimaryToSecondary {
public:
    static ChangePrimaryToSecondary& Instance() {
        static auto* instance = new ChangePrimaryToSecondary();
        return *instance;
    }
    void ChangePrimaryAndSecondary(const ServiceRequest& request, const ServiceSuccess&) {
        UnservedRequests::Record("ChangePrimaryToSecondary.ChangePrimaryAndSecondary", request);
    }

private:
    ChangePrimaryToSecondary() = default;
};
