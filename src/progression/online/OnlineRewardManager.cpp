/*
 * Runs a repeating gift: the player's stored record names a row of the gift table, a countdown
 * decides when that row may be taken, and taking it moves the record to the next row.
 * InitOnlineReward restores this at sign-in, or has SaveReward store the first row when there is
 * no record. GetReward pays the current row, and its success path goes through Stored, which
 * restarts the countdown and rereads the record. OnlineRD holds the gift on offer and pms a copy
 * of the stored record, so both have to move together.
 */
#include "progression/online/OnlineRewardManager.h"

#include <string>

#include "common/StaticVoidCtrl.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/Log.h"
#include "platform/AdvertisementType.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/LocalNotification.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/DGAddService.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/Currency.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

using Place_OnlineRewardManager = SDK::AnalyticsManagerSDK::E_MoneyChangePlace;

void ReportMoney(PriceType type, int64_t amount) {
    // Rows may pay only gold or only diamonds; the empty half is not reported.
    if (amount <= 0) return;
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnMoneyChange(Currency(type, amount), Place_OnlineRewardManager::OnlineReward);
}

std::string RowText_OnlineRewardManager(const Wexlo::OnlineReward& row) {
    return "row " + std::to_string(row.id) + " (gold " + std::to_string(row.gold) + ", diamonds " +
           std::to_string(row.gem) + ")";
}

}  // namespace

// --- start-up ---

void OnlineRewardManager::InitOnlineReward() {
    // Has to come first: the test on pms below and the row lookup both use this copy.
    TakeRecord();
    // A second sign-in in the same run must not hear every second twice.
    const auto handler = engine::Handler::Of(this, &OnlineRewardManager::OnlineTime);
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Time_Show, handler);
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Time_Show, handler);
    if (!pms) {
        SaveReward(nullptr);
        return;
    }
    const Wexlo::OnlineReward* row = Wexlo::DAO<Wexlo::OnlineReward>::GetById(pms->int1);
    if (!row) {
        // Dropping the old gift makes GetReward refuse and GetOnlineImage return no icon, instead
        // of offering a row the record no longer names.
        OnlineRD.reset();
        engine::Trace::Line("error", "online reward: no row " + std::to_string(pms->int1));
        return;
    }
    OnlineRD.emplace(*row, OnlineState::Update);
    // Only a stored end time brings the countdown back; without one the gift is there at once.
    TimeManager::Instance().InitTime(Constant::OnlineRewardTimeID, row->onlinetime);
    engine::Trace::Line("progress", "online reward: record 801 = " + RowText_OnlineRewardManager(*row) +
                                        (ISReward() ? ", available" : ", counting down"));
}

// --- the gift ---

void OnlineRewardManager::SaveReward(const std::function<void()>& callback) {
    // Without a record the search starts from 0 and so finds row 1; with int1 at 3 it tries row 4.
    const Wexlo::OnlineReward* row = NextRow(pms ? pms->int1 : 0);
    if (!row) {
        engine::Trace::Line("error", "online reward: no row 1");
        return;
    }
    OnlineRD.emplace(*row, OnlineState::Update);
    // The answer arrives after this function has returned, so the callback captures the row by
    // value.
    const Wexlo::OnlineReward stored = *row;
    const ServiceRequest request{{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
                                 {"type", std::to_string(Constant::OnlineReward)},
                                 {"Int_1", std::to_string(stored.id)},
                                 {"Int_2", "0"}};
    module_state::UpdateModule_State(request, [this, stored, callback](const nlohmann::json&) {
        Stored(stored, callback);
    });
}

void OnlineRewardManager::GetReward() {
    if (!OnlineRD) {
        engine::Trace::Line("error", "online reward: no gift to take");
        return;
    }
    // The button is only disabled at the countdown's next tick; the countdown itself decides.
    if (!ISReward()) {
        engine::Trace::Line("progress", "online reward: not ready, countdown 602 running");
        return;
    }
    // A copy, because the success callback replaces the content of OnlineRD.
    const Wexlo::OnlineReward current = OnlineRD->OnlineR;
    const Wexlo::OnlineReward* next = NextRow(current.id);
    if (!next) return;
    // Gold goes through MaxChapterAwardInt, so the amount paid can differ from the row's; diamonds
    // are paid as the row states.
    const int64_t gold = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(current.gold));
    const int64_t gems = current.gem;
    PlayerModuleStatus carried(Constant::OnlineReward);
    // The advanced record travels with the grant, so no separate request is needed to move on.
    // Taking row 3 sends int1 = 4, or 1 when there is no row 4.
    carried.int1 = next->id;
    carried.int2 = static_cast<int>(OnlineState::Update);
    const Wexlo::OnlineReward following = *next;
    engine::Trace::Line("progress", "online reward: take " + RowText_OnlineRewardManager(current) + " -> " +
                                        std::to_string(gold) + " gold, " + std::to_string(gems) +
                                        " diamonds with record 801 = " + std::to_string(following.id));
    DGAddService::Instance().AddReward(
        gold, gems, carried,
        [this, following, gold, gems](const AddMoney& added) {
            // The gift on offer moves on only after the grant succeeded, and before Stored opens a
            // pop-up, so code reading OnlineRD from then on sees the following row.
            OnlineRD.emplace(following, OnlineState::Update);
            Stored(following, [added] { ShowReward(added); });
            ReportMoney(PriceType::Gold, gold);
            ReportMoney(PriceType::Diamond, gems);
        },
        // The service showed its error; the row stays and the countdown stays absent.
        [](const std::string&) { engine::Trace::Line("progress", "online reward: grant refused, row kept"); });
}

void OnlineRewardManager::Stored(const Wexlo::OnlineReward& row, const std::function<void()>& callback) {
    // The countdown starts before the callback, so ISReward no longer reports the old one's state
    // by the time the reward pop-up opens. The same cd, in seconds, delays the local notification
    // below.
    TimeManager::Instance().SetTimeUpdate(Constant::OnlineRewardTimeID, row.cd);
    if (callback) callback();
    SDK::PostLocalNotification("Push004", "Push003", row.cd);
    // Refreshes pms, which still holds the record from before the change; a later SaveReward would
    // otherwise count on from the old row.
    TakeRecord();
    engine::Trace::Line("progress", "online reward: record 801 = " + RowText_OnlineRewardManager(row) +
                                        ", countdown 602 of " + std::to_string(row.cd) + " s");
}

void OnlineRewardManager::ShowReward(const AddMoney& added) {
    // The doubling pop-up is offered only while a video is loaded; otherwise the plain result page
    // opens. Both show the amounts from the service's answer, not those of the row.
    if (AdvertisingManager::Instance().IsLoadedAdvertisiment()) {
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(AdvertisementType::OnLineAD);
        // The placement is packed as an int and the amounts follow it, in the order in which
        // DailyLoginGetPop::Init reads them.
        PageManager::Instance().PopPage(
            "DailyLoginGetPop",
            Options{std::any(static_cast<int>(AdvertisementType::OnLineAD)), std::any(added.Gold), std::any(added.Gem)});
    } else {
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(added.Gold), std::any(added.Gem)});
    }
    // Runs after either branch, so the wait view goes away whichever pop-up was opened.
    HudManager::Instance().HideWaitViewFull();
}

const Wexlo::OnlineReward* OnlineRewardManager::NextRow(int id) {
    // Ids must run without gaps from 1: the first missing id sends the cycle back to row 1. With
    // rows 1 to 5, row 5 looks for 6, finds none and returns row 1. The result is null only when
    // row 1 is missing too.
    if (const auto* row = Wexlo::DAO<Wexlo::OnlineReward>::GetById(id + 1)) return row;
    return Wexlo::DAO<Wexlo::OnlineReward>::GetById(1);
}

void OnlineRewardManager::TakeRecord() {
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(Constant::OnlineReward);
    if (record)
        pms = *record;
    else
        pms.reset();
}

// --- what the top bar reads ---

bool OnlineRewardManager::ISReward() const {
    auto countdown = GetOnlineUpdateTime();
    // A missing countdown counts as finished, so the pointer is tested before its state is read.
    return !countdown || countdown->timeState == TimeState::Complete;
}

std::shared_ptr<UpdateTime> OnlineRewardManager::GetOnlineUpdateTime() const {
    return TimeManager::Instance().GetUpdateTime(Constant::OnlineRewardTimeID);
}

std::shared_ptr<engine::Sprite> OnlineRewardManager::GetOnlineImage() const {
    if (!OnlineRD) return nullptr;
    // Diamonds outrank gold: a row paying both shows the gem icon. A row paying neither has no
    // icon.
    if (OnlineRD->OnlineR.gem > 0) return Wexlo::ResUtil::GetEquipIcon("icon_gem");
    if (OnlineRD->OnlineR.gold > 0) return Wexlo::ResUtil::GetEquipIcon("icon_gold");
    return nullptr;
}

MaybeOptions OnlineRewardManager::OnlineTime(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    // This hears the ticks of other countdowns as well. The pointer form of any_cast gives null on
    // another type instead of throwing, so such events are ignored; a matching tick is passed on
    // with its options unchanged.
    const auto* id = std::any_cast<int32_t>(&(*options)[0]);
    if (id && *id == Constant::OnlineRewardTimeID) EventDispatcher::SendEvent(UIEventKeyDef::UI_Online_Time, options);
    return std::nullopt;
}
