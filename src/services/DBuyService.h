#pragma once
// What a completed top-up purchase buys: the product's gold (scaled by the newest chapter) and
// diamonds, both doubled on the product's first purchase.
#include "services/ServiceUtil.h"

class DBuyService {
public:
    static DBuyService& Instance();

    // "gp" (a "Recharge" id), "playerId", "isFirstTime" ("1": first purchase).
    void dBuy(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
              const ServiceFail& sysFail = nullptr);

private:
    DBuyService() = default;
};
