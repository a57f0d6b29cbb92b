#pragma once
// What every promotion offer shares: its real-money product, the weapon its pop-up offers, and the
// grant of a bought promotion, which the purchase road runs for a live buy and for an order the
// store hands back at start alike. Each place selling a promotion shows it its own way; the grant
// pays the promise its buy kept, and the default below only where none was kept.
#include <functional>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "store/PurchasePromise.h"

class PromotionOffer {
public:
    // The granted items ({"id", "count", "rev"} each) on success; nothing was written on failure.
    using Granted = std::function<void(bool ok, const nlohmann::json& data)>;

    // The first "Recharge" row whose promotion is `promotionId`; none without one.
    static const Wexlo::Recharge* ProductOf(int promotionId);

    // The weapon the pop-up offers with the promotion: the catalogue query's rows narrowed by the
    // promotion's weapon rule, the strongest (first among equal `fire`); 0 for none.
    static int ChooseWeapon(const Wexlo::promotion& promotion);
    // Whether the promotion offers one given weapon (its own id, or the holiday weapon), not a choice.
    static bool NamesOneWeapon(const Wexlo::promotion& promotion);
    // The candidates before the choice, in the query's order.
    static std::vector<const Wexlo::WeaponInfo*> Candidates(const Wexlo::promotion& promotion);

    // Grants the promotion's gold and diamonds, the weapon and (when `withProp`) its loot package.
    static void Purchase(const Wexlo::promotion& promotion, int weaponId, bool withProp, const Granted& granted);

    // What a place shows of the promotion: `gold` as that place shows it, the promotion's diamonds,
    // `weapon`, and its loot package when `withProp`.
    static PurchasePromise Shown(const std::string& place, const Wexlo::promotion& promotion, int32_t gold, int weapon,
                                 bool withProp);
    // What an order bought without a promise is paid: the gold scaled by the chapter, the weapon the
    // pop-up offers (the time-limited package's own), the loot package when there is one.
    static PurchasePromise DefaultGrant(const Wexlo::promotion& promotion);

    // Sets the road's grant of every promotion product but the funds' (their package grants them)
    // and the remove-adverts product's (the advert manager grants it): what the buy's place showed
    // (the default grant without a promise), then the package of that promotion hears the purchase.
    static void RegisterGrants();
    // The same for the one product, e.g. after a screen set a grant of its own for one buy.
    static void RegisterGrant(const Wexlo::Recharge& product);
    // What the last grant of the promotion gave (an empty list before one), for the buyer's award pop-up.
    static nlohmann::json LastGranted(int promotionId);

    static constexpr int HolidayPromotionId = 9;
    static constexpr int HolidayWeaponId = 102322;
    // The holiday gift bags sold once (device keys "OneJewelGiftBag" and "OneGoldGiftBag").
    static constexpr int OneJewelGiftBagPromotionId = 19;
    static constexpr int OneGoldGiftBagPromotionId = 20;

private:
    static inline std::map<int, nlohmann::json> lastGranted_;  // by promotion id
};
