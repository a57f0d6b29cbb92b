/*
 * Runs two funds, gold and diamond, that are bought once and then pay out by day. Init loads the
 * promotion rows, products and saved records, and must run before the rest, since it also
 * registers the grants that finish a purchase. A purchase goes from BuyFund through PurchaseRoad
 * back into GrantFund; a daily claim goes through Claim. Both change a copy of the saved records,
 * send it with the money and adopt it in memory only once the service has answered.
 * RefreshSignInfo then rebuilds the day indexes and claimed-day arrays that the getters read.
 * OnPlace offers the funds after certain wins and losses.
 */
#include "store/PackageMonetaryFund.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/StaticVoidCtrl.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "services/DBuyService.h"
#include "services/DGAddService.h"
#include "services/ServiceUtil.h"
#include "store/PackageManager.h"
#include "store/PromotionOffer.h"
#include "store/PurchaseRoad.h"
#include "ui/navigation/PageManager.h"

namespace Package {

namespace {

using Type_PackageMonetaryFund = PackageMonetaryFund::MonetaryFundType;

void Note_PackageMonetaryFund(const std::string& text) {
    engine::Trace::Line("package", "fund: " + text);
}

const char* NameOf_PackageMonetaryFund(Type_PackageMonetaryFund type) {
    return type == Type_PackageMonetaryFund::Gold ? "gold" : "diamond";
}

}  // namespace

// --- the package ---

void PackageMonetaryFund::Init() {
    PackageType = E_Package::MonetaryFund;
    GoldFundInfo = Wexlo::DAO<Wexlo::promotion>::GetById(GoldPromotionId);
    DiamondFundInfo = Wexlo::DAO<Wexlo::promotion>::GetById(DiamondPromotionId);
    // Clamped because the saved records hold one bit per day for at most MaxDays days: a row with
    // 200 days gives 127, and a missing row gives 0, which leaves no claimable day.
    GoldCanSignDays = GoldFundInfo ? std::clamp(GoldFundInfo->availableDays, 0, MaxDays) : 0;
    DiamondCanSignDays = DiamondFundInfo ? std::clamp(DiamondFundInfo->availableDays, 0, MaxDays) : 0;
    // The cool-down and the loss count come from the gold row alone; both funds share one pop-up.
    cdLength = GoldFundInfo ? GoldFundInfo->triggercd : 0;
    LoseParameter = GoldFundInfo ? GoldFundInfo->failure : 0;
    GoldRecharge = PromotionOffer::ProductOf(GoldPromotionId);
    DiamondRecharge = PromotionOffer::ProductOf(DiamondPromotionId);
    // A missing row is only logged here. Later steps check the pointers themselves, so the other
    // fund can still be bought and claimed, although CanPop needs both rows.
    if (!GoldFundInfo || !DiamondFundInfo || !GoldRecharge || !DiamondRecharge)
        engine::Trace::Line("error", "fund package: promotion 21 or 22 or its product is missing; that fund is off");
    auto& role = UserRoleManager::Instance();
    PMS = role.GetPlayerModuleStatus<PMS_PackageMonetaryFundInfo>(
        static_cast<int>(E_PlayerModuleStatusType::MonetaryFundInfo));
    if (!PMS) PMS.emplace();  // saved only once it changes
    PMS1 = role.GetPlayerModuleStatus<PMS_PackageMonetaryFundInfo1>(
        static_cast<int>(E_PlayerModuleStatusType::MonetaryFundInfo1));
    if (!PMS1) PMS1.emplace();
    // Needs the day counts and both records set above, since it returns early without the records
    // and sizes the arrays by the day counts.
    RefreshSignInfo();
    isCD = false;
    mIsEnable = true;
    // Comes after the products are looked up, because a fund whose product is null gets no grant
    // registered.
    RegisterGrants();
}

// Pops the fund when a page opens, under one of two rules, and returns true only if it did. The
// first option must hold the page name as a std::string; another type makes the any_cast yield
// null and the call is refused.
bool PackageMonetaryFund::OnPlace(E_PushPlace place, const MaybeOptions& options) {
    if (place != E_PushPlace::Page || GlobalMiscData::GetIsTutorialBattle() || !options || options->empty() ||
        !CanPop())
        return false;
    const auto* page = std::any_cast<std::string>(&(*options)[0]);
    if (!page) return false;
    auto& stages = StageManager::Instance();
    // Matches only between two stages: with StageIdPop 100112, stage 100112 must be won and 100113
    // not yet.
    const bool winRule = *page == "winPage(Clone)" &&
                         GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::SinglePVE &&
                         stages.IsStageLevelWin(StageIdPop) && !stages.IsStageLevelWin(StageIdPop + 1);
    // Fires on exactly one count, not from it upwards: with LoseParameter 3 it matches while
    // LoseTimes is 2, and no longer at 3.
    const bool loseRule = !winRule && *page == "LosePage(Clone)" && LoseParameter == LoseTimes + 1;
    if (!winRule && !loseRule) return false;
    PopPackagePage();
    // The cool-down starts only after a real pop, so a refused call does not delay the next offer.
    StartCoundDown();
    return true;
}

// --- reading ---

bool PackageMonetaryFund::IsBuyGold() const {
    return PMS && PMS->IsBuyGold() == 1;
}

bool PackageMonetaryFund::IsBuyDiamond() const {
    return PMS && PMS->IsBuyDiamond() == 1;
}

// A day outside the fund's range counts as already taken, which blocks a claim before the buy date
// or after the last day. The range check must come first: it keeps the at() call inside GoldData,
// which RefreshSignInfo sizes to GoldCanSignDays.
bool PackageMonetaryFund::HaveGotGoldToday() const {
    return _goldIndexToday < 0 || _goldIndexToday >= GoldCanSignDays || GoldData.at(_goldIndexToday) == 1;
}

bool PackageMonetaryFund::HaveGotDiamondToday() const {
    return _diamondIndexToday < 0 || _diamondIndexToday >= DiamondCanSignDays ||
           DiamondData.at(_diamondIndexToday) == 1;
}

bool PackageMonetaryFund::CanGetGoldReward() const {
    return IsBuyGold() && !HaveGotGoldToday() && _goldIndexToday < GoldCanSignDays;
}

bool PackageMonetaryFund::CanGetDiamReward() const {
    return IsBuyDiamond() && !HaveGotDiamondToday() && _diamondIndexToday < DiamondCanSignDays;
}

bool PackageMonetaryFund::IsGoldSignIn(int index) const {
    return index < 0 || index >= static_cast<int>(GoldData.size()) || GoldData[index] == 1;
}

bool PackageMonetaryFund::IsDiamondSignIn(int index) const {
    return index < 0 || index >= static_cast<int>(DiamondData.size()) || DiamondData[index] == 1;
}

// Counts the days still claimable, today included until it is claimed. With 7 days and index 2 the
// result is 5 before today's claim and 4 after it; the max keeps it at 0 once the fund has run
// out.
int PackageMonetaryFund::GetGoldRemainedDays() const {
    return std::max(0, GoldCanSignDays - _goldIndexToday - (HaveGotGoldToday() ? 1 : 0));
}

int PackageMonetaryFund::GetDiamondRemainedDays() const {
    return std::max(0, DiamondCanSignDays - _diamondIndexToday - (HaveGotDiamondToday() ? 1 : 0));
}

// The gold amounts go through MaxChapterAwardInt, while the diamond amounts are taken from the row
// as they are. Claim computes its amount the same way, so the figure shown and the figure paid
// stay equal only if both change together.
int PackageMonetaryFund::GetGoldRewardFirst() const {
    return GoldFundInfo ? StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(GoldFundInfo->gold)) : -1;
}

int PackageMonetaryFund::GetGoldRewardEvery() const {
    return GoldFundInfo ? StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(GoldFundInfo->getNum)) : -1;
}

int PackageMonetaryFund::GetDiamondRewardFirst() const {
    return DiamondFundInfo ? DiamondFundInfo->diamond : -1;
}

int PackageMonetaryFund::GetDiamondRewardEvery() const {
    return DiamondFundInfo ? DiamondFundInfo->getNum : -1;
}

bool PackageMonetaryFund::CanShowIcon() {
    // The day indexes come from the corrected clock, so no icon is shown until the time is
    // synchronised.
    if (!StageManager::Instance().IsStageLevelWin(IconStageId) || !TimeUtil::IsSync) return false;
    if (IsBuyGold() && IsBuyDiamond() && _goldIndexToday >= GoldCanSignDays &&
        _diamondIndexToday >= DiamondCanSignDays)
        return false;
    // Brings the indexes and arrays up to the current day before the icon is drawn, which matters
    // when midnight passed since the last refresh.
    RefreshSignInfo();
    return true;
}

// --- days ---

void PackageMonetaryFund::RefreshSignInfo() {
    // Recomputes all derived state from the two records. It has to run after each change of PMS or
    // PMS1, or the getters keep answering from the old bits.
    if (!PMS || !PMS1) return;
    _goldBuyTime = TimeUtil::GetServerTS(PMS->GoldBuyTime());
    _diamondBuyTime = TimeUtil::GetServerTS(PMS->DiamondBuyTime());
    _goldIndexToday = TodayIndex(_goldBuyTime);
    _diamondIndexToday = TodayIndex(_diamondBuyTime);
    GoldData = BuildData(Type_PackageMonetaryFund::Gold, GoldCanSignDays, *PMS, *PMS1);
    DiamondData = BuildData(Type_PackageMonetaryFund::Diamond, DiamondCanSignDays, *PMS, *PMS1);
}

// Day number since the purchase, counted in calendar dates and not in spans of 24 hours. The
// purchase day is 0; a fund bought at 23:50 is on day 1 ten minutes later. A clock set before the
// purchase date gives a negative index, which the getters treat as nothing to claim.
int PackageMonetaryFund::TodayIndex(const engine::DateTime& buyTime) {
    // Both dates on the device's own (server-corrected) wall clock: the day turns at local midnight.
    const int64_t days = (TimeUtil::GetLocalTimeNow(false).Date() - buyTime.Date()).Days();
    // Clamping in 64 bits first keeps the narrowing to int from wrapping into a valid-looking
    // index.
    return static_cast<int>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

// Whole seconds on the same local clock that TodayIndex reads; GrantFund stores this as the buy
// time.
int PackageMonetaryFund::LocalSeconds() {
    return static_cast<int>(std::trunc(TimeUtil::GetTotalSecound(TimeUtil::GetLocalTimeNow(false))));
}

// Maps a day to the integer and bit that hold its claim. The result points into the records passed
// in, so it is valid only as long as they are, and writing through it changes them.
std::optional<PackageMonetaryFund::DayWord> PackageMonetaryFund::WordOf(Type_PackageMonetaryFund type,
                                                                        int index, PlayerModuleStatus& info,
                                                                        PlayerModuleStatus& info1) {
    const bool gold = type == Type_PackageMonetaryFund::Gold;
    if (index < 0 || index >= MaxDays) return std::nullopt;
    // The first field holds only days 0 to 30, leaving its sign bit unused; the later fields hold
    // 32 days each.
    if (index <= 30) return DayWord{false, gold ? &info.int3 : &info.int6, index};
    // Day 70 gives block (70 - 31) / 32 = 1 and bit 70 - 31 - 32 = 7, so for gold it is bit 7 of
    // info1.int2. Day 126 gives block 2, bit 31.
    const int block = (index - 31) / 32;  // 31-62, 63-94, 95-126
    int* words[] = {gold ? &info1.int1 : &info1.int4, gold ? &info1.int2 : &info1.int5,
                    gold ? &info1.int3 : &info1.int6};
    return DayWord{true, words[block], index - 31 - block * 32};
}

std::vector<int> PackageMonetaryFund::BuildData(Type_PackageMonetaryFund type, int days,
                                                const PlayerModuleStatus& info,
                                                const PlayerModuleStatus& info1) {
    // WordOf hands out mutable pointers, so it works on local copies and the const records stay
    // untouched.
    PlayerModuleStatus a = info, b = info1;
    std::vector<int> data(std::max(days, 0), 0);
    for (int i = 0; i < static_cast<int>(data.size()); ++i)
        if (auto word = WordOf(type, i, a, b))
            data[i] = (static_cast<uint32_t>(*word->word) >> word->bit) & 1u;
    return data;
}

// --- buying ---

const Wexlo::Recharge* PackageMonetaryFund::RechargeOf(Type_PackageMonetaryFund type) const {
    return type == Type_PackageMonetaryFund::Gold      ? GoldRecharge
           : type == Type_PackageMonetaryFund::Diamond ? DiamondRecharge
                                                       : nullptr;
}

void PackageMonetaryFund::BuyGoldFund(const ResultCallback& result) {
    BuyFund(Type_PackageMonetaryFund::Gold, result);
}

void PackageMonetaryFund::BuyDiamondFund(const ResultCallback& result) {
    BuyFund(Type_PackageMonetaryFund::Diamond, result);
}

// Starts the store purchase and only reports its outcome. The fund itself is marked as bought in
// GrantFund, which the road calls through the grant registered for this product.
void PackageMonetaryFund::BuyFund(Type_PackageMonetaryFund type, const ResultCallback& result) {
    const Wexlo::Recharge* product = RechargeOf(type);
    const bool bought = type == Type_PackageMonetaryFund::Gold ? IsBuyGold() : IsBuyDiamond();
    if (!product || bought) {
        Note_PackageMonetaryFund(std::string(NameOf_PackageMonetaryFund(type)) +
                                 " fund not for sale: " + (bought ? "bought already" : "no product"));
        if (result) result(false);
        return;
    }
    // What the fund's page shows as the purchase's first reward; without the fund's promotion row
    // it shows none, and the product's own grant pays what its row holds.
    std::optional<PurchasePromise> shown;
    if (type == Type_PackageMonetaryFund::Gold ? GoldFundInfo != nullptr : DiamondFundInfo != nullptr) {
        shown.emplace();
        shown->place = "fund page";
        if (type == Type_PackageMonetaryFund::Gold)
            shown->gold = std::max(0, GetGoldRewardFirst());
        else
            shown->diamond = std::max(0, GetDiamondRewardFirst());
    }
    PurchaseRoad::Instance().Buy(
        product->google_play, [result](bool granted) {
            if (result) result(granted);
        },
        shown);
}

// Called by the road for a paid order. It reports through written on each path: false when there
// is nothing to grant or the service fails, true once the bought flag and the money are saved.
void PackageMonetaryFund::GrantFund(Type_PackageMonetaryFund type, const std::optional<PurchasePromise>& promise,
                                    const std::function<void(bool)>& written) {
    const Wexlo::Recharge* product = RechargeOf(type);
    const bool bought = type == Type_PackageMonetaryFund::Gold ? IsBuyGold() : IsBuyDiamond();
    if (!product || !PMS || bought) {
        // A second payment for a bought fund grants nothing; left unacknowledged, the store returns it.
        Note_PackageMonetaryFund(std::string(NameOf_PackageMonetaryFund(type)) + " fund: nothing to grant" +
                                 (bought ? " (bought already)" : ""));
        written(false);
        return;
    }
    // Edits a copy, so a failed request leaves PMS, and with it the unsold state of the fund, as
    // it was.
    PMS_PackageMonetaryFundInfo next = *PMS;
    const int now = LocalSeconds();
    if (type == Type_PackageMonetaryFund::Gold) {
        next.IsBuyGold(1), next.GoldBuyTime(now), next.GoldBuyInfo(0);
    } else {
        next.IsBuyDiamond(1), next.DiamondBuyTime(now), next.DiamondBuyInfo(0);
    }
    ServiceRequest request{{"gp", std::to_string(product->id)},
                           {"playerId", std::to_string(ServiceUtil::CurrentPlayerId())},
                           {"isFirstTime", "0"}};
    // Both amounts are sent, one of them usually 0 as BuyFund fills in one currency per fund.
    // Without a promise neither key is present.
    if (promise) request["gold"] = std::to_string(promise->gold), request["diamond"] = std::to_string(promise->diamond);
    // Shared with both callbacks because they may outlive this call, when a plain local would be
    // gone.
    auto answered = std::make_shared<bool>(false);
    DBuyService::Instance().dBuy(
        request, next,
        [this, next, type, written, answered](const nlohmann::json&) {
            *answered = true;
            // The new record must be in place before RefreshSignInfo, which sets today's index to
            // 0 from the new buy time and so opens the first claim.
            PMS = next;
            RefreshSignInfo();
            Note_PackageMonetaryFund(std::string(NameOf_PackageMonetaryFund(type)) + " fund bought");
            written(true);
        },
        [written, answered](int) {
            *answered = true;
            written(false);
        });
    // Reports failure when neither callback has run by the time dBuy returns.
    if (!*answered) written(false);
}

void PackageMonetaryFund::RegisterGrants() {
    auto& road = PurchaseRoad::Instance();
    for (Type_PackageMonetaryFund type : {Type_PackageMonetaryFund::Gold, Type_PackageMonetaryFund::Diamond})
        if (const Wexlo::Recharge* product = RechargeOf(type); product && !product->google_play.empty())
            road.SetGrant(product->google_play, [this, type](const SDK::Purchase&, const PurchaseRoad::Promise& promise,
                                                             const PurchaseRoad::Written& written) {
                GrantFund(type, promise, written);
            });
}

// Overwrites one fund's part of the first record and saves it without touching any currency. For
// None it returns before saving.
void PackageMonetaryFund::RefreshInfo(Type_PackageMonetaryFund type, int isBuy, int buyTime, int dayInfo) {
    if (!PMS) PMS.emplace();
    if (type == Type_PackageMonetaryFund::Gold) {
        PMS->IsBuyGold(isBuy), PMS->GoldBuyTime(buyTime), PMS->GoldBuyInfo(dayInfo);
    } else if (type == Type_PackageMonetaryFund::Diamond) {
        PMS->IsBuyDiamond(isBuy), PMS->DiamondBuyTime(buyTime), PMS->DiamondBuyInfo(dayInfo);
    } else {
        return;
    }
    UpdateSaveData(*PMS, nullptr);
}

// --- claims ---

void PackageMonetaryFund::GetGoldReward(const ResultCallback& result) {
    Claim(Type_PackageMonetaryFund::Gold, result);
}

void PackageMonetaryFund::GetDiamondReward(const ResultCallback& result) {
    Claim(Type_PackageMonetaryFund::Diamond, result);
}

// Pays today's amount and sets today's bit in one service call. The checks allow only an index
// from 0 to the fund's last day, at most 126, so WordOf finds a bit here.
void PackageMonetaryFund::Claim(Type_PackageMonetaryFund type, const ResultCallback& result) {
    const bool gold = type == Type_PackageMonetaryFund::Gold;
    const Wexlo::promotion* info = gold ? GoldFundInfo : DiamondFundInfo;
    if (!info || !(gold ? CanGetGoldReward() : CanGetDiamReward()) || !PMS || !PMS1) {
        Note_PackageMonetaryFund(std::string(NameOf_PackageMonetaryFund(type)) +
                                 " claim refused: nothing to claim today");
        if (result) result(false);
        return;
    }
    const int amount = gold ? StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(info->getNum)) : info->getNum;
    const int index = gold ? _goldIndexToday : _diamondIndexToday;
    PMS_PackageMonetaryFundInfo record = *PMS;
    PMS_PackageMonetaryFundInfo1 record1 = *PMS1;
    const auto word = WordOf(type, index, record, record1);
    // Sets only today's bit and keeps the other days. With days 0 and 1 claimed the field is 3;
    // claiming day 2 ORs in 4 and gives 7.
    if (word) *word->word = static_cast<int>(static_cast<uint32_t>(*word->word) | (1u << word->bit));
    const bool inInfo1 = !word || word->inInfo1;  // beyond day 126 the second record goes unchanged
    // One call carries one record, so the one whose bit has changed is chosen: days 0 to 30 send
    // the first, later days the second.
    const PlayerModuleStatus& carried = inInfo1 ? static_cast<const PlayerModuleStatus&>(record1) : record;
    DGAddService::Instance().AddCurrency(
        Currency(gold ? PriceType::Gold : PriceType::Diamond, amount), carried,
        [this, record, record1, type, index, result](const AddMoney&) {
            // Both copies are adopted only now; after a failure the bit stays clear in memory and
            // the day can be claimed again.
            PMS = record, PMS1 = record1;
            RefreshSignInfo();
            Note_PackageMonetaryFund(std::string(NameOf_PackageMonetaryFund(type)) + " day " +
                                     std::to_string(index) + " claimed");
            if (result) result(true);
        },
        [result](const std::string&) {
            if (result) result(false);
        });
}

// --- pops ---

void PackageMonetaryFund::PopPackagePage() {
    // With at least one fund unsold the pop-up opens; once both are bought the store page opens
    // instead.
    if (!PMS || !IsBuyGold() || !IsBuyDiamond()) {
        // The pop-up clears the flag when it is destroyed.
        isPop = true;
        engine::Trace::Line("popup", "PackageMonetaryFundPopPage opened");
        PageManager::Instance().PopPage("PackageMonetaryFundPopPage", std::nullopt);
        return;
    }
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(5), std::any(true)});
}

bool PackageMonetaryFund::CanPop() const {
    // Without its rows the fund has nothing to sell and never pops.
    return GoldFundInfo && DiamondFundInfo && !isCD && StageManager::Instance().IsStageLevelWin(IconStageId) && !(IsBuyGold() && IsBuyDiamond());
}

// Blocks CanPop for cdLength seconds. The flag lives in memory only, and Init clears it.
void PackageMonetaryFund::StartCoundDown() {
    isCD = true;
    const int now = static_cast<int>(std::trunc(TimeUtil::GetLocalTS()));
    PackageManager::Instance().CountDown(now + cdLength, 0.1f, [](int) {}, [this] { isCD = false; });
}

}  // namespace Package
