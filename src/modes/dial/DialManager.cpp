/*
 * Runs the lucky wheel from its price and slot tables to the saved count of spins. InitDialInfo
 * selects a group and a record, TryDraw admits a spin, GetRandomReward picks the place, and then
 * IssueReward settles the spin or CancelDraw gives it up. pending_ ties these steps together: it
 * tells whether the open spin is free or paid, and without one IssueReward grants nothing. Spins
 * left and the next free time live in the record numbered playerDataId, as int1 and int2, so that
 * number must be set before either is read or saved.
 */
#include "modes/dial/DialManager.h"

#include <any>
#include <cstdlib>

#include "core/Options.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "modes/activity/ActivityManager.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/DGAddService.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"

namespace {

void TraceLine_DialManager(const std::string& text) {
    engine::Trace::Line("modes", "DialManager: " + text);
}

std::string PriceText(const Currency& price) {
    return std::to_string(static_cast<int>(price.PriceType)) + " x " + std::to_string(price.Price);
}

const Wexlo::PurchaseItem* Goods_DialManager(int id) {
    return Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
}

// The first price row of the group.
const Wexlo::DialCro* PriceRow(int group) {
    // Group 0 is the activity manager's answer when no active group lists the lottery.
    if (group == 0) return nullptr;
    if (auto rows = Wexlo::DAO<Wexlo::DialCro>::GetAllInfos("DialCro"))
        for (const Wexlo::DialCro* r : *rows)
            if (r && r->group_active == group) return r;
    return nullptr;
}

}  // namespace

// --- set-up ---

void DialManager::InitDialData() {
    data.clear();
    if (auto rows = Wexlo::DAO<Wexlo::LuckCicleData>::GetAllInfos("Dial")) data = std::move(*rows);
    TraceLine_DialManager("\"Dial\" " + std::to_string(data.size()) + " rows");
    loaded_ = true;
    // The new day may be announced before the tables are loaded. RefillDay then only sets
    // refillDue_, and the refill is made up here.
    if (refillDue_) Refill();
}

void DialManager::RefillDay() {
    if (loaded_) Refill();
    else refillDue_ = true;
}

void DialManager::Refill() {
    refillDue_ = false;
    const int group = Activity::ActivityManager::Instance().GetCurrentOpenActivebyType(Activity::E_Activity::Lottery);
    const Wexlo::DialCro* row = PriceRow(group);
    // A limit of 0 means unlimited spins, so there is no count to restart.
    if (!row || row->num == 0) return;
    // Must come before RefreshDialTimes, which reads the free time from this record and writes it
    // back with the new count.
    playerDataId = RecordType;
    dailyLimit_ = row->num;
    remainedTimesToday = row->num;
    RefreshDialTimes(row->num);
    TraceLine_DialManager("new day: " + std::to_string(row->num) + " spins for group " +
                          std::to_string(group));
}

// Rebuilding the list invalidates the pointers GetDialByItemId has handed out, so none may be kept
// across a change of group.
void DialManager::CreateList(int group) {
    dialList.clear();
    for (const Wexlo::LuckCicleData* row : data)
        if (row && row->group_active == group) dialList.emplace_back(*row);
}

void DialManager::InitDialInfo(int group, int id) {
    CreateList(group);
    const Wexlo::DialCro* row = PriceRow(group);
    playerDataId = id;
    pending_ = Pending::None;
    // Without a price row nothing is affordable, with no free spin and no limit.
    haceFreeCd = row && row->freeOn == "1";
    isLimitedTimes = row && row->num != 0;
    dailyLimit_ = row ? row->num : 0;
    price = row ? Currency(GetPriceTypeById(row->cost), row->num_cost) : Currency(PriceType::None, Currency::NoPrice);
    freeCd = row ? row->cd : 0;
    // Needs playerDataId and dailyLimit_ from above: a player without a record starts with the
    // full daily limit.
    remainedTimesToday = SavedTimes();
    CompleteTime = SavedTime();
    TraceLine_DialManager("group " + std::to_string(group) + ", " + std::to_string(dialList.size()) +
                          " slots, price " + PriceText(price) + ", " + std::to_string(remainedTimesToday) +
                          " spins left, free at " + std::to_string(CompleteTime));
}

PriceType DialManager::GetPriceTypeById(const std::string& id) {
    if (id == "900001") return PriceType::Gold;
    if (id == "900002") return PriceType::Diamond;
    if (id == "900003") return PriceType::Clg_Gold;
    return PriceType::None;
}

// --- questions ---

int DialManager::Now() {
    return static_cast<int>(engine::DeviceClock::UtcNowSeconds());
}

// Seconds until the free spin: due at 1000 and asked at 940 gives 60. Zero or less means the time
// has come.
int DialManager::GetCdInfo() const {
    return CompleteTime - Now();
}

bool DialManager::FreeSpinDue() const {
    // Without a saved record CompleteTime is 0, so the first free spin is due at once.
    return haceFreeCd && CompleteTime - Now() < 1;
}

bool DialManager::JudgeCanDraw() const {
    // The daily limit is checked first, so it blocks free spins as well as paid ones. TryDraw uses
    // the same order, but this check changes nothing and can be asked at will.
    if (isLimitedTimes && remainedTimesToday <= 0) return false;
    if (FreeSpinDue()) return true;
    return StoreManager::IsMoneyEnoughToPurchase(price);
}

// --- a spin ---

bool DialManager::TryDraw(const Action& timesRunOut, const Action& coinNotEnough) {
    // Admits a spin without charging or counting it; that waits for IssueReward. Only a free spin
    // changes saved state here, as its next free time is moved on.
    if (isLimitedTimes && remainedTimesToday <= 0) {
        TraceLine_DialManager("no spins left today");
        if (timesRunOut) timesRunOut();
        return false;
    }
    if (FreeSpinDue()) {
        // The old time must be kept before RefreshNextFreeTime overwrites it, as CancelDraw
        // restores it from here.
        freeTimeBefore_ = CompleteTime;
        pending_ = Pending::Free;
        RefreshNextFreeTime();
        TraceLine_DialManager("free spin, next at " + std::to_string(CompleteTime));
        return true;
    }
    if (StoreManager::IsMoneyEnoughToPurchase(price)) {
        pending_ = Pending::Paid;
        TraceLine_DialManager("paid spin of " + PriceText(price));
        return true;
    }
    TraceLine_DialManager("money short for " + PriceText(price));
    // A shortage of holiday coins is left to the caller's callback; other currencies open the
    // store's popup with the price.
    if (price.PriceType != PriceType::Clg_Gold) {
        PageManager::Instance().PopPage("StorePopupLackMoney",
                                        Options{std::any(static_cast<int64_t>(price.Price)), std::any(price.PriceType),
                                                std::any(1)});
    } else if (coinNotEnough) {
        coinNotEnough();
    }
    return false;
}

void DialManager::RefreshNextFreeTime() {
    // At 1000 with a freeCd of 3600 the next free spin is due at 4600. The time is saved at once,
    // so leaving the page does not bring the free spin back.
    CompleteTime = Now() + freeCd;
    RefreshDialCd(CompleteTime);
}

int DialManager::GetRandomReward(bool haveWeapon, int /*lotteryTimes*/) {
    const int place = PickPlace(haveWeapon, engine::Random::value());
    TraceLine_DialManager("drew place " + std::to_string(place));
    return place;
}

// Walks the slots, taking each one's share of the total weight off r until r falls inside a share.
// Weights 10, 30 and 60 with r 0.35: 0.35 is not below 0.1, the remaining 0.25 is below 0.3, so
// the second slot wins. If the first is a weapon and haveWeapon is set, the shares become 0, 1/3
// and 2/3, and the same r lands on the third.
int DialManager::PickPlace(bool haveWeapon, float r) const {
    auto weight = [haveWeapon](const Dial& d) { return d.isWeapon() && haveWeapon ? 0.0f : d.weight; };
    float sum = 0;
    for (const Dial& d : dialList) sum += weight(d);
    // Guards the division below when the list is empty or holds nothing but excluded weapons.
    // IssueReward grants nothing for a place that no slot has.
    if (sum <= 0) return -1;
    for (const Dial& d : dialList) {
        const float share = weight(d) / sum;
        if (r < share) return d.place;
        r -= share;
    }
    return -1;
}

void DialManager::CancelDraw() {
    // A paid spin has changed nothing yet, so only a free one has something to put back.
    if (pending_ == Pending::Free) {
        CompleteTime = freeTimeBefore_;
        RefreshDialCd(CompleteTime);
    }
    if (pending_ != Pending::None) TraceLine_DialManager("spin given up, nothing charged");
    pending_ = Pending::None;
}

void DialManager::IssueReward(int place) {
    const Pending spin = pending_;
    // Cleared before anything else, so a repeated call for the same spin finds None and cannot
    // grant twice.
    pending_ = Pending::None;
    const Dial* slot = GetDialByItemId(place);
    if (spin == Pending::None || !slot) {
        TraceLine_DialManager("no grant for place " + std::to_string(place));
        return;
    }
    // The money may have gone since the spin was asked for; then the spin costs and gives nothing.
    if (spin == Pending::Paid && !StoreManager::IsMoneyEnoughToPurchase(price)) {
        TraceLine_DialManager("money gone before the grant of place " + std::to_string(place));
        return;
    }
    // Copied because the grant may land after InitDialInfo has switched to another group with
    // another price or limit.
    const Currency charge = price;
    const bool limited = isLimitedTimes;
    // Charge and count run only once the grant has landed, so a purchase that fails takes neither
    // money nor a daily spin.
    Grant(*slot, [this, spin, charge, limited] {
        if (spin == Pending::Paid)
            StoreManager::Instance().ReqMoneyChange(charge.PriceType, -charge.Price, nullptr, nullptr);
        if (limited) {
            remainedTimesToday -= 1;
            RefreshDialTimes(remainedTimesToday);
            TraceLine_DialManager(std::to_string(remainedTimesToday) + " spins left today");
        }
    });
}

void DialManager::Grant(const Dial& slot, const std::function<void()>& landed) {
    // Worked out once, so the amount granted and the amount shown agree even if a new chapter
    // unlocks in between.
    const int amount = slot.GetNum();
    TraceLine_DialManager("grant place " + std::to_string(slot.place) + ": goods " + std::to_string(slot.ID) +
                          " x " + std::to_string(amount));
    // Gold and diamonds go through the reward service, with the amount in one argument and 0 in
    // the other. Everything else is granted as a store purchase.
    if (slot.ID == Dial::DiamondId || slot.ID == Dial::GoldId) {
        const bool gold = slot.ID == Dial::GoldId;
        DGAddService::Instance().AddReward(gold ? amount : 0, gold ? 0 : amount, [landed](const AddMoney& added) {
            landed();
            PageManager::Instance().PopPage("NewAchievementsPopPage",
                                            Options{std::any(added.Gold), std::any(added.Gem)});
        });
        return;
    }
    const Wexlo::PurchaseItem* goods = Goods_DialManager(slot.ID);
    const int priceType = goods ? goods->price_type : 0;
    // The callback gets copies of these values, since slot refers into dialList and may be gone
    // when the purchase returns.
    const int id = slot.ID;
    const bool weapon = slot.isWeapon();
    // A grant is a purchase at discount "0"; the store's free flag is its own free draw, which
    // refuses any other goods.
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        id, amount, false, priceType, 0.0f,
        [landed, id, amount, weapon](const std::vector<AwardData>&) {
            landed();
            if (weapon) {
                PageManager::Instance().PopPage("NewAchievementsPopPage",
                                                Options{std::any(true), std::any(0), std::any(0), std::any(id)});
                return;
            }
            Options shown{std::any(false)};
            // The popup takes one count for each of the four items in this order: 5 of 200003
            // becomes false, 0, 0, 5, 0.
            for (int item : {200001, 200002, 200003, 200004}) shown.push_back(std::any(item == id ? amount : 0));
            PageManager::Instance().PopPage("NewAchievementsPopPage", shown);
        },
        [](int) {});
}

// --- saved state ---

int DialManager::SavedTimes() const {
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(playerDataId);
    return record ? record->int1 : dailyLimit_;
}

int DialManager::SavedTime() const {
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(playerDataId);
    return record ? record->int2 : 0;
}

// Writes the complete record, so a caller changing one value must pass the saved other one along.
// RefreshDialCd and RefreshDialTimes do just that. Int_3 to Int_6 are zeroed at each save and
// cannot hold anything lasting.
void DialManager::RefreshDialInfo(int limitNum, int time) {
    module_state::UpdateModule_State({{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
                                      {"type", std::to_string(playerDataId)},
                                      {"Int_1", std::to_string(limitNum)},
                                      {"Int_2", std::to_string(time)},
                                      {"Int_3", "0"},
                                      {"Int_4", "0"},
                                      {"Int_5", "0"},
                                      {"Int_6", "0"}},
                                     [](const nlohmann::json&) {});
}

void DialManager::RefreshDialCd(int time) {
    RefreshDialInfo(SavedTimes(), time);
}

void DialManager::RefreshDialTimes(int num) {
    RefreshDialInfo(num, SavedTime());
}

// --- display of a place ---

const Dial* DialManager::GetDialByItemId(int id) const {
    for (const Dial& d : dialList)
        if (d.place == id) return &d;
    return nullptr;
}

DialManager::SpritePtr DialManager::GetSprite(int id) const {
    const Dial* d = GetDialByItemId(id);
    if (!d) return nullptr;
    // Weapons are tested first, as their icon comes from the store goods; the other slots use the
    // icon of their own row.
    if (d->isWeapon()) {
        const Wexlo::PurchaseItem* goods = Goods_DialManager(d->ID);
        return Wexlo::ResUtil::GetPropIconByIconName((goods ? goods->icon : std::string()) + "UINew", false, false);
    }
    if (d->ID == Dial::GoldId) return Wexlo::ResUtil::Store_GetIconByGroup("coin" + d->icon);
    if (d->ID == Dial::DiamondId) return Wexlo::ResUtil::Store_GetIconByGroup("jewel" + d->icon);
    return Wexlo::ResUtil::GetItemBigIconById(d->icon);
}

DialManager::SpritePtr DialManager::GetBgSprite(int id) const {
    const Dial* d = GetDialByItemId(id);
    return d ? Wexlo::ResUtil::YunBuBigAwardsSprite(d->pic) : nullptr;
}

std::string DialManager::GetGoodsName(int id) const {
    const Dial* d = GetDialByItemId(id);
    if (!d) return "";
    if (d->isWeapon()) {
        const Wexlo::PurchaseItem* goods = Goods_DialManager(d->ID);
        return goods ? Wexlo::Localization::GetText(goods->name) : "";
    }
    // Uses GetNum rather than num, so a gold slot shows the chapter-scaled amount that Grant pays
    // out.
    return Wexlo::Localization::GetText(d->name) + "X" + std::to_string(d->GetNum());
}

std::string DialManager::GetPropertyText(int id) const {
    const Dial* d = GetDialByItemId(id);
    // A rarity of "0" marks a slot without a rarity text.
    if (!d || d->rarity == "0") return "";
    return Wexlo::Localization::GetText(d->rarity);
}
