#pragma once
// Experience bought with diamonds, priced by level; nothing in the game calls it.
#include "services/ServiceUtil.h"

class ExpBuyService {
public:
    static ExpBuyService& Instance();

    // "pid": level L buys L × 50 + 1000 experience for L × 2 + 100 diamonds (105 when short).
    void ExpBuy(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    ExpBuyService() = default;
};
