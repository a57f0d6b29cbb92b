#pragma once
// Lists the goods of a store's sub-stores with what the player has bought of each in its limit
// window.
#include "data/records/StoreRecords.h"
#include "services/ServiceUtil.h"

class GetShopListService {
public:
    static GetShopListService& Instance();

    // "pid", "type" (store), "stype" (sub-stores joined by ","): data [[goods id, bought], ...].
    void shopList(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                  const ServiceFail& sysFail = nullptr);

    // The count bought in the goods' current window; an expired record is deleted at once.
    static int BoughtInWindow(int playerId, const Wexlo::PurchaseItem& goods);

private:
    GetShopListService() = default;
};
