#pragma once
// The lobby's catalogue of weapons: every catalogue row by id and by weapon type, those the player
// does not own, the equipped weapon, the daily discounts kept in module-status records 650 to 657,
// prices after discount, chapter use, promoted weapons and the target range's recommendation.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "armory/WeaponData.h"
#include "core/Options.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"

class WeaponManager : public FrameWork::Singleton<WeaponManager> {
public:
    using Catalogue = OrderedMap<int, const Wexlo::WeaponInfo*>;
    using ByType = std::map<WeaponType, std::vector<const Wexlo::WeaponInfo*>>;

    static constexpr int NoDiscountWeaponId = 101021;  // never discounted

    // Follows "Weapon_Unlock", "Weapon_EquipChange" and "Weapon_Update".
    WeaponManager();

    // --- building (once per run, after the inventory and the module-status records) ---
    void Init();
    // The first owned weapon, in the inventory's order, that is equipped; none without one.
    std::shared_ptr<WeaponData> GetWeaponEquip() const;
    // The equipped weapon and the weapons not owned per type, anew.
    void UpdateLockWeaponInfo();
    // The inventory's owned weapons (not a copy).
    const OrderedMap<int, std::shared_ptr<WeaponData>>& WeaponUnlock() const;

    // --- prices ---
    // 999999999 when the weapon is not sold for that currency; else the price, less the day's
    // discount unless `originalPrice`: what the shop service charges for the factor 1 - off.
    int64_t GetWeaponPrice(int WeaponId, int priceType, bool originalPrice) const;
    // The weapon's discount fraction, 0 without one.
    float GetWeaponPriceOff(int WeaponId, int priceType) const;
    // True for an owned weapon or one outside the catalogue; else whether the player can pay the
    // price less `off`, in `priceType`, or in any of the goods' currencies for priceType 0.
    bool GetIsEnoughMoneyBugWeapon(int weaponId, float off, int priceType) const;

    // --- chapters and picks ---
    // Whether the newest unlocked chapter has reached the weapon's first usable chapter; false for no
    // row or a negative chapter.
    bool IsWeaponCanUseForChapter(const Wexlo::WeaponInfo* weaponInfo, int chapterId) const;
    bool IsWeaponCanUseForChapter(int weaponId, int chapterId) const;
    const Wexlo::WeaponInfo* GetPromotionWeapon(int promotionId) const;
    const Wexlo::WeaponInfo* GetPromotionWeapon(const Wexlo::promotion& promotion) const;
    // A weapon not owned at start that is still usable at or after the newest unlocked chapter,
    // drawn uniformly; either list may be none.
    const Wexlo::WeaponInfo* RandomUnlockWeaponChapterUp(
        const std::optional<std::vector<int>>& unContainSubType,
        const std::optional<std::vector<int>>& unContainWeaponType) const;
    // The weakest weapon worth recommending for the target range.
    const Wexlo::WeaponInfo* GetDailyMissionRecomandWeapon() const;

    // --- the discount cycle ---
    void GetOffWeapon();
    void CalcWeaponOffMost();
    void CalcWeaponOff(WeaponType weaponType);
    void CalcWeaponOff();
    // Writes the record through the module-status service.
    void UpdateSaveDate(const PMS_WeaponOff& pms);

    // --- bus handlers ---
    MaybeOptions OnWeaponUnlock(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnWeaponChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnWeaponUpgrade(bool hasCallBack, const MaybeOptions& options);

    // --- state ---
    Catalogue WeaponAll;   // "WeaponInfo" rows with u_type 0, in table order
    Catalogue WeaponLock;  // the catalogue weapons not owned at Init; kept for the run
    ByType mWeaponAllType;
    ByType mWeaponLockAllType;  // not owned now, per type
    std::shared_ptr<WeaponData> WeaponEquiped;
    std::optional<PMS_WeaponOff> WeaponOffMost;                    // the featured discount (type 650)
    std::map<WeaponType, std::optional<PMS_WeaponOff>> WeaponOff;  // per type (650 + type)
    std::vector<float> WeaponOffValueMost;  // fractions of the featured discount ("WeaponOff" row 1)
    std::vector<float> WeaponOffValue;      // fractions of the per-type discounts (row 2)

private:
    bool Owns(int weaponId) const;
    // The goods row of a catalogue weapon, else null.
    const Wexlo::PurchaseItem* GoodsOf(int weaponId) const;
    // The discount record that names the weapon, else none.
    std::optional<float> OffOf(int weaponId) const;
    // Is a stored discount to be drawn again: none, a weapon outside the catalogue, or a day passed.
    bool NeedsNewDraw(const PlayerModuleStatus* record) const;
    static int Newest();
};
