/*
 * Turns a promotion row into what its buyer receives: a weapon picked from the catalogue, a
 * promise of amounts, and a grant filed under the product's store id for PurchaseRoad to run. When
 * an order arrives, the grant reads the promotion again, takes the kept promise or builds
 * DefaultGrant, and hands the amounts to Purchase. The outcome goes back through `written`, which
 * the road awaits before it records and acknowledges the order. The state kept here is
 * lastGranted_, filled before `written` is called, so the buyer's callback can already read it.
 */
#include "store/PromotionOffer.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "common/StaticVoidCtrl.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "services/PromotionService.h"
#include "services/ServiceUtil.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PackageTimeLimit.h"
#include "store/PriceType.h"
#include "store/PurchaseRoad.h"
#include "store/StoreManager.h"

namespace {

using Wexlo::WeaponInfo;

bool OneOf(int id, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// RegisterGrant compares the returned pointer with the row it was given, so callers must pass the
// DAO's own row there, not a copy.
const Wexlo::Recharge* PromotionOffer::ProductOf(int promotionId) {
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    if (!rows) return nullptr;
    for (const auto* row : *rows)
        if (row->promotion == promotionId) return row;
    return nullptr;
}

std::vector<const WeaponInfo*> PromotionOffer::Candidates(const Wexlo::promotion& promotion) {
    if (promotion.id == HolidayPromotionId) {
        const auto* fixed = Wexlo::DAO<WeaponInfo>::GetById(HolidayWeaponId);
        return fixed ? std::vector<const WeaponInfo*>{fixed} : std::vector<const WeaponInfo*>{};
    }
    // The cap applies before any rule narrows the list: with 3 goods of shop_type 1, only the
    // first 3 rows found are considered, and the rules below may leave fewer. Without goods the
    // list stays empty, but a named weapon is still found, since its branch replaces the list.
    size_t shelf = 0;
    if (auto goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos(std::string(Wexlo::PurchaseItem::ClassName)))
        shelf = std::count_if(goods->begin(), goods->end(), [](const auto* g) { return g->shop_type == 1; });
    std::vector<const WeaponInfo*> list;
    for (const WeaponInfo& row :
         Wexlo::DAO<WeaponInfo>::GetInfosWithSqlPrepare("select * from WeaponInfo where type_desc=?", {std::any(0)})) {
        if (list.size() >= shelf) break;
        // The list holds GetById's pointer, not the query row's address. A row GetById cannot find
        // is skipped and does not count towards the cap.
        if (const auto* info = Wexlo::DAO<WeaponInfo>::GetById(row.id)) list.push_back(info);
    }
    using Kind = Wexlo::promotion::E_PromotionWeaponType;
    if (promotion.weapon == static_cast<int>(Kind::MixChapter)) {
        std::erase_if(list, [](const WeaponInfo* w) {
            // `islock` is true for open goods, so this drops weapons a rule still keeps closed. A
            // closed weapon with NoType stays.
            const PurchaseLock lock = StoreManager::IsLockPurchase(w->id);
            return (!lock.islock && lock.UnlockType != UnLockType::NoType) || OneOf(w->id, {102322, 103024, 104024});
        });
    } else if (promotion.weapon == static_cast<int>(Kind::Diamond)) {
        const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
        std::erase_if(list, [chapter](const WeaponInfo* w) {
            const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(w->id);
            // The thousands digit of the id is matched with the chapter: 102522 gives 2522 / 1000
            // = 2. A weapon without a goods row passes the price test.
            return (goods && goods->price_type == static_cast<int>(PriceType::Gold)) ||
                   (w->id % 10000) / 1000 != chapter ||
                   w->s_type == static_cast<int>(WeaponInfo::E_SubType::Vip) ||
                   w->s_type == static_cast<int>(WeaponInfo::E_SubType::Event) ||
                   OneOf(w->id, {102522, 103024, 104024, 103522, 102322});
        });
    } else if (promotion.weapon != 0) {
        // Any other non-zero value is itself a weapon id. An unknown one empties the list, and
        // ChooseWeapon then returns 0.
        const auto* fixed = Wexlo::DAO<WeaponInfo>::GetById(promotion.weapon);
        list = fixed ? std::vector<const WeaponInfo*>{fixed} : std::vector<const WeaponInfo*>{};
    }
    return list;
}

// ChooseWeapon returns 0 both for a pack without a weapon and for a named weapon the tables lack.
// RegisterGrant uses this test to tell them apart and refuse the second.
bool PromotionOffer::NamesOneWeapon(const Wexlo::promotion& promotion) {
    using Kind = Wexlo::promotion::E_PromotionWeaponType;
    return promotion.id == HolidayPromotionId ||
           (promotion.weapon != 0 && promotion.weapon != static_cast<int>(Kind::MixChapter) &&
            promotion.weapon != static_cast<int>(Kind::Diamond));
}

int PromotionOffer::ChooseWeapon(const Wexlo::promotion& promotion) {
    if (promotion.weapon == 0) return 0;  // a pack without a weapon, whatever the list holds
    const WeaponInfo* best = nullptr;
    for (const WeaponInfo* w : Candidates(promotion))
        if (!best || w->fire > best->fire) best = w;  // the earlier one stays among equals
    return best ? best->id : 0;
}

void PromotionOffer::Purchase(const Wexlo::promotion& promotion, int weaponId, bool withProp, const Granted& granted) {
    ServiceRequest request{{"playerId", std::to_string(ServiceUtil::CurrentPlayerId())},
                           {"diamond", std::to_string(promotion.diamond)},
                           {"gold", std::to_string(promotion.gold)},
                           {"weapon", std::to_string(weaponId)}};
    if (withProp) request["prop"] = std::to_string(promotion.prop);
    // Both callbacks share this flag with the check after the call. A bool captured by copy would
    // still read false there, and `granted` would hear a second, failed answer.
    auto answered = std::make_shared<bool>(false);
    PromotionService::Instance().PromotionPurchase(
        request,
        [granted, answered](const nlohmann::json& data) {
            *answered = true;
            // An answer that is not an array still counts as success, with an empty item list.
            if (granted) granted(true, data.is_array() ? data : nlohmann::json::array());
        },
        [granted, answered](int) {
            *answered = true;
            if (granted) granted(false, nlohmann::json::array());
        });
    // The service answers at once; an error reply reaches neither callback.
    if (!*answered && granted) granted(false, nlohmann::json::array());
}

// Must run before the store hands orders back: PurchaseRoad::OnPurchase turns away an ungranted
// order whose product has neither a grant nor an open buy.
void PromotionOffer::RegisterGrants() {
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    if (!rows) return;
    for (const auto* product : *rows) RegisterGrant(*product);
}

void PromotionOffer::RegisterGrant(const Wexlo::Recharge& product) {
    // When two rows share a promotion, only the first gets this grant.
    if (product.promotion == 0 || product.google_play.empty() || ProductOf(product.promotion) != &product) return;
    const auto* fund =
        Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(Package::E_Package::MonetaryFund);
    if (fund && (product.promotion == fund->GoldPromotionId || product.promotion == fund->DiamondPromotionId))
        return;
    // The advert manager grants the remove-adverts product itself: record, bonus and the buyer's step.
    if (product.promotion == AdvertisingManager::kRemoveAdvertsPromotion) return;
    // The grant may run long after this call, so it captures the id alone and looks the row up
    // when an order arrives.
    const int promotionId = product.promotion;
    PurchaseRoad::Instance().SetGrant(product.google_play, [promotionId](const SDK::Purchase&,
                                                                          const PurchaseRoad::Promise& promise,
                                                                          const PurchaseRoad::Written& written) {
        const auto* promotion = Wexlo::DAO<Wexlo::promotion>::GetById(promotionId);
        if (!promotion) {
            engine::Trace::Line("error", "promotion " + std::to_string(promotionId) + " is missing; not granted");
            return written(false);
        }
        const PurchasePromise pay = promise ? *promise : DefaultGrant(*promotion);
        // Three cases: a non-zero weapon must exist in the tables; a promise with weapon 0 is
        // valid, as none was shown; weapon 0 without a promise is refused if the promotion names a
        // weapon.
        const bool unknown = pay.weapon != 0 ? !Wexlo::DAO<WeaponInfo>::GetById(pay.weapon)
                                             : !promise && NamesOneWeapon(*promotion);
        if (unknown) {
            // Paid for a weapon the tables do not hold: nothing rather than part of it.
            engine::Trace::Line("error", "promotion " + std::to_string(promotionId) +
                                             ": its weapon is unknown; the whole order is refused");
            return written(false);
        }
        // Purchase reads its amounts from a promotion, so the promised ones are laid over a copy
        // and the table's row stays unchanged.
        Wexlo::promotion paid = *promotion;
        paid.gold = pay.gold, paid.diamond = pay.diamond, paid.prop = pay.prop;
        Purchase(paid, pay.weapon, pay.prop != 0, [promotionId, written](bool ok, const nlohmann::json& data) {
            if (ok) {
                lastGranted_[promotionId] = data;
                FrameWork::ClearWithManagers<PromotionOffer>([] { lastGranted_.clear(); });  // tests
                // Called before `written`, so with a service that answers at once the road's
                // savepoint is still open, and database writes made here commit or roll back with
                // the grant.
                if (auto* package = Package::PackageManager::Instance().GetPackage(promotionId))
                    package->Buy(nullptr, std::nullopt);
                // The one-time gift bags are gone once delivered, live or handed back at start.
                if (promotionId == OneJewelGiftBagPromotionId) engine::Settings::SetInt("OneJewelGiftBag", 1);
                if (promotionId == OneGoldGiftBagPromotionId) engine::Settings::SetInt("OneGoldGiftBag", 1);
            }
            written(ok);
        });
    });
}

PurchasePromise PromotionOffer::Shown(const std::string& place, const Wexlo::promotion& promotion, int32_t gold,
                                      int weapon, bool withProp) {
    // `doubled` stays false. Only the gold is the caller's figure; the diamonds are the row's own.
    PurchasePromise shown;
    shown.place = place;
    shown.gold = gold;
    shown.diamond = promotion.diamond;
    shown.weapon = weapon;
    shown.prop = withProp ? promotion.prop : 0;
    return shown;
}

PurchasePromise PromotionOffer::DefaultGrant(const Wexlo::promotion& promotion) {
    int weapon = ChooseWeapon(promotion);
    // The cast gives null for a missing package or one of another type, and the weapon from
    // ChooseWeapon then stands.
    if (auto* limited =
            dynamic_cast<Package::PackageTimeLimit*>(Package::PackageManager::Instance().GetPackage(promotion.id));
        limited && limited->Weapon)
        weapon = limited->Weapon->id;
    return Shown("default grant", promotion, StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(promotion.gold)),
                 weapon, promotion.prop != 0);
}

nlohmann::json PromotionOffer::LastGranted(int promotionId) {
    // Looked up with find, because operator[] would store a null entry for a promotion not granted
    // yet.
    auto it = lastGranted_.find(promotionId);
    return it == lastGranted_.end() ? nlohmann::json::array() : it->second;
}
