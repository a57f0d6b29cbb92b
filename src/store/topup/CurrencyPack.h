#pragma once
// What the top-up store's cells and the lack-money pop-up share about a gold or diamond pack: the
// amount it shows, its first-purchase doubling and its real-money purchase. The buy fixes what the
// cell shows (the chapter-scaled gold and the diamonds, doubled while the first purchase is pending)
// as its promise; the grant sends the pack's "dBuy" with those amounts and the first-purchase mark
// carried, so money and mark land together, and the same grant serves an order the store hands
// back at the next start.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "data/records/StoreRecords.h"
#include "store/PriceType.h"
#include "store/PurchasePromise.h"

class CurrencyPack {
public:
    // Heard once the pack was granted, with whether that grant was doubled.
    using Bought = std::function<void(bool doubled)>;

    static bool IsGold(const Wexlo::Recharge& row) { return row.type == 1; }
    static bool IsDiamond(const Wexlo::Recharge& row) { return row.type == 2; }

    // The row's gold scaled by the newest chapter (diamonds are never scaled).
    static int32_t ScaledGold(const Wexlo::Recharge& row);
    // Plain digits up to 9999, the top bar's short form from 10000 on.
    static std::string AmountText(int64_t amount);
    // The localized name of a gold or diamond pack, by its own type.
    static std::string Name(const Wexlo::Recharge& row);
    // The pack's name as offered for `currency` (gold, else diamonds), whatever the row's own type.
    static std::string Name(const Wexlo::Recharge& row, PriceType currency);
    // True while the pack's first purchase is still doubled.
    static bool FirstPending(const Wexlo::Recharge& row);
    // The analytics event of the pack's first purchase; empty for rows without one.
    static std::string FirstPurchaseEvent(const Wexlo::Recharge& row);

    // What a place selling the pack shows now: the scaled gold and the diamonds, both doubled
    // while the first purchase is pending.
    static PurchasePromise Shown(const Wexlo::Recharge& row, const std::string& place);

    // Sets the purchase road's grant of every gold and diamond pack with a store product.
    static void RegisterGrants();
    // Buys the pack through the road from `place`; what it shows, doubling included, is taken now.
    // `bought` hears a granted buy only.
    static void Buy(const Wexlo::Recharge& row, const std::string& place, const Bought& bought);

private:
    static void Grant(int rowId, const std::optional<PurchasePromise>& promise,
                      const std::function<void(bool written)>& written);

    static void ForgetAll();
    static inline std::map<int, bool> lastDoubled_;  // how the last grant went, by row id
};
