/*
 * Keeps the weapon catalogue split into owned and locked weapons, and answers price, chapter and
 * recommendation questions from it. Init loads the rows, groups them by type and then settles the
 * daily discounts, one featured weapon plus one pick per type, which are stored as player module
 * records. Ownership is not copied: it is read from StorageManager's dictionary each time. The bus
 * handlers refresh the grouped locked lists, the equipped weapon and the discounts when the
 * player's weapons change. Price queries read the discounts held in memory, so they depend on Init
 * having run.
 */
#include "armory/WeaponManager.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "armory/StorageManager.h"
#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKeys.h"
#include "data/DAO.h"
#include "engine/core/Random.h"
#include "progression/UserRoleManager.h"
#include "services/ShopPurchaseService.h"
#include "services/module_state.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using Wexlo::WeaponInfo;

// Half-way values go to the even neighbour.
int64_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, to-even by default: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int64_t>(std::nearbyint(value));
}

template <class T>
bool Contains_WeaponManager(const std::optional<std::vector<T>>& list, const T& value) {
    // An absent list contains nothing, so a caller that passes none excludes nothing.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

bool IsVip(const WeaponInfo* info) {
    return info->s_type == static_cast<int>(WeaponInfo::E_SubType::Vip);
}

// One uniform pick of a list, none from an empty one.
template <class T>
const T* Draw_WeaponManager(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    // The result points into the list, so the list must outlive it. The size is passed as an upper
    // bound that must not itself be drawn.
    return &list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

const WeaponInfo* HighestFireMax(const std::vector<const WeaponInfo*>& candidates) {
    const WeaponInfo* best = nullptr;
    // The strict comparison lets the earliest candidate win a tie; an empty list gives null.
    for (const WeaponInfo* info : candidates)
        if (!best || info->firemax > best->firemax) best = info;
    return best;
}

int FirstChapter(const WeaponInfo* info) {
    return info->chapterCanUse.empty() ? 0 : info->chapterCanUse.front();
}

}  // namespace

WeaponManager::WeaponManager() {
    EventDispatcher::RegEvent(EventName(EventKeys::Weapon_Unlock),
                              engine::Handler::Of(this, &WeaponManager::OnWeaponUnlock));
    EventDispatcher::RegEvent(EventName(EventKeys::Weapon_EquipChange),
                              engine::Handler::Of(this, &WeaponManager::OnWeaponChange));
    EventDispatcher::RegEvent(EventName(EventKeys::Weapon_Update),
                              engine::Handler::Of(this, &WeaponManager::OnWeaponUpgrade));
}

int WeaponManager::Newest() {
    return StageManager::Instance().GetNewestChapterUnLocked();
}

const OrderedMap<int, std::shared_ptr<WeaponData>>& WeaponManager::WeaponUnlock() const {
    return StorageManager::Instance().weaponDict;
}

bool WeaponManager::Owns(int weaponId) const {
    return WeaponUnlock().Contains(weaponId);
}

// --- building ---

void WeaponManager::Init() {
    // The order matters: the locked lists are derived from WeaponAll, and the discount draw at the
    // end needs both those lists and the two value lists.
    WeaponAll.Clear();
    for (const WeaponInfo* info :
         Wexlo::DAO<WeaponInfo>::GetAllInfos("WeaponInfo").value_or(std::vector<const WeaponInfo*>{}))
        if (info->u_type == 0) WeaponAll.TryAdd(info->id, info);
    WeaponEquiped = GetWeaponEquip();
    WeaponLock.Clear();
    mWeaponAllType.clear();
    // Indexing creates an empty list for each type, so a type without weapons still has an entry.
    for (WeaponType t : AllWeaponTypes) mWeaponAllType[t];
    for (const auto& [id, info] : WeaponAll) {
        if (!Owns(id)) WeaponLock.TryAdd(id, info);
        mWeaponAllType[static_cast<WeaponType>(info->type)].push_back(info);
    }
    UpdateLockWeaponInfo();
    // Row 1 holds the discount values for the featured weapon, row 2 those for the per-type picks.
    // A missing row leaves an empty list, and a draw from it yields a discount of 0.
    const Wexlo::WeaponOff* most = Wexlo::DAO<Wexlo::WeaponOff>::GetById(1);
    const Wexlo::WeaponOff* perType = Wexlo::DAO<Wexlo::WeaponOff>::GetById(2);
    WeaponOffValueMost = most ? most->off : std::vector<float>{};
    WeaponOffValue = perType ? perType->off : std::vector<float>{};
    GetOffWeapon();
}

std::shared_ptr<WeaponData> WeaponManager::GetWeaponEquip() const {
    // The first weapon in dictionary order with a nonzero equiped value wins, whichever slot that
    // value stands for; with none equipped the result is null.
    for (const auto& [id, weapon] : WeaponUnlock())
        if (weapon && weapon->props.equiped != 0) return weapon;
    return nullptr;
}

void WeaponManager::UpdateLockWeaponInfo() {
    WeaponEquiped = GetWeaponEquip();
    // Rebuilt from scratch against current ownership, so a newly owned weapon drops out without
    // being searched for.
    mWeaponLockAllType.clear();
    for (WeaponType t : AllWeaponTypes) mWeaponLockAllType[t];
    for (const auto& [id, info] : WeaponAll)
        if (!Owns(id)) mWeaponLockAllType[static_cast<WeaponType>(info->type)].push_back(info);
}

// --- prices ---

const Wexlo::PurchaseItem* WeaponManager::GoodsOf(int weaponId) const {
    if (!WeaponAll.Contains(weaponId)) return nullptr;
    return Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponId);
}

std::optional<float> WeaponManager::OffOf(int weaponId) const {
    // The featured discount takes precedence; otherwise the weapon must be the current pick of its
    // own type. No value means no discount applies, which callers turn into 0.
    if (WeaponOffMost && WeaponOffMost->WeaponId() == weaponId) return WeaponOffMost->PriceOff();
    const WeaponInfo* const* info = WeaponAll.Find(weaponId);
    if (!info) return std::nullopt;
    auto it = WeaponOff.find(static_cast<WeaponType>((*info)->type));
    if (it != WeaponOff.end() && it->second && it->second->WeaponId() == weaponId)
        return it->second->PriceOff();
    return std::nullopt;
}

int64_t WeaponManager::GetWeaponPrice(int WeaponId, int priceType, bool originalPrice) const {
    const Wexlo::PurchaseItem* goods = GoodsOf(WeaponId);
    if (!goods) return Currency::NoPrice;
    auto entry = goods->price_all.find(priceType);
    if (entry == goods->price_all.end()) return Currency::NoPrice;
    // The undiscounted price leaves before the discount lookup, so it is the table's number
    // unchanged.
    if (originalPrice) return entry->second;
    // What the shop charges for the factor 1 - off that a purchase sends, so the label is the charge
    // (in double precision 0.85 x 70 gave 59 and the shop took 60).
    const float off = OffOf(WeaponId).value_or(0.0f);
    // The discount is a share, not a factor: an off of 0.2 is passed on as 0.8.
    return ShopPurchaseService::DiscountedPrice(entry->second, 1.0f - off);
}

float WeaponManager::GetWeaponPriceOff(int WeaponId, int) const {
    return OffOf(WeaponId).value_or(0.0f);
}

bool WeaponManager::GetIsEnoughMoneyBugWeapon(int weaponId, float off, int priceType) const {
    // Owned weapons and ids outside the catalogue count as affordable, so true here does not prove
    // that the weapon is on sale.
    if (Owns(weaponId) || !WeaponAll.Contains(weaponId)) return true;
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponId);
    if (!goods) return false;
    // A nonzero priceType tests that currency alone. With 0, the loop further down accepts the
    // first currency the player has enough of. The discount comes from the caller and is not
    // looked up here.
    if (priceType != 0) {
        auto entry = goods->price_all.find(priceType);
        if (entry == goods->price_all.end()) return false;
        Currency price{static_cast<PriceType>(priceType),
                       static_cast<int32_t>((1.0f - off) * static_cast<float>(entry->second))};
        return StoreManager::IsMoneyEnoughToPurchase(price);
    }
    for (const auto& [type, amount] : goods->price_all) {
        Currency price{static_cast<PriceType>(type),
                       static_cast<int64_t>((1.0f - off) * static_cast<float>(amount))};
        if (StoreManager::IsMoneyEnoughToPurchase(price)) return true;
    }
    return false;
}

// --- chapters and picks ---

bool WeaponManager::IsWeaponCanUseForChapter(const WeaponInfo* weaponInfo, int chapterId) const {
    if (!weaponInfo || chapterId < 0 || weaponInfo->chapterCanUse.empty()) return false;
    // chapterId only has to be non-negative; the answer rests on the newest unlocked chapter. For
    // chapters {3, 5} it is true from newest 3 onwards, including after 5.
    return Newest() >= weaponInfo->chapterCanUse.front();
}

bool WeaponManager::IsWeaponCanUseForChapter(int weaponId, int chapterId) const {
    const WeaponInfo* const* info = WeaponAll.Find(weaponId);
    if (!info || chapterId < 0) return false;
    return IsWeaponCanUseForChapter(*info, chapterId);
}

const WeaponInfo* WeaponManager::GetPromotionWeapon(int promotionId) const {
    const Wexlo::promotion* row = Wexlo::DAO<Wexlo::promotion>::GetById(promotionId);
    return row ? GetPromotionWeapon(*row) : nullptr;
}

const WeaponInfo* WeaponManager::GetPromotionWeapon(const Wexlo::promotion& promotion) const {
    using Kind = Wexlo::promotion::E_PromotionWeaponType;
    const int newest = Newest();
    std::vector<const WeaponInfo*> candidates;
    // The weapon column is either a kind or a weapon id. The kinds are tested first, so an id
    // equal to one of them would be read as the kind.
    if (promotion.weapon == static_cast<int>(Kind::Diamond)) {
        for (const auto& [id, info] : WeaponAll) {
            const auto& chapters = info->chapterCanUse;
            // Only weapons tied to the newest chapter alone qualify: with newest 4, {4} passes and
            // {4, 5} does not.
            if (chapters.size() == 1 && chapters.front() == newest &&
                info->s_type == static_cast<int>(WeaponInfo::E_SubType::Diamond))
                candidates.push_back(info);
        }
        return HighestFireMax(candidates);
    }
    if (promotion.weapon == static_cast<int>(Kind::MixChapter)) {
        for (const auto& [id, info] : WeaponAll) {
            const auto& chapters = info->chapterCanUse;
            const bool usableNow = std::find(chapters.begin(), chapters.end(), newest) != chapters.end();
            // The counterpart of the branch above: several chapters, the newest among them, and
            // neither a VIP nor an event weapon.
            if (chapters.size() > 1 && usableNow && !IsVip(info) &&
                info->s_type != static_cast<int>(WeaponInfo::E_SubType::Event))
                candidates.push_back(info);
        }
        return HighestFireMax(candidates);
    }
    // 0 means the promotion names no weapon; other values are looked up directly as ids.
    if (promotion.weapon == 0) return nullptr;
    return Wexlo::DAO<WeaponInfo>::GetById(promotion.weapon);
}

const WeaponInfo* WeaponManager::RandomUnlockWeaponChapterUp(
    const std::optional<std::vector<int>>& unContainSubType,
    const std::optional<std::vector<int>>& unContainWeaponType) const {
    // Nothing is suggested until the player owns at least one weapon.
    if (WeaponUnlock().empty()) return nullptr;
    const int newest = Newest();
    std::vector<const WeaponInfo*> candidates;
    for (const auto& [id, info] : WeaponLock) {
        // Drops weapons whose last listed chapter is already behind the player: with newest 4, {1,
        // 3} goes and {2, 6} stays. This relies on the chapters being listed in ascending order.
        if (info->chapterCanUse.empty() || info->chapterCanUse.back() < newest) continue;
        if (Contains_WeaponManager(unContainSubType, info->s_type) ||
            Contains_WeaponManager(unContainWeaponType, info->type))
            continue;
        candidates.push_back(info);
    }
    const WeaponInfo* const* pick = Draw_WeaponManager(candidates);
    return pick ? *pick : nullptr;
}

const WeaponInfo* WeaponManager::GetDailyMissionRecomandWeapon() const {
    // The lists narrow step by step: all holds the non-VIP weapons, open those neither owned nor
    // hidden, and dear the open ones the player cannot pay for even at half price.
    std::vector<const WeaponInfo*> all, open, dear;
    for (const auto& [id, info] : WeaponAll)
        if (!IsVip(info)) all.push_back(info);
    for (const WeaponInfo* info : all)
        if (!Owns(info->id) && info->isHide != 1) open.push_back(info);
    for (const WeaponInfo* info : open) {
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(info->id);
        if (!goods) continue;
        Currency price{static_cast<PriceType>(goods->price_type), goods->price};
        // A gold price replaces the row's main price whenever the weapon has one.
        if (auto gold = goods->price_all.find(static_cast<int>(PriceType::Gold));
            gold != goods->price_all.end())
            price = Currency{PriceType::Gold, gold->second};
        // Halving goes through double to keep the half: a price of 25 becomes 12.5 and rounds to
        // 12, while 27 becomes 13.5 and rounds to 14.
        price.Price = RoundHalfEven(static_cast<double>(price.Price) / 2.0);
        if (!StoreManager::IsMoneyEnoughToPurchase(price)) dear.push_back(info);
    }
    // When the player could afford every priced open weapon at half price, the whole open list is
    // used instead.
    const std::vector<const WeaponInfo*>& pool = dear.empty() ? open : dear;

    std::vector<const WeaponInfo*> found;
    const int newest = Newest();
    // Searches upwards from the newest chapter and stops at the first chapter that opens a weapon
    // of the pool, so nearer chapters win.
    for (int c = newest; c <= StageManager::Instance().MaxChapterNum && found.empty(); ++c)
        for (const WeaponInfo* info : pool)
            if (!info->chapterCanUse.empty() && FirstChapter(info) == c) found.push_back(info);
    if (found.empty() && newest > 1) {
        // Older chapters in a random order of tries.
        std::vector<int> tries;
        for (int k = 0; k < newest - 1; ++k) tries.push_back(engine::Random::Range(1, newest - 1 - k));
        for (int chapter : tries) {
            for (const WeaponInfo* info : pool) {
                const auto& chapters = info->chapterCanUse;
                // Here a weapon matches on any chapter it lists, whereas the upward search looks
                // only at its first.
                if (std::find(chapters.begin(), chapters.end(), chapter) != chapters.end())
                    found.push_back(info);
            }
            if (!found.empty()) break;
        }
    }
    std::vector<const WeaponInfo*> preferred;
    // The types are tried in this order, and the first one present in found supplies all the
    // candidates; later types are not mixed in.
    for (WeaponType t : {WeaponType::Shotgun, WeaponType::Pistol, WeaponType::Snipe, WeaponType::Rifle}) {
        for (const WeaponInfo* info : found)
            if (info->type == static_cast<int>(t)) preferred.push_back(info);
        if (!preferred.empty()) break;
    }
    // The fallback is every non-VIP weapon, owned and hidden ones included, so the result is null
    // only when the catalogue has no non-VIP weapon.
    const std::vector<const WeaponInfo*>& base = preferred.empty() ? all : preferred;
    if (base.empty()) return nullptr;
    int weakest = base.front()->firemax;
    for (const WeaponInfo* info : base) weakest = std::min(weakest, info->firemax);
    std::vector<const WeaponInfo*> weakOnes;
    for (const WeaponInfo* info : base)
        if (info->firemax == weakest) weakOnes.push_back(info);
    // weakOnes holds at least the weapon that set the minimum, so the draw cannot return null
    // here.
    return *Draw_WeaponManager(weakOnes);
}

// --- the discount cycle ---

bool WeaponManager::NeedsNewDraw(const PlayerModuleStatus* record) const {
    // A draw is replaced when there is no record, when its weapon is not in the catalogue, or when
    // the day has turned since it was made.
    if (!record) return true;
    const auto view = record->To<PMS_WeaponOff>();
    return !WeaponAll.Contains(view.WeaponId()) || TimeUtil::IsOverDayFromTime(view.CalcTime());
}

void WeaponManager::GetOffWeapon() {
    auto& role = UserRoleManager::Instance();
    const PlayerModuleStatus* most = role.GetPlayerModuleStatus(PMS_WeaponOff::GetMostType());
    WeaponOffMost.reset();
    if (most) WeaponOffMost = most->To<PMS_WeaponOff>();
    // The featured weapon is settled before the per-type picks because CalcWeaponOff leaves it out
    // of its own candidates.
    if (NeedsNewDraw(most))
        CalcWeaponOffMost();
    else if (Owns(WeaponOffMost->WeaponId()))
        WeaponOffMost.reset();  // bought: the stored draw stays

    WeaponOff.clear();
    for (WeaponType t : AllWeaponTypes) {
        const PlayerModuleStatus* record =
            role.GetPlayerModuleStatus(PMS_WeaponOff::GetOffNormalType(static_cast<int>(t)));
        if (NeedsNewDraw(record)) {
            CalcWeaponOff(t);
            continue;
        }
        auto view = record->To<PMS_WeaponOff>();
        // An owned pick leaves an empty entry for its type while the stored record stays, so no
        // replacement is drawn until the next day.
        WeaponOff[t] = Owns(view.WeaponId()) ? std::nullopt : std::optional<PMS_WeaponOff>(view);
    }
}

void WeaponManager::CalcWeaponOffMost() {
    PMS_WeaponOff record;
    record.SetOffMostType();
    record.CalcTime(static_cast<int>(TimeUtil::GetLocalTS()));
    std::vector<const WeaponInfo*> candidates;
    for (const auto& [id, info] : WeaponLock)
        if (id != NoDiscountWeaponId && !IsVip(info)) candidates.push_back(info);
    const WeaponInfo* const* pick = Draw_WeaponManager(candidates);
    // With no candidate nothing is saved, so the next GetOffWeapon judges the old record again and
    // may retry.
    if (!pick) {
        WeaponOffMost.reset();
        return;
    }
    record.WeaponId((*pick)->id);
    const float* off = Draw_WeaponManager(WeaponOffValueMost);
    record.PriceOff(off ? *off : 0.0f);
    WeaponOffMost = record;
    UpdateSaveDate(record);
}

void WeaponManager::CalcWeaponOff(WeaponType weaponType) {
    PMS_WeaponOff record;
    record.SetOffNormalType(static_cast<int>(weaponType));
    record.CalcTime(static_cast<int>(TimeUtil::GetLocalTS()));
    // 0 stands for no featured weapon, so the filter below then excludes nothing extra.
    const int featured = WeaponOffMost ? WeaponOffMost->WeaponId() : 0;
    std::vector<const WeaponInfo*> candidates;
    for (const WeaponInfo* info : mWeaponLockAllType[weaponType])
        if (info->id != NoDiscountWeaponId && !IsVip(info) && info->id != featured)
            candidates.push_back(info);
    // Unlike the featured draw, an empty candidate list does not stop here: the record keeps its
    // initial weapon id and is still stored with its time and discount.
    if (const WeaponInfo* const* pick = Draw_WeaponManager(candidates)) record.WeaponId((*pick)->id);
    const float* off = Draw_WeaponManager(WeaponOffValue);
    record.PriceOff(off ? *off : 0.0f);
    WeaponOff[weaponType] = record;
    UpdateSaveDate(record);
}

void WeaponManager::CalcWeaponOff() {
    // Redraws each type at once, replacing current picks without checking their day.
    for (WeaponType t : AllWeaponTypes) CalcWeaponOff(t);
}

void WeaponManager::UpdateSaveDate(const PMS_WeaponOff& pms) {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Falls back to player id 0 while no role info is loaded.
    module_state::UpdateModule_State(role ? role->srvData.id : 0, &pms, nullptr);
}

// --- bus handlers ---

MaybeOptions WeaponManager::OnWeaponUnlock(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* held = std::any_cast<std::shared_ptr<WeaponData>>(&options->front());
    if (!held || !*held) return std::nullopt;
    const std::shared_ptr<WeaponData>& weapon = *held;
    const int weaponId = weapon->props.weapon_id;
    if (WeaponOffMost && WeaponOffMost->WeaponId() == weaponId) {
        // Only the copy in memory is cleared. The saved record remains, and GetOffWeapon reaches
        // the same empty state from it through the ownership check.
        WeaponOffMost.reset();
    } else if (auto it = WeaponOff.find(static_cast<WeaponType>(weapon->type));
               it != WeaponOff.end() && it->second && it->second->WeaponId() == weaponId) {
        it->second.reset();
    }
    // Ownership is read from StorageManager, so the weapon must already be in its dictionary when
    // this event arrives. The rebuild comes before the event below so that listeners see the
    // updated lists.
    UpdateLockWeaponInfo();
    EventDispatcher::SendEvent(UIEventKeyDef::Data_Weapon_Unlock_Change, Options{std::any(weapon)});
    return std::nullopt;
}

MaybeOptions WeaponManager::OnWeaponChange(bool, const MaybeOptions&) {
    WeaponEquiped = GetWeaponEquip();
    return std::nullopt;
}

MaybeOptions WeaponManager::OnWeaponUpgrade(bool, const MaybeOptions&) {
    // The lists and discounts kept here depend on id, type and ownership, not on level, so an
    // upgrade needs no refresh.
    return std::nullopt;
}
