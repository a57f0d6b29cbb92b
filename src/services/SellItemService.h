#pragma once
// Sells an owned item for gold.
#include "services/UnservedRequests.h"

// placeholder: the selling service itself (item sales); the request is only recorded (see UnservedRequests).
class SellItemService {
public:
    static SellItemService& Instance() {
        static auto* instance = new SellItemService();
        return *instance;
    }
    void sellItem(const ServiceRequest& request, const ServiceSuccess&) {
        UnservedRequests::Record("SellItemService.sellItem", request);
    }

private:
    SellItemService() = default;
};
