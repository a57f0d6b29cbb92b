#pragma once
// A full energy refill bought with diamonds; the first one costs 5.
#include "services/ServiceUtil.h"

class EpBuyService {
public:
    static EpBuyService& Instance();

    // "pid", "IsFirst" ("True" for the first purchase): 2 without the player or money row, 105
    // when the diamonds are short; sets the device key "IsFirstBuyEP" after a purchase.
    void EpBuy(const ServiceRequest& request, const ServiceSuccess& succ);

    static constexpr int FirstPrice = 5;

private:
    EpBuyService() = default;
};
