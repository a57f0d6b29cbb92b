#pragma once
// Buys goods for gold or diamonds: purchase limits, price with an optional discount, the money
// check, the goods' items or loot packages, and the purchase recorded against the limits.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ProgressRecords.h"
#include "data/records/StoreRecords.h"
#include "services/ServiceUtil.h"

class ShopPurchaseService {
public:
    static ShopPurchaseService& Instance();

    // "id" ("goods=count,..."), "pid", "Type" (1 gold, 2 diamonds), optional "discount" (a factor
    // in [0, 1]) and FreeDrawKey (a free lottery draw, refused when none is due).
    void shopPurchase(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                      const ServiceFail& sysFail = nullptr);

    // The player's row of the achievement (of `row`'s player) opened with status 1; a new row when
    // there is none, carrying the largest progress of the same type for the carried-over types.
    static T_PlayerAchivement unlockAchivement(const Wexlo::Achivement& achievement, const T_PlayerAchivement& row);

    // The goods' six item slots for one unit, empty slots included.
    static std::vector<AwardTriple> SlotsOf(const Wexlo::PurchaseItem& goods);

    // What `price` costs at the price factor `discount`: the nearest whole number, halves to even.
    // The store's labels and money checks take it from here, so the player pays what he is shown.
    static int64_t DiscountedPrice(int64_t price, float discount);

    static inline const std::string FreeDrawKey = "free";
    static constexpr int64_t NoPrice = 999999999;  // a goods without a price in the asked currency

private:
    ShopPurchaseService() = default;
};
