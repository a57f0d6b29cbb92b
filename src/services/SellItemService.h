#pragma once
// Sells an owned item for gold: weapons and skill weapons by their row, counted items by count.
#include "services/ServiceUtil.h"

class SellItemService {
public:
    static SellItemService& Instance();

    // "id" (the item's "Props" id), "pid", "cnt" (a whole number of at least 1) and, for weapons
    // and skill weapons, "dbid" (the row to sell). 10000 for a missing or bad value, 2 without the
    // player, 701 without the item, 702 when the player does not hold it (a weapon row of another
    // weapon or player, a weapon count other than 1, an unsellable type), 409 for a locked or
    // equipped weapon; 10000 too when the gold would pass the 32-bit range.
    void sellItem(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    SellItemService() = default;
};
