/*
 * Decides when adverts may be offered, counts and times views, and turns a watched video into its
 * payment. A rewarded request passes RewardWaiting and reaches the bridge through Show with a
 * continuation; the bridge returns it through HandOver, and Update runs it on a later frame. Money
 * rewards then go through the AdReward event to RewardEvent. Interstitials take another path:
 * PlayAdvertisement arms one and ExcuteInsertAdvertisement shows it. Init must run before any
 * payment, since it hooks both Update and RewardEvent.
 */
#include "platform/AdvertisingManager.h"

#include <cmath>

#include "app/GameRoot.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/StaticVoidCtrl.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "services/AddAndSubEpService.h"
#include "services/DGAddService.h"
#include "services/DailyTaskService.h"
#include "services/module_state.h"
#include "store/PurchaseRoad.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

constexpr int kCooldownBase = 900;  // countdown id of a placement's cool-down: 900 + placement

SDK::FalcrestSDKMgr& Sdk_AdvertisingManager() {
    return SDK::FalcrestSDKMgr::GetInstance();
}

int Id_AdvertisingManager(AdvertisementType type) {
    return static_cast<int>(type);
}

std::string Name_AdvertisingManager(int type) {
    return std::to_string(type);
}

void Note_AdvertisingManager(const std::string& text) {
    engine::Trace::Line("advert", text);
}

// A countdown that is not running, or has reached its end.
bool Ended(int id) {
    auto countdown = TimeManager::Instance().GetUpdateTime(id);
    // A countdown that was never started counts as ended, so a placement not yet timed is
    // available at once. The null test must stay first, as the other two read through the pointer.
    return !countdown || countdown->timeState == TimeState::Complete || countdown->GetOverTime() <= 0;
}

ServiceRequest ViewCountRequest(int playerId, int views) {
    // Int_1 is the new total and not an increment: with 4 views stored the caller passes 5.
    // Writing the same total twice therefore still counts one view.
    return {{"pid", std::to_string(playerId)}, {"type", std::to_string(Constant::Advertisement)},
            {"Int_1", std::to_string(views)},  {"Int_2", "0"},
            {"Int_3", "0"},                    {"Int_4", "0"},
            {"Int_5", "0"},                    {"Int_6", "0"}};
}

}  // namespace

// --- start-up ---

FrameWork::LoadToken AdvertisingManager::Init() {
    // Init may run again to reread the rows, but the handlers are added only once. A second
    // RewardEvent handler would pay each reward twice.
    if (!rewardHooked_) {
        rewardHooked_ = true;
        GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &AdvertisingManager::Update);
        AdReward += engine::Handler::Of(this, &AdvertisingManager::RewardEvent);
    }
    adDict.clear();
    if (auto rows = Wexlo::DAO<Wexlo::Advertising>::GetAllInfos("Advertising"))
        for (const Wexlo::Advertising* row : *rows) adDict[row->id] = row;
    Note_AdvertisingManager("Advertising: " + std::to_string(adDict.size()) + " placements");
    // Set before sign-in, so an order the store hands back at start finds its grant.
    const std::string removeAdverts = RemoveAdvertsProduct();
    // An empty name means there is no promotion row or it has no store product, and then no grant
    // is registered.
    if (!removeAdverts.empty())
        PurchaseRoad::Instance().SetGrant(removeAdverts, [this](const SDK::Purchase& p, const PurchaseRoad::Promise& promise,
                                                                const PurchaseRoad::Written& w) {
            GrantRemoveAdverts(p, promise, w);
        });
    if (Sdk_AdvertisingManager().MyAdmobSDK) Sdk_AdvertisingManager().MyAdmobSDK->loadADRewardVideo();
    return FrameWork::CompletedToken();
}

void AdvertisingManager::InitAdTime() {
    int resumed = 0;
    // The last four ids are cool-downs, 900 plus the placement: 906 is MainPageExcitation, 911 and
    // 912 are the two store placements and 913 is CoinNotEnough. A cool-down to be resumed at
    // start must be listed here.
    for (int id : {Constant::InsertTimeID, Constant::TaskPageRandomTimeID, 906, 911, 912, 913})
        if (const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(id)) {
            TimeManager::Instance().InitTime(id, record->int2);
            ++resumed;
        }
    Note_AdvertisingManager("advert countdowns resumed: " + std::to_string(resumed) + " stored");
    if (Sdk_AdvertisingManager().MyAdmobSDK) Sdk_AdvertisingManager().MyAdmobSDK->loadADInterstitialVideo();
}

void AdvertisingManager::InitInsertInvalidate() {
    const PlayerModuleStatus* removed =
        UserRoleManager::Instance().GetPlayerModuleStatus(static_cast<int>(E_PlayerModuleStatusType::AdRemove));
    // Adverts count as removed only when the record exists and its int1 is 1; a missing record
    // sets the flag to false.
    IsInvalidate = removed && removed->int1 == 1;
}

// --- checks ---

bool AdvertisingManager::IsLoadedAdvertisiment() {
    return Sdk_AdvertisingManager().MyAdmobSDK && Sdk_AdvertisingManager().MyAdmobSDK->rewardVideoEnable();
}

bool AdvertisingManager::IsPlayVideo(int type) {
    const PlayerModuleStatus* views = UserRoleManager::Instance().GetPlayerModuleStatus(Constant::Advertisement);
    if (!views) {
        // Without a view record this call asks for one to be added and answers no; a later call
        // can pass once the record exists.
        module_state::AddModule_State(Constant::Advertisement);
        return false;
    }
    const Wexlo::Advertising* row = Row(type);
    // A placement without a row is never offered.
    if (!row) return false;
    // One record counts the views of all placements, and each row compares that shared count with
    // its own limit. With 5 views stored, a row with viewnum 5 is used up while one with viewnum 8
    // is still open. A viewnum of 0 never passes this check.
    return views->int1 < row->viewnum && IsLoadedAdvertisiment();
}

bool AdvertisingManager::IsRefreshVideoAdvertisiment(int type) { return IsLoadedAdvertisiment() && IsCDend(type); }

// The cool-down and the loaded video are checked first, so IsPlayVideo, which may add the view
// record, is reached only when both pass.
bool AdvertisingManager::IsLimitAndRefreshCD(int type) { return IsRefreshVideoAdvertisiment(type) && IsPlayVideo(type); }

bool AdvertisingManager::IsEpVideoAdvertisiment() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role && role->srvData.ep == 0 && IsLoadedAdvertisiment();
}

bool AdvertisingManager::IsHaveFreeStoreVideo() {
    return IsLimitAndRefreshCD(Id_AdvertisingManager(AdvertisementType::StoreExcitationGem)) ||
           IsLimitAndRefreshCD(Id_AdvertisingManager(AdvertisementType::StoreExcitationGold));
}

bool AdvertisingManager::IsRandomVideoAdvertisement(int type) {
    const Wexlo::Advertising* row = Row(type);
    // Every call rolls anew, so two calls in a row can differ. With a trigger of 0.3, a roll of 20
    // gives 0.20 and passes, while 45 gives 0.45 and fails.
    const int r = engine::Random::Range(0, 100);
    return row && row->trigger > static_cast<float>(r) * 0.01f && GlobalMiscData::TutorialPhase() > 7 &&
           IsLoadedAdvertisiment();
}

bool AdvertisingManager::IsCDend(int type) const { return Ended(kCooldownBase + type); }

void AdvertisingManager::RecordLimit(int type) {
    const Wexlo::Advertising* row = Row(type);
    // A viewnum of 0 here means the placement keeps no count, so nothing is written.
    if (!row || row->viewnum == 0) return;
    // The service answers at once and the cache is updated in place: pms() holds the new count after.
    module_state::UpdateModule_State(ViewCountRequest(PlayerId(), pms().int1 + 1), [](const nlohmann::json&) {});
}

void AdvertisingManager::TimeStartForOtherCD(int type) {
    const Wexlo::Advertising* row = Row(type);
    if (!row) return;
    const int id = kCooldownBase + type;
    // The cast drops any fraction of a second: 90.5 would run as 90.
    TimeManager::Instance().SetTimeUpdate(id, static_cast<int32_t>(row->cd));
    Note_AdvertisingManager("countdown " + std::to_string(id) + ": " +
                            std::to_string(static_cast<int32_t>(row->cd)) + " s");
}

const Wexlo::Advertising* AdvertisingManager::GetAdvertisingObj(int type) const { return Row(type); }

const PlayerModuleStatus& AdvertisingManager::pms() const {
    // The shared empty record lets callers read fields without a null test. The result is a
    // reference into live data, so callers that need the count from before a write copy the number
    // first.
    static const PlayerModuleStatus empty;
    const PlayerModuleStatus* views = UserRoleManager::Instance().GetPlayerModuleStatus(Constant::Advertisement);
    return views ? *views : empty;
}

// --- rewarded videos ---

void AdvertisingManager::PlayVideoAdvertisiment(AdvertisementType type, RewardCallback callback) {
    if (RewardWaiting(type)) return;
    const int views = pms().int1 + 1;
    // The row is looked up when the reward is paid, not when the video is asked for. If it is
    // missing then, the video has been counted and shown but only a trace line follows.
    CountThenShow(views, type, AdvertisementType::None, [this, type, callback] {
        const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
        if (!row) return Note_AdvertisingManager("ADdb is Error Or AdType is Error");
        AdReward.Raise(ScaledGold(row->gold), row->gem, type, callback);
    });
}

void AdvertisingManager::PlayRefreshVideoAdvertisiment(AdvertisementType type, RewardCallback callback) {
    if (RewardWaiting(type)) return;
    const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
    RecordLimit(Id_AdvertisingManager(type));
    // The cool-down starts with the request, so a video closed without a reward uses it up as
    // well.
    TimeStartForOtherCD(Id_AdvertisingManager(type));
    auto paid = [this, type, row, callback] {
        if (!row) return Note_AdvertisingManager("ADdb is Error Or AdType is Error");
        AdReward.Raise(ScaledGold(row->gold), row->gem, type, callback);
    };
    if (row && row->viewnum != 0) {
        // RecordLimit has already raised the stored count, so it is passed on without adding 1:
        // from 4 it wrote 5, and 5 is written again. Adding 1 here would count the view twice.
        CountThenShow(pms().int1, type, AdvertisementType::None, paid);
    } else {
        // A placement without a limit skips the count and is shown directly.
        Show(type, AdvertisementType::None, paid);
    }
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, Options{});
}

void AdvertisingManager::PlayOtherVideoAdvertisiment(AdvertisementType type, RewardCallback callback,
                                                     EpCallback callEpback) {
    if (RewardWaiting(type)) return;
    // The total must be taken before RecordLimit changes the stored count. From 4 this gives 5,
    // RecordLimit writes 5 and CountThenShow writes 5 again; read afterwards it would give 6 for
    // one view.
    const int views = pms().int1 + 1;
    RecordLimit(Id_AdvertisingManager(type));
    DropNotClickAd();
    CountThenShow(views, type, AdvertisementType::None, [this, type, callback, callEpback] {
        const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
        if (!row) return Note_AdvertisingManager("ADdb is Error Or AdType is Error");
        // Energy goes through its own service and answers callEpback; callback is not used on this
        // branch.
        if (type == AdvertisementType::EPPop) {
            AddAndSubEpService::Instance().AddAndSubEp(
                {{"num", std::to_string(row->power)}, {"pid", std::to_string(PlayerId())}},
                [callEpback](const nlohmann::json& data) {
                    if (callEpback) callEpback(data);
                });
            return;
        }
        // Only EPPop and TaskPageRandom pay from this method; any other placement is counted and
        // shown but raises no reward.
        if (type != AdvertisementType::TaskPageRandom) return;
        // The test must match the one in RandomOffer, and RandomReward must be the number drawn
        // for that offer, or the player would be paid something other than what the page showed.
        const bool gold = RandomReward >= row->random;
        AdReward.Raise(gold ? ScaledGold(row->gold) : 0, gold ? 0 : row->gem, type, callback);
    });
}

void AdvertisingManager::RandomPlayVideoAdvertisiment(int gold, int Gem, RewardCallback callback) {
    if (RewardWaiting(AdvertisementType::DoubleReward)) return;
    const int views = pms().int1 + 1;
    DropNotClickAd();
    CountThenShow(views, AdvertisementType::DoubleReward, AdvertisementType::None, [this, gold, Gem, callback] {
        // The amounts come from the caller and are paid as given, without the chapter scaling
        // applied to gold from a row.
        AdReward.Raise(gold, Gem, AdvertisementType::DoubleReward, callback);
    });
}

void AdvertisingManager::AutoVideoAdvertisiment(int gold, int Gem, AdvertisementType adtype,
                                                RewardCallback callback) {
    if (RewardWaiting(adtype)) return;
    // As in PlayOtherVideoAdvertisiment, the total is taken before RecordLimit so that both writes
    // carry the same number.
    const int views = pms().int1 + 1;
    RecordLimit(Id_AdvertisingManager(adtype));
    DropNotClickAd();
    // The video is shown for adtype with the double marker, but the reward is raised as
    // AllDoubleReward, so the earnings analytics list it under that placement.
    CountThenShow(views, adtype, AdvertisementType::AllDoubleReward, [this, gold, Gem, callback] {
        AdReward.Raise(gold, Gem, AdvertisementType::AllDoubleReward, callback);
    });
}

void AdvertisingManager::CoinNotEnoughVideoAdvertisiment(int64_t gold, RewardCallback callback) {
    if (RewardWaiting(AdvertisementType::CoinNotEnough)) return;
    DropNotClickAd();
    // This path has no CountThenShow, so RecordLimit is its only count and a row with viewnum 0
    // adds none.
    RecordLimit(Id_AdvertisingManager(AdvertisementType::CoinNotEnough));
    TimeStartForOtherCD(Id_AdvertisingManager(AdvertisementType::CoinNotEnough));
    Show(AdvertisementType::CoinNotEnough, AdvertisementType::None, [this, gold, callback] {
        AdReward.Raise(gold, 0, AdvertisementType::CoinNotEnough, callback);
    });
}

void AdvertisingManager::FunctionAdvertisiment(AdvertisementType type, std::function<void()> callback) {
    if (RewardWaiting(type)) return;
    const int views = pms().int1 + 1;
    // No money is raised here: the caller's function is the whole reward and runs only when Update
    // pays the video.
    CountThenShow(views, type, AdvertisementType::None, [callback] {
        if (callback) callback();
    });
}

void AdvertisingManager::PlayNoLimitVideoAdvertisiment(AdvertisementType type, RewardCallback callback) {
    if (RewardWaiting(type)) return;
    // Neither the view count nor a cool-down is touched on this path.
    Show(type, AdvertisementType::None, [this, type, callback] {
        const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
        if (!row) return Note_AdvertisingManager("ADdb is Error Or AdType is Error");
        AdReward.Raise(ScaledGold(row->gold), row->gem, type, callback);
    });
}

void AdvertisingManager::RewardEvent(int64_t gold, int64_t gem, AdvertisementType adType, RewardCallback callback) {
    Note_AdvertisingManager("AddReward gold " + std::to_string(gold) + " gems " + std::to_string(gem) +
                            " for video " + Name_AdvertisingManager(Id_AdvertisingManager(adType)));
    // Analytics and the caller's callback run inside the service's answer, so without an answer
    // neither happens. The analytics get the requested amounts, and an amount of 0 is not
    // reported.
    DGAddService::Instance().AddReward(gold, gem, [gold, gem, adType, callback](const AddMoney& money) {
        if (auto& analytics = Sdk_AdvertisingManager().MyAnalytics) {
            if (gold > 0) analytics->OnEarnGoldVideo(gold, adType);
            if (gem > 0) analytics->OnEarnDiamondVideo(gem, adType);
        }
        Note_AdvertisingManager("video " + Name_AdvertisingManager(Id_AdvertisingManager(adType)) +
                                " paid gold " + std::to_string(money.Gold) + " gems " +
                                std::to_string(money.Gem));
        if (callback) callback(money);
    });
}

void AdvertisingManager::PopNoVideoNotice(const std::string& belowLimitKey, int limitRow) {
    const PlayerModuleStatus* views = UserRoleManager::Instance().GetPlayerModuleStatus(Constant::Advertisement);
    const Wexlo::Advertising* row = Row(limitRow);
    // The shared view count is held against the limit of the row the caller names: 5 views with
    // viewnum 5 show the used-up text. A missing record or row shows the caller's own text.
    const bool usedUp = views && row && views->int1 >= row->viewnum;
    HudManager::Instance().PopOneBtnNotice({Wexlo::Localization::GetText(usedUp ? "download011" : belowLimitKey),
                                            Wexlo::Localization::GetText("Equip014"), [] {}});
}

void AdvertisingManager::StartWait() { HudManager::Instance().HideWaitViewDelayFull(10); }

void AdvertisingManager::HideWait() { HudManager::Instance().HideWaitViewFull(); }

void AdvertisingManager::Show(AdvertisementType type, AdvertisementType marker, Continuation paid) {
    Note_AdvertisingManager("video " + Name_AdvertisingManager(Id_AdvertisingManager(type)) + " requested");
    // The completion event goes out just before the payment, so it is sent for rewarded videos and
    // not for ones closed early. Without a bridge nothing is shown and the continuation is
    // dropped.
    auto continuation = [type, marker, paid] {
        Sdk_AdvertisingManager().gaManager.AdvertismentComplete(type, marker);
        if (paid) paid();
    };
    if (Sdk_AdvertisingManager().MyAdmobSDK)
        Sdk_AdvertisingManager().MyAdmobSDK->ShowVideo(continuation, type, marker);
}

void AdvertisingManager::CountThenShow(int views, AdvertisementType type, AdvertisementType marker,
                                       Continuation paid) {
    // The view counts before the video is asked for; a failed write asks for no video.
    module_state::UpdateModule_State(ViewCountRequest(PlayerId(), views),
                                     [this, type, marker, paid](const nlohmann::json&) { Show(type, marker, paid); });
}

bool AdvertisingManager::RewardWaiting(AdvertisementType type) const {
    if (!AdThreat) return false;
    // The screen that offered the waiting reward still shows its button until the payment closes
    // or refreshes it: a tap then would count, show and pay a second view.
    Note_AdvertisingManager("video " + Name_AdvertisingManager(Id_AdvertisingManager(type)) +
                            " refused: a rewarded view is being paid");
    return true;
}

void AdvertisingManager::HandOver(Continuation paid) {
    isExcuteEvent = true;
    AdThreat = std::move(paid);
    // The frame number keeps the payment out of the current frame: a reward handed over in frame
    // 500 is skipped by an Update in 500 and paid in 501 at the earliest.
    handOverFrame_ = engine::Time::frameCount();
}

void AdvertisingManager::DropNotClickAd() {
    // The armed interstitial is dropped only if NotClickAd was the last type PlayAdvertisement let
    // past its first check; one armed for another placement stays.
    if (advertisementType == AdvertisementType::NotClickAd) InsertAdvertisementCallBack = nullptr;
}

void AdvertisingManager::Update() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "AdvertisingManager");
    // The bridge sets this flag when the video starts to play, and the wait indicator is hidden
    // here on the next update.
    if (ControlCloseWaitHud) {
        ControlCloseWaitHud = false;
        HideWait();
    }
    if (AdThreat && isExcuteEvent && engine::Time::frameCount() > handOverFrame_) {
        isExcuteEvent = false;
        Note_AdvertisingManager("rewarded video paid: daily task 40 first");
        DailyTaskService::Instance().UpdateDailyTaskService(
            static_cast<int>(DailyTaskType::Advertisement), 1,
            [](const nlohmann::json&) { EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red, Options{}); });
        // AdThreat is emptied before the continuation runs, because RewardWaiting refuses every
        // request while it is set. Clearing it afterwards would block a video started by the
        // payment, and could erase a reward handed over during it. It stays set through the
        // daily-task call above, so requests made there are refused.
        Continuation run = std::move(AdThreat);
        AdThreat = nullptr;
        run();
    }
}

// --- interstitials ---

void AdvertisingManager::PlayAdvertisement(AdvertisementType type) {
    // Returning here changes nothing: the remembered type and anything already armed stay as they
    // were.
    if (IsInvalidate || !StageManager::Instance().IsStageLevelWin(kFirstInterstitialStage)) return;
    advertisementType = type;
    const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
    if (!row) return;
    // NotClickAd skips both the row type check and the interval, so it can be armed while the
    // countdown still runs.
    if (type != AdvertisementType::NotClickAd) {
        if (row->type != 1) {
            InsertAdvertisementCallBack = nullptr;
            return;
        }
        if (!IsCDendForInsert()) return;  // what was armed stays armed
    }
    const int rowId = row->id;
    Note_AdvertisingManager("interstitial armed for " + Name_AdvertisingManager(rowId));
    // The interval starts when the interstitial is shown, not when it is armed, so one that is
    // never shown costs no waiting time. The row id is captured as a number and the row is looked
    // up again at that point.
    InsertAdvertisementCallBack = [this, rowId] {
        TimeStartForInsert(static_cast<AdvertisementType>(rowId));
        if (Sdk_AdvertisingManager().MyAdmobSDK)
            Sdk_AdvertisingManager().MyAdmobSDK->ShowInterstitial(InterstitialType::Default);
    };
}

void AdvertisingManager::ExcuteInsertAdvertisement() {
    if (!InsertAdvertisementCallBack || IsInvalidate) return;
    // The slot is emptied before the call, so one arming shows at most one interstitial, and
    // anything armed during the show is kept.
    Continuation show = std::move(InsertAdvertisementCallBack);
    InsertAdvertisementCallBack = nullptr;
    Note_AdvertisingManager("interstitial shown");
    show();
}

bool AdvertisingManager::IsCDendForInsert() const { return Ended(Constant::InsertTimeID); }

void AdvertisingManager::TimeStartForInsert(AdvertisementType type) {
    const Wexlo::Advertising* row = Row(Id_AdvertisingManager(type));
    if (!row) return;
    auto& stages = StageManager::Instance();
    // Adverts removed count as every milestone won.
    auto won = [&](int stage) { return IsInvalidate || stages.IsStageLevelWin(stage); };
    const bool open2 = IsInvalidate || stages.CheckNewChapterUnLocked(2);
    // Once the stage is won and chapter 2 is open, no new countdown starts, and later
    // interstitials wait only for one still running. With adverts removed both conditions hold, so
    // this always returns.
    if (won(kNoIntervalStage) && open2) return;
    // The interval is cd until the second-interval stage is won, and cd1 from then on.
    const float seconds = won(kSecondIntervalStage) ? row->cd1 : row->cd;
    TimeManager::Instance().SetTimeUpdate(Constant::InsertTimeID, static_cast<int32_t>(seconds));
}

// --- the random video offer ---

void AdvertisingManager::WelfareAdvertising() {
    // These returns leave PassTask set, so a later call can still make the offer. Past this point
    // every way out clears it, whether or not the offer was made, which gives one decision for
    // each time the flag is set.
    if (InsertAdvertisementCallBack || !IsCDendForTaskPageRandomTimeID() || !PassTask ||
        GlobalMiscData::TutorialPhase() < 11)
        return;
    const int offer = Id_AdvertisingManager(AdvertisementType::TaskPageRandom);
    auto& stages = StageManager::Instance();
    const bool c = IsRandomVideoAdvertisement(offer) || stages.IsStageLevelWin(kNoIntervalStage) ||
                   stages.CheckNewChapterUnLocked(2);
    // With adverts removed, the won stage and chapter 2 no longer force the offer and a fresh roll
    // decides alone. Otherwise any one of the three conditions in c is enough.
    if (IsInvalidate ? !IsRandomVideoAdvertisement(offer) : !c) {
        PassTask = false;
        return;
    }
    // The number is drawn once and kept: RandomOffer uses it for the amounts on the page, and
    // PlayOtherVideoAdvertisiment uses it again to pay the same kind of reward.
    RandomReward = engine::Random::value();
    const AddMoney amounts = RandomOffer();
    Note_AdvertisingManager("random video offer: gold " + std::to_string(amounts.Gold) + " gems " +
                            std::to_string(amounts.Gem));
    // The page receives gold first and gems second. A std::any can be read back only as the exact
    // type stored, so a changed field type in AddMoney must be matched there.
    PageManager::Instance().PopPage("VideoRandomPopPage", Options{std::any(amounts.Gold), std::any(amounts.Gem)});
    if (auto& analytics = Sdk_AdvertisingManager().MyAnalytics)
        analytics->OnRewardBtnEnable(AdvertisementType::TaskPageRandom);
    PassTask = false;
}

AddMoney AdvertisingManager::RandomOffer() const {
    const Wexlo::Advertising* row = Row(Id_AdvertisingManager(AdvertisementType::TaskPageRandom));
    if (!row) return {};
    // A roll at or above the row's share gives gold: with random 0.4, a roll of 0.7 offers scaled
    // gold and no gems, and 0.2 offers gems and no gold.
    if (RandomReward >= row->random) return {static_cast<int>(ScaledGold(row->gold)), 0};
    return {0, row->gem};
}

bool AdvertisingManager::IsCDendForTaskPageRandomTimeID() const { return Ended(Constant::TaskPageRandomTimeID); }

void AdvertisingManager::TimeStartForTaskPageRandom() {
    TimeManager::Instance().SetTimeUpdate(Constant::TaskPageRandomTimeID, kRandomOfferSeconds);
}

// --- removing adverts ---

std::string AdvertisingManager::RemoveAdvertsProduct() {
    const auto* row = Wexlo::DAO<Wexlo::promotion>::GetById(kRemoveAdvertsPromotion);
    return row ? row->google_play : "";
}

void AdvertisingManager::InvalidateInsertAdvertising(const std::string& sku, std::function<void()> callback,
                                                     std::function<void()> failed) {
    // The empty test is needed because RemoveAdvertsProduct returns an empty text when there is no
    // product, and two empty texts would otherwise match.
    if (sku.empty() || sku != RemoveAdvertsProduct()) {
        Note_AdvertisingManager("remove adverts: '" + sku + "' is not the product");
        HudManager::Instance().HideWaitViewFull();
        if (failed) failed();
        return;
    }
    // Stored before Buy, because GrantRemoveAdverts collects the callback from this member while
    // the purchase is carried out.
    pendingRemoveCallback_ = std::move(callback);
    Note_AdvertisingManager("remove adverts: buy " + sku);
    PurchasePromise shown;
    shown.place = "remove-adverts offer";
    // The diamonds on offer now travel with the purchase, so the grant can pay this amount even if
    // the table changes in between.
    if (const auto* promo = Wexlo::DAO<Wexlo::promotion>::GetById(kRemoveAdvertsPromotion)) shown.diamond = promo->diamond;
    PurchaseRoad::Instance().Buy(
        sku,
        [this, failed](bool granted) {
            // Cleared on either result, so an order granted later, such as one returned at start,
            // cannot run the callback of an old page.
            pendingRemoveCallback_ = nullptr;
            if (granted) return;
            // Nothing bought: only the buyer's wait indicator goes.
            HudManager::Instance().HideWaitViewFull();
            if (failed) failed();
        },
        shown);
}

void AdvertisingManager::GrantRemoveAdverts(const SDK::Purchase& purchase, const std::optional<PurchasePromise>& promise,
                                            const std::function<void(bool)>& written) {
    const std::string what = "remove adverts order '" + purchase.orderId + "'";
    const auto* promo = Wexlo::DAO<Wexlo::promotion>::GetById(kRemoveAdvertsPromotion);
    ServiceRequest request{{"pid", std::to_string(PlayerId())}, {"type", "401"}, {"Int_1", "1"}, {"Int_2", "0"},
                           {"Int_3", "0"}, {"Int_4", "0"}, {"Int_5", "0"}, {"Int_6", "0"}};
    bool recorded = false;
    // The lambda writes to a local by reference, which works only because it runs before this call
    // returns. An answer that came later would write to a variable that no longer exists.
    module_state::UpdateModule_State(request, [&recorded](const nlohmann::json&) { recorded = true; });
    // The record is written before the diamonds, so a failure here ends the grant with nothing
    // paid. It sets Int_1 to 1 instead of adding to it, so granting again writes the same record.
    if (!recorded) {
        Note_AdvertisingManager(what + ": record 401 not written");
        return written(false);
    }
    // The local services answer at once: both writes are done, or one failed, when these return.
    bool paid = false;
    // The promised amount wins over the current table: with 300 promised and 200 in the row, 300
    // is paid. An order without a promise takes the row's amount, and without a row the bonus is
    // 0.
    const int diamonds = promise ? promise->diamond : promo ? promo->diamond : 0;
    DGAddService::Instance().AddReward(0, diamonds, [&paid](const AddMoney&) { paid = true; });
    if (!paid) {
        Note_AdvertisingManager(what + ": bonus not written");
        return written(false);
    }
    // The callback is moved out and the member emptied before it runs, so it runs once and may
    // itself start another purchase. It is empty for an order that no open page is waiting for.
    std::function<void()> buyer = std::move(pendingRemoveCallback_);
    pendingRemoveCallback_ = nullptr;
    if (buyer) buyer();
    IsInvalidate = true;
    Note_AdvertisingManager(what + ": adverts removed");
    written(true);
}

// --- helpers ---

const Wexlo::Advertising* AdvertisingManager::Row(int type) const {
    auto it = adDict.find(type);
    // The table reader holds the same rows; it answers before the start-up read too.
    return it == adDict.end() ? Wexlo::DAO<Wexlo::Advertising>::GetById(type) : it->second;
}

int AdvertisingManager::PlayerId() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Before the role is loaded the id is 0, and requests built then carry "0" as their player.
    return role ? role->srvData.id : 0;
}

// The amount passes through a float, which holds every whole number exactly only up to 16,777,216;
// larger amounts may be rounded before scaling.
int64_t AdvertisingManager::ScaledGold(int gold) { return StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(gold)); }
