#pragma once
// Uses consumable items: packages are opened into their loot, every used consumable is taken away.
#include <vector>

#include "data/records/StoreRecords.h"
#include "services/ServiceUtil.h"

class UseItemService {
public:
    static UseItemService& Instance();

    // "id" ("prop=count,..."; each prop once, each count a whole number of at least 1) and "pid".
    // 10000 for a missing or bad value, 2 without the player, 702 when an item is not held, 705
    // for a star-locked package and too few stars. "data" is the awards in grant order.
    void useItem(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                 const ServiceFail& sysFail = nullptr);

    // The awards of `count` units of the goods, as the shop grants them.
    static std::vector<AwardTriple> setItemVal(const Wexlo::PurchaseItem& goods, int count);

private:
    UseItemService() = default;
};
