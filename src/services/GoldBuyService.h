#pragma once
// Gold bought with diamonds at the "GoldBuy" rate; nothing in the game calls it.
#include "services/ServiceUtil.h"

class GoldBuyService {
public:
    static GoldBuyService& Instance();

    // "type" (0 buys; any other an empty success), "pid". 105 when the diamonds are short.
    void GoldBuy(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                 const ServiceFail& sysFail = nullptr);

private:
    GoldBuyService() = default;
};
