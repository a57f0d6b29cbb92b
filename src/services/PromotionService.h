#pragma once
// A gift pack bought with money or with a product: gold, diamonds, one store goods' items and
// one loot package's rows.
#include "services/ServiceUtil.h"

class PromotionService {
public:
    static PromotionService& Instance();

    // "playerId"; optional "gold", "diamond", "weapon" (a goods id), "prop" (a loot package id).
    // 104/105 when the money would leave gold or diamonds below zero. Answers the granted items as
    // "data": [{"id", "count", "rev"}].
    void PromotionPurchase(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                           const ServiceFail& sysFail = nullptr);

private:
    PromotionService() = default;
};
