/*
 * Holds the store's rules: free draws, catalogue lookups, price checks, purchase requests, unlock
 * conditions and the choice of weapons to recommend. Purchases are turned into string requests for
 * ShopPurchaseService, and its reply is converted back into AwardData for the caller. Money
 * changes instead work on the player's money row and pass through DataManager as a reply built
 * here. The weapon pickers share BestWeapon and ChapterWeapon and differ in their filters.
 * Balances, owned weapons and stage progress are read from other managers at the time of each
 * call.
 */
#include "store/StoreManager.h"

#include <charconv>
#include <string>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "data/rows/T_Player.h"
#include "platform/CloudSaveService.h"
#include "progression/UserRoleManager.h"
#include "services/GetShopListService.h"
#include "services/ServiceErrorCode.h"
#include "services/ServiceUtil.h"
#include "services/ShopPurchaseService.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"

namespace {

int PlayerId_StoreManager() {
    return ServiceUtil::CurrentPlayerId();
}

int64_t Balance(PriceType type) {
    return UserRoleManager::Instance().GetMoneyWithType(type);
}

// A column that is absent from the row reads as 0, which FreeDraw takes as never drawn or no draws
// made.
int32_t CellInt(const Wexlo::RowMap& row, const char* column) {
    int32_t value = 0;
    if (auto it = row.find(column); it != row.end()) Wexlo::Cell::ToInt32(it->second, value);
    return value;
}

// The member pointer selects which counter of the challenge record to read. A plain counter keeps
// its last three digits, so 2003 gives 3. With remaining set, the result is what is left of 10, so
// 3 gives 7; it is not clamped, and a counter above 10 gives a negative number. Without a record
// the caller's fallback is returned.
int Counter_StoreManager(int PlayerModuleStatus::*field, int fallback, bool remaining) {
    const PlayerModuleStatus* record =
        UserRoleManager::Instance().GetPlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::Chanllenge));
    if (!record) return fallback;
    return remaining ? 10 - record->*field : record->*field % 1000;
}

}  // namespace

// --- the fine-weapon lottery ---

const Wexlo::PurchaseItem* StoreManager::Goods(int id) {
    // Null for an unknown id. Callers that cannot go on without the goods use RequireGoods
    // instead.
    return Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
}

const Wexlo::PurchaseItem& StoreManager::RequireGoods(int id) {
    const Wexlo::PurchaseItem* goods = Goods(id);
    Assert::Be(goods != nullptr, "[StoreManager IsMoneyEnoughToPurchase] id = {0} Goods Is Not Exist ", id);
    return *goods;
}

// Works out whether a draw is free now from two columns of the daily stats row. Both the quota and
// the waiting time must allow it. With a duration of 600 and a last draw at 1000, the next free
// draw starts at 1600, provided that fewer than maxTimes draws are counted for the day.
FreeBuyData StoreManager::FreeDraw(const char* timeColumn, const char* countColumn, int duration, int maxTimes) {
    FreeBuyData data;
    data.freeDuration = duration;
    data.maxFreeTimes = maxTimes;
    if (auto rows = DataStore::Instance().Query("select * from player_daily_stats"); rows && !rows->empty()) {
        data.lastBuyTime = CellInt(rows->front(), timeColumn);
        // The count goes through DrawsToday first, so draws from an earlier day do not use up
        // today's quota.
        data.boughtTimes = DrawsToday(CellInt(rows->front(), countColumn), data.lastBuyTime);
    }
    // A last draw time of 0 means no draw yet and skips the wait. The cast applies before the
    // addition, so the sum is made in double and cannot overflow an integer.
    data.isFree = data.boughtTimes < data.maxFreeTimes &&
                  (data.lastBuyTime == 0 || TimeUtil::GetLocalTS() >= static_cast<double>(data.lastBuyTime) + duration);
    return data;
}

// Up to five free draws a day, each at least 600 after the last draw.
FreeBuyData StoreManager::IsFreeGoldBuyOne() {
    return FreeDraw("ggacha_time", "ggacha_count", 600, 5);
}

// One free draw, with a wait of 172800. A count that has gone back to 0 is not enough; the wait
// must have passed as well.
FreeBuyData StoreManager::IsFreeDiamondBuyOne() {
    return FreeDraw("dgacha_time", "dgacha_count", 172800, 1);
}

// The stored count is not changed here. It is only read as 0 once the last draw lies on an earlier
// day.
int32_t StoreManager::DrawsToday(int32_t count, int32_t lastDrawTime) {
    return TimeUtil::IsOverDayFromTime(lastDrawTime) ? 0 : count;
}

// Only these two goods can be free. An empty result means that the goods have no free draw at all,
// which differs from a FreeBuyData whose isFree is false.
std::optional<FreeBuyData> StoreManager::FreeDrawOf(int goodsId) {
    if (goodsId == GoldBuyOne) return IsFreeGoldBuyOne();
    if (goodsId == DiamondBuyOne) return IsFreeDiamondBuyOne();
    return std::nullopt;
}

// --- catalogue ---

std::vector<const Wexlo::PurchaseItem*> StoreManager::GetStoreItems(const std::vector<std::array<int, 2>>& list) {
    std::vector<const Wexlo::PurchaseItem*> items;
    // Only the first number of each pair, the goods id, is used. Unknown ids are dropped, so the
    // result can be shorter than the list and its indexes need not match.
    for (const auto& entry : list)
        if (const Wexlo::PurchaseItem* goods = Goods(entry[0])) items.push_back(goods);
    return items;
}

std::vector<AwardData> StoreManager::GetAwardsByGiftPackId(int goodsId) {
    std::vector<AwardData> awards;
    const Wexlo::PurchaseItem* goods = Goods(goodsId);
    if (!goods) return awards;
    const AwardData slots[] = {{goods->item1_id, goods->item1_num, goods->item1_rev_id},
                               {goods->item2_id, goods->item2_num, goods->item2_rev_id},
                               {goods->item3_id, goods->item3_num, goods->item3_rev_id},
                               {goods->item4_id, goods->item4_num, goods->item4_rev_id},
                               {goods->item5_id, goods->item5_num, goods->item5_rev_id},
                               {goods->item6_id, goods->item6_num, goods->item6_rev_id}};
    for (const AwardData& slot : slots) {
        // The first empty slot ends the pack. Ids 5, 8, 0, 9 give two awards, and the 9 is never
        // reached, so the slots must be filled from the front without gaps.
        if (slot.id == 0) break;
        awards.push_back(slot);
    }
    return awards;
}

int StoreManager::GetMallDailyRefreshCount() {
    return Counter_StoreManager(&PlayerModuleStatus::int1, 0, false);
}
int StoreManager::GetPKDailyStoreCount() {
    return Counter_StoreManager(&PlayerModuleStatus::int2, 0, false);
}
int StoreManager::GetChallengeStoreCount() {
    return Counter_StoreManager(&PlayerModuleStatus::int3, 0, false);
}
// Counts down from 10, unlike the three counters above: an int4 of 4 gives 6, and a player without
// a record gets the full 10.
int StoreManager::GetShowTimesOfMiddleCardBuyOne() {
    return Counter_StoreManager(&PlayerModuleStatus::int4, 10, true);
}

// --- money checks ---

int64_t StoreManager::DiscountedPrice(const Wexlo::PurchaseItem& goods, int64_t fullPrice) {
    // A discount of 0 means that there is none, not that the goods cost nothing, so it must not
    // reach the multiplication by a factor.
    return goods.discount != 0 ? ShopPurchaseService::DiscountedPrice(fullPrice, goods.discount) : fullPrice;
}

// PriceType::None stands for the goods' own currency. The price is taken from price_all for the
// chosen currency, and the discount is applied to it before the comparison. A balance equal to the
// price is enough.
bool StoreManager::IsMoneyEnoughToPurchase(int goodsId, PriceType type) {
    const Wexlo::PurchaseItem& goods = RequireGoods(goodsId);
    if (type == PriceType::None) type = static_cast<PriceType>(goods.price_type);
    auto price = goods.price_all.find(static_cast<int>(type));
    Assert::Be(price != goods.price_all.end(), "[StoreManager IsMoneyEnoughToPurchase] id = {0} has no price of type {1}",
               goodsId, static_cast<int>(type));
    return Balance(type) >= DiscountedPrice(goods, price->second);
}

// The price is compared as given, with no discount looked up. A price without a currency can never
// be paid.
bool StoreManager::IsMoneyEnoughToPurchase(const Currency& price) {
    if (price.PriceType == PriceType::None) return false;
    return Balance(price.PriceType) >= price.Price;
}

// The overload is chosen by the type of the second argument: a PriceType asks about a currency, a
// number about a quantity. The discount is applied to one unit before multiplying, so ten units at
// a discounted 90 need 900.
bool StoreManager::IsMoneyEnoughToPurchase(int goodsId, int64_t count) {
    const Wexlo::PurchaseItem& goods = RequireGoods(goodsId);
    return Balance(static_cast<PriceType>(goods.price_type)) >= count * DiscountedPrice(goods, goods.price);
}

bool StoreManager::IsMoneyEnough(PriceType type, int64_t amount) {
    return Balance(type) >= amount;
}

// --- requests ---

void StoreManager::Purchase(int goodsId, int count, bool isFree, int priceType,
                            const std::optional<std::string>& discount, const AwardsCallback& succ) {
    // Goods and count travel in one field: goods 12 bought three times is sent as "12=3".
    ServiceRequest request{{"id", std::to_string(goodsId) + "=" + std::to_string(count)},
                           {"pid", std::to_string(PlayerId_StoreManager())},
                           {"Type", std::to_string(priceType)}};
    // A free draw takes precedence over any discount passed in. When neither applies, the request
    // has no discount key at all.
    if (isFree) {
        request["discount"] = "0";
        request[ShopPurchaseService::FreeDrawKey] = "1";
    } else if (discount) {
        request["discount"] = *discount;
    }
    // The callback is captured by value because the reply may arrive after the caller's reference
    // has gone.
    ShopPurchaseService::Instance().shopPurchase(request, [succ](const nlohmann::json& data) {
        // Bought goods reach the cloud copy now, not only with the next stage result.
        CloudSaveService::Instance().GetSaveDate();
        std::vector<AwardData> awards;
        // A reply that is not an array gives an empty award list, and the callback still runs.
        // Fields absent from an award read as 0.
        if (data.is_array())
            for (const auto& award : data)
                awards.push_back({award.value("id", 0), award.value("count", 0), award.value("rev", 0)});
        if (succ) succ(awards);
    });
}

void StoreManager::ReqPurchaseGoods(int goodsId, bool isFree, int priceType, const AwardsCallback& succ,
                                    const ErrorCallback&) {
    Purchase(goodsId, 1, isFree, priceType, std::nullopt, succ);
}

void StoreManager::ReqPurchaseGoodswithCount(int goodsId, int count, bool isFree, int priceType, float discount,
                                             const AwardsCallback& succ, const ErrorCallback&) {
    // The shortest text that reads back as the same float: the service charges from the very factor
    // the label was drawn with.
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer. A
    // discount of 0.85f becomes "0.85".
    const auto written = std::to_chars(text, text + sizeof text, discount);
    Purchase(goodsId, count, isFree, priceType, std::string(text, written.ptr), succ);
}

void StoreManager::ReqPurchaseGoodswithCount(int goodsId, int count, bool isFree, int priceType,
                                             const AwardsCallback& succ, const ErrorCallback&) {
    // No factor is passed on, so the request leaves the discount out instead of sending a neutral
    // value.
    Purchase(goodsId, count, isFree, priceType, std::nullopt, succ);
}

void StoreManager::ReqShopGoodsList(int storeType, int subStoreType, const ListCallback& succ, const ErrorCallback&) {
    GetShopListService::Instance().shopList(
        {{"pid", std::to_string(PlayerId_StoreManager())},
         {"type", std::to_string(storeType)},
         {"stype", std::to_string(subStoreType)}},
        [succ](const nlohmann::json& data) {
            // Entries with fewer than two elements are skipped, and elements past the second are
            // ignored. The pairs have the form that GetStoreItems takes. A reply without usable
            // pairs still reaches the callback, as an empty list.
            std::vector<std::array<int, 2>> list;
            if (data.is_array())
                for (const auto& pair : data)
                    if (pair.is_array() && pair.size() >= 2)
                        list.push_back({pair[0].get<int>(), pair[1].get<int>()});
            if (succ) succ(list);
        });
}

void StoreManager::ReqMoneyChange(PriceType type, int64_t amount, const DataCallback& succ, const ErrorCallback& fail) {
    // The amount is added to the balance, so a charge is passed as a negative number. The explicit
    // optional picks the overload for a single price, which checks it and forwards to the one for
    // lists.
    ReqMoneyChange(std::optional<Currency>(Currency(type, amount)), succ, fail);
}

void StoreManager::ReqMoneyChange(const std::optional<Currency>& price, const DataCallback& succ,
                                  const ErrorCallback& fail) {
    if (!price || price->PriceType == PriceType::None) {
        if (fail) fail(0);
        return;
    }
    ReqMoneyChange(std::vector<std::optional<Currency>>{price}, succ, fail);
}

// Applies several changes as one. Each entry is added to the money row, the resulting balances are
// checked once, and only then does a reply go to DataManager. With 100 gold, changes of -120 and
// +50 end at 30 and are accepted in either order, since balances between the steps are not
// checked. An empty list, or an entry without a price or currency, calls fail with 0 and sends
// nothing.
void StoreManager::ReqMoneyChange(const std::vector<std::optional<Currency>>& prices, const DataCallback& succ,
                                  const ErrorCallback& fail) {
    if (prices.empty()) {
        if (fail) fail(0);
        return;
    }
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(
        Constant::tbl_player_money, {std::string("player_id"), PlayerId_StoreManager()});
    if (!money) {
        // The missing row is reported as an error reply, so it takes the same way through
        // DataManager as the refusal further down.
        DataManager::Instance().handleData(ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), true, false, nullptr,
                                           fail);
        return;
    }
    for (const auto& price : prices) {
        if (!price || price->PriceType == PriceType::None) {
            if (fail) fail(0);
            return;
        }
        switch (price->PriceType) {
            case PriceType::Gold: money->Gold(money->Gold() + price->Price); break;
            case PriceType::Diamond: money->Diamond(money->Diamond() + price->Price); break;
            case PriceType::PKCoin: money->Pvp_gold(money->Pvp_gold() + price->Price); break;
            case PriceType::Clg_Gold: money->Clg_gold(money->Clg_gold() + price->Price); break;
            default: break;
        }
    }
    // A change the balance cannot carry is refused whole, as the services refuse it.
    if (const int code = ServiceUtil::NegativeBalanceCode(*money); code != 0) {
        DataManager::Instance().handleData(ServiceUtil::ErrorReply(code), true, false, nullptr, fail);
        return;
    }
    // The reply has the form of a service answer with the money row as its update entry, so
    // DataManager handles the new balances and the callback together.
    const nlohmann::json reply = {
        {"ec", ServiceErrorCode::Success},
        {"sync", {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_money, *money)})}}}};
    DataManager::Instance().handleData(reply, true, false, succ, fail);
}

// --- lack-money prompts ---

void StoreManager::PopNotEnoughMoneyView(PriceType type) {
    // These two currencies get no notice from this overload, while the overloads that know a price
    // do prompt for them through ShowNotEnouchMoney.
    if (type == PriceType::PKCoin || type == PriceType::Clg_Gold) return;
    SimplePopPage::OneButton notice(
        type == PriceType::Gold || type == PriceType::Diamond ? Wexlo::Localization::GetText("Equip009") : "",
        Wexlo::Localization::GetText("Equip027"));
    notice.needX = true;
    HudManager::Instance().PopOneBtnNotice(notice);
}

// Returns true when the player can pay, in which case nothing is shown. False means that the
// prompt has been opened and the caller should stop.
bool StoreManager::PopNotEnoughMoneyView(const Wexlo::PurchaseItem& goods, PriceType type) {
    if (IsMoneyEnoughToPurchase(goods.id, type)) return true;
    auto price = goods.price_all.find(static_cast<int>(type));
    ShowNotEnouchMoney(type, price == goods.price_all.end() ? Currency::NoPrice : price->second);
    return false;
}

// Same result as above. A price of type None counts as unaffordable and so leads to the prompt.
bool StoreManager::PopNotEnoughMoneyView(const Currency& price) {
    if (IsMoneyEnoughToPurchase(price)) return true;
    ShowNotEnouchMoney(price.PriceType, price.Price);
    return false;
}

// Gold and diamonds open the lack-money page with the price and currency. Other currencies get a
// one-button notice, whose callback leads to the store page.
void StoreManager::ShowNotEnouchMoney(PriceType type, int64_t price) {
    if (type == PriceType::Gold || type == PriceType::Diamond) {
        PageManager::Instance().PopPage("StorePopupLackMoney", Options{std::any(price), std::any(type), std::any(1)});
        return;
    }
    HudManager::Instance().PopOneBtnNotice(
        {Wexlo::Localization::GetText("Equip010"), Wexlo::Localization::GetText("Equip008"),
         [] { PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)}); }});
}

// --- weapon goods ---

PurchaseLock StoreManager::IsLockPurchase(int goodsId) {
    // Despite the name, islock set to true means that the weapon is open or already owned. When it
    // is false, UnlockType and num tell which condition is still unmet. The owned weapons are
    // searched first, so the goods and weapon records are required only for a weapon that the
    // player lacks.
    PurchaseLock result;
    for (const auto& [id, weapon] : StorageManager::Instance().weaponDict)
        if (weapon && weapon->weaponInfo && weapon->weaponInfo->id == goodsId) {
            result.islock = true;
            return result;
        }
    const Wexlo::PurchaseItem& goods = RequireGoods(goodsId);
    // The same number serves as goods id and weapon id, so a weapon for sale needs a record in
    // both tables.
    const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(goodsId);
    Assert::Be(info != nullptr, "[StoreManager IsLockPurchase] id = {0} Weapon Is Not Exist ", goodsId);
    // A VIP weapon goes through its rule and then stays open: every player has the VIP benefits.
    if (goods.unlock_num == 0 && goods.unlock_type != 3 && info->s_type != 3) {
        // An unlock_num of 0 means no condition, unless the unlock type or the sale type is 3;
        // those go on to the switch.
        result.islock = true;
        return result;
    }
    switch (goods.unlock_type) {
        case 1:
            // The condition is filled in whether or not the stage has been won, so here islock
            // alone decides. With unlock_num 12 the weapon opens once stage 12 is won.
            result.UnlockType = UnLockType::LockType_Stage;
            result.num = goods.unlock_num;
            result.islock = StageManager::Instance().IsStageLevelWin(goods.unlock_num);
            break;
        case 2: {
            auto row = Wexlo::DAO<T_PlayerAchivement>::GetInfoWithCondition(
                Constant::tbl_player_achivement, {std::string("player_id"), PlayerId_StoreManager(),
                                                  std::string("achive_id"), goods.unlock_num});
            // Status 2 or 3 counts as achieved. A player with no row for the achievement is
            // treated like one who has not reached it.
            if (row && (row->Status() == 2 || row->Status() == 3)) {
                result.islock = true;
            } else {
                result.UnlockType = UnLockType::LockType_Achievement;
                result.num = goods.unlock_num;
            }
            break;
        }
        // No progress is looked up for this type: the result names the task condition and leaves
        // islock untouched.
        case 3: result.UnlockType = UnLockType::LockType_Task; break;
        // Other types leave the result as it was constructed. Open_StoreManager accepts a result
        // whose UnlockType is NoType.
        default: break;
    }
    return result;
}

std::shared_ptr<WeaponData> StoreManager::ChapterWeapon(int saleKind, int type) {
    // The chapter is converted to float for the comparison with chapter_id. Small whole numbers
    // are exact in float, so testing with == works.
    const auto chapter = static_cast<float>(StageManager::Instance().GetNewestChapterUnLocked());
    // Returns the first match in the dictionary's order, without ranking. A type of 0 accepts
    // every weapon type, and null is returned when the chapter has no such weapon.
    for (const auto& [id, weapon] : StorageManager::Instance().localAllWeaponDic) {
        const Wexlo::WeaponInfo* info = weapon ? weapon->weaponInfo : nullptr;
        if (info && info->s_type == saleKind && info->chapter_id == chapter && (type == 0 || info->type == type))
            return weapon;
    }
    return nullptr;
}

std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterGoldWeapon() {
    // Sale kind 1 is the gold weapon and 2 the diamond one; the getters below that name a weapon
    // class add its type as a filter.
    return ChapterWeapon(1, 0);
}
std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterDiamondWeapon() {
    return ChapterWeapon(2, 0);
}
std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterShotGunGoldWeapon() {
    return ChapterWeapon(1, static_cast<int>(WeaponType::Shotgun));
}
std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterPistolGoldWeapon() {
    return ChapterWeapon(1, static_cast<int>(WeaponType::Pistol));
}
std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterRifleGoldWeapon() {
    return ChapterWeapon(1, static_cast<int>(WeaponType::Rifle));
}
std::shared_ptr<WeaponData> StoreManager::GetCurrentChapterFalcrestGoldWeapon() {
    return ChapterWeapon(1, static_cast<int>(WeaponType::Snipe));
}

namespace {

// The rank that BestWeapon compares. Weapons without a weapon record or without goods rank as 0.
int GoodsOrder(const WeaponData& weapon) {
    if (!weapon.weaponInfo) return 0;
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weapon.weaponInfo->id);
    return goods ? goods->order : 0;
}

// The first usable chapter is at or below `chapter`; a weapon with no usable chapter never is.
bool UsableBy(const WeaponData& weapon, int chapter) {
    // The empty check must stay ahead of front(). A list of 3, 4, 5 is usable from chapter 3 on
    // and not in chapter 2.
    return weapon.weaponInfo && !weapon.weaponInfo->chapterCanUse.empty() &&
           weapon.weaponInfo->chapterCanUse.front() <= chapter;
}

bool OfType(const WeaponData& weapon, WeaponType type) {
    return weapon.weaponInfo && weapon.weaponInfo->type == static_cast<int>(type);
}

// Reads weaponInfo without a null check, so callers must put OfType or UsableBy before it in the
// && chain. IsLockPurchase also asserts that the goods exist for weapons not owned.
bool Open_StoreManager(const WeaponData& weapon) {
    const PurchaseLock lock = StoreManager::IsLockPurchase(weapon.weaponInfo->id);
    return lock.islock || lock.UnlockType == UnLockType::NoType;
}

}  // namespace

std::shared_ptr<WeaponData> StoreManager::BestWeapon(std::shared_ptr<WeaponData> start,
                                                     const std::function<bool(const WeaponData&)>& meets) {
    // Without a start weapon the result is null, even if the catalogue holds candidates.
    if (!start) return nullptr;
    std::shared_ptr<WeaponData> best = std::move(start);
    // The start weapon is not put through the filter; it is only the rank to beat. The comparison
    // is strict, so a tie keeps the earlier weapon: a start of order 4 against 4, 7 and 6 ends
    // with the 7.
    for (const auto& [id, weapon] : StorageManager::Instance().localAllWeaponDic)
        if (weapon && meets(*weapon) && GoodsOrder(*best) < GoodsOrder(*weapon)) best = weapon;
    return best;
}

std::shared_ptr<WeaponData> StoreManager::GetUnlockWeaponMaxPower(int maxChapter) {
    // The search starts from the player's weapon whatever its type, so the result need not be a
    // Snipe weapon when no candidate has a higher goods order.
    return BestWeapon(
        StorageManager::Instance().heightPowerofPlayersWeapon(), [maxChapter](const WeaponData& w) {
            return OfType(w, WeaponType::Snipe) && UsableBy(w, maxChapter) && Open_StoreManager(w);
        });
}

std::shared_ptr<WeaponData> StoreManager::GetUnlockIsActiveWeaponMaxPower(int maxChapter) {
    auto& storage = StorageManager::Instance();
    // weaponDict is keyed by row, not by weapon id, so ownership takes a scan. It stands last in
    // the filter so that it runs only for weapons that passed the cheaper tests.
    auto owned = [&storage](int weaponId) {
        for (const auto& [row, weapon] : storage.weaponDict)
            if (weapon && weapon->weaponInfo && weapon->weaponInfo->id == weaponId) return true;
        return false;
    };
    // Capturing by reference works because BestWeapon calls the filter only before it returns.
    return BestWeapon(storage.heightPowerofPlayersWeapon(), [&](const WeaponData& w) {
        return OfType(w, WeaponType::Snipe) && UsableBy(w, maxChapter) && w.weaponInfo->isHide == 0 &&
               owned(w.weaponInfo->id);
    });
}

std::shared_ptr<WeaponData> StoreManager::BestShownOpenWeapon(std::shared_ptr<WeaponData> start, int weaponType) {
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    const auto type = static_cast<WeaponType>(weaponType);
    // UsableBy and OfType both reject a missing weaponInfo, so they have to come before isHide and
    // the unlock test, which read it directly.
    return BestWeapon(std::move(start), [chapter, type](const WeaponData& w) {
        return UsableBy(w, chapter) && OfType(w, type) && w.weaponInfo->isHide == 0 && Open_StoreManager(w);
    });
}

std::shared_ptr<WeaponData> StoreManager::GetUnlockIsActiveFalcrestMaxPower() {
    // Each of these four starts from the player's weapon of the same class. If StorageManager
    // returns none for that class, the result is null and no purchasable weapon is suggested in
    // its place.
    return BestShownOpenWeapon(StorageManager::Instance().heightPowerofPlayersWeaponForSnipe(), static_cast<int>(WeaponType::Snipe));
}
std::shared_ptr<WeaponData> StoreManager::GetUnlockShotGunWeaponMaxPower() {
    return BestShownOpenWeapon(StorageManager::Instance().heightPowerofPlayersWeaponForShotGun(), static_cast<int>(WeaponType::Shotgun));
}
std::shared_ptr<WeaponData> StoreManager::GetUnlockHandGunWeaponMaxPower() {
    return BestShownOpenWeapon(StorageManager::Instance().heightPowerofPlayersWeaponForHandGun(), static_cast<int>(WeaponType::Pistol));
}
std::shared_ptr<WeaponData> StoreManager::GetUnlockRifleWeaponMaxPower() {
    return BestShownOpenWeapon(StorageManager::Instance().heightPowerofPlayersWeaponForRifle(), static_cast<int>(WeaponType::Rifle));
}
