#pragma once
// The store's logic: purchase and list requests to the shop services, signed money changes,
// money checks for goods and prices, the lack-money prompts, the unlock rule of weapon goods,
// the free lottery draws and the store counters. It keeps no state between calls.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Singleton.h"
#include "data/records/StoreRecords.h"
#include "progression/awards/AwardData.h"
#include "store/Currency.h"
#include "store/FreeBuyData.h"
#include "store/PurchaseLock.h"

class WeaponData;

class StoreManager : public FrameWork::Singleton<StoreManager> {
public:
    using AwardsCallback = std::function<void(const std::vector<AwardData>&)>;
    using ListCallback = std::function<void(const std::vector<std::array<int, 2>>&)>;
    using ErrorCallback = std::function<void(int code)>;  // never called: errors show as pop-ups
    using DataCallback = std::function<void(const nlohmann::json&)>;

    bool Init() { return true; }

    // --- the fine-weapon lottery ---
    static constexpr int GoldBuyOne = 10001, GoldBuyTen = 10002, DiamondBuyOne = 10003, DiamondBuyTen = 10004;
    static const Wexlo::PurchaseItem* GetGoldBuyOne() { return Goods(GoldBuyOne); }
    static const Wexlo::PurchaseItem* GetGoldBuyTen() { return Goods(GoldBuyTen); }
    static const Wexlo::PurchaseItem* GetDiamondBuyOne() { return Goods(DiamondBuyOne); }
    static const Wexlo::PurchaseItem* GetDiamondBuyTen() { return Goods(DiamondBuyTen); }
    // The free draw of the gold or the diamond lottery, from "player_daily_stats" (no row: one
    // is due).
    static FreeBuyData IsFreeGoldBuyOne();
    static FreeBuyData IsFreeDiamondBuyOne();
    // The free draw a goods id stands for (10001 gold, 10003 diamond), or none.
    static std::optional<FreeBuyData> FreeDrawOf(int goodsId);
    // The free draws a stored count stands for now: the count is the day's, so one whose last draw
    // lies on an earlier UTC day of the server-corrected clock counts 0.
    static int32_t DrawsToday(int32_t count, int32_t lastDrawTime);

    // --- catalogue ---
    // The record of each entry's first element, in list order (unknown ids skipped).
    static std::vector<const Wexlo::PurchaseItem*> GetStoreItems(const std::vector<std::array<int, 2>>& list);
    // The gift's item slots up to the first empty one.
    static std::vector<AwardData> GetAwardsByGiftPackId(int goodsId);
    // Store counters of module status 6: each field modulo 1000.
    static int GetMallDailyRefreshCount();
    static int GetPKDailyStoreCount();
    static int GetChallengeStoreCount();
    static int GetShowTimesOfMiddleCardBuyOne();  // 10 - int4

    // --- money checks ---
    // `fullPrice` of one unit as the goods is charged: its discount factor applied the shop
    // service's way, factor x price to the nearest whole number with halves to even (0.5 x 101 is
    // 50, 0.5 x 103 is 52); factor 0 is no discount. Labels, money checks and charges all use it, and
    // a count of units costs count x this unit price.
    static int64_t DiscountedPrice(const Wexlo::PurchaseItem& goods, int64_t fullPrice);
    // The goods must exist (a programming error otherwise); None stands for its own price type.
    static bool IsMoneyEnoughToPurchase(int goodsId, PriceType type);
    static bool IsMoneyEnoughToPurchase(const Currency& price);
    static bool IsMoneyEnoughToPurchase(int goodsId, int64_t count);
    static bool IsMoneyEnough(PriceType type, int64_t amount);

    // --- requests (the local services answer before these return) ---
    void ReqPurchaseGoods(int goodsId, bool isFree, int priceType, const AwardsCallback& succ,
                          const ErrorCallback& error = nullptr);
    void ReqPurchaseGoodswithCount(int goodsId, int count, bool isFree, int priceType, float discount,
                                   const AwardsCallback& succ, const ErrorCallback& error = nullptr);
    void ReqPurchaseGoodswithCount(int goodsId, int count, bool isFree, int priceType, const AwardsCallback& succ,
                                   const ErrorCallback& error = nullptr);
    void ReqShopGoodsList(int storeType, int subStoreType, const ListCallback& succ,
                          const ErrorCallback& error = nullptr);
    // Adds signed amounts to the money row: fail(0) for no value, None or an empty list; fail(2)
    // without a money row; fail(104) or fail(105) (and nothing written) when gold or diamonds
    // would go below zero.
    void ReqMoneyChange(PriceType type, int64_t amount, const DataCallback& succ, const ErrorCallback& fail);
    void ReqMoneyChange(const std::optional<Currency>& price, const DataCallback& succ, const ErrorCallback& fail);
    void ReqMoneyChange(const std::vector<std::optional<Currency>>& prices, const DataCallback& succ,
                        const ErrorCallback& fail);

    // --- weapon goods ---
    // The unlock rule of weapon goods (goods id = weapon id; both records must exist). `islock`
    // true means open; a result is locked only with `islock` false and a type other than NoType.
    static PurchaseLock IsLockPurchase(int goodsId);
    // The first shelf weapon of the newest unlocked chapter sold for gold (diamonds), optionally
    // of one weapon type; none without one.
    static std::shared_ptr<WeaponData> GetCurrentChapterGoldWeapon();
    static std::shared_ptr<WeaponData> GetCurrentChapterDiamondWeapon();
    static std::shared_ptr<WeaponData> GetCurrentChapterShotGunGoldWeapon();
    static std::shared_ptr<WeaponData> GetCurrentChapterPistolGoldWeapon();
    static std::shared_ptr<WeaponData> GetCurrentChapterRifleGoldWeapon();
    static std::shared_ptr<WeaponData> GetCurrentChapterFalcrestGoldWeapon();
    // Best-weapon searches: from the player's strongest owned weapon (of the type), each shelf
    // weapon meeting the conditions takes over when its goods `order` is higher (on equal `order`
    // the earlier one stays); none when the player owns no such weapon. A weapon without a goods
    // row has order 0.
    static std::shared_ptr<WeaponData> GetUnlockWeaponMaxPower(int maxChapter);
    static std::shared_ptr<WeaponData> GetUnlockIsActiveWeaponMaxPower(int maxChapter);
    // The same up to the newest unlocked chapter, shown weapons only, open by IsLockPurchase.
    static std::shared_ptr<WeaponData> GetUnlockIsActiveFalcrestMaxPower();
    static std::shared_ptr<WeaponData> GetUnlockShotGunWeaponMaxPower();
    static std::shared_ptr<WeaponData> GetUnlockHandGunWeaponMaxPower();
    static std::shared_ptr<WeaponData> GetUnlockRifleWeaponMaxPower();

    // --- lack-money prompts ---
    static void PopNotEnoughMoneyView(PriceType type);
    static bool PopNotEnoughMoneyView(const Wexlo::PurchaseItem& goods, PriceType type);
    static bool PopNotEnoughMoneyView(const Currency& price);
    static void ShowNotEnouchMoney(PriceType type, int64_t price);

private:
    static const Wexlo::PurchaseItem* Goods(int id);
    // saleKind: WeaponInfo s_type; type 0 takes any weapon type.
    static std::shared_ptr<WeaponData> ChapterWeapon(int saleKind, int type);
    static std::shared_ptr<WeaponData> BestWeapon(std::shared_ptr<WeaponData> start,
                                                  const std::function<bool(const WeaponData&)>& meets);
    static std::shared_ptr<WeaponData> BestShownOpenWeapon(std::shared_ptr<WeaponData> start, int weaponType);
    static const Wexlo::PurchaseItem& RequireGoods(int id);
    static FreeBuyData FreeDraw(const char* timeColumn, const char* countColumn, int duration, int maxTimes);
    void Purchase(int goodsId, int count, bool isFree, int priceType, const std::optional<std::string>& discount,
                  const AwardsCallback& succ);
};
