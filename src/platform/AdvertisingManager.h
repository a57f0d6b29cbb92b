#pragma once
// Rewarded videos and interstitials: the "Advertising" rows of the placements, the shared daily view
// count (record 310), the cool-downs (persistent countdowns 900 + placement, 603 and 604), the checks
// every screen asks before it offers a video, the play operations and their rewards, the armed
// interstitial and the random video offer, and the removal of adverts (record 401).
//
// A reward is never paid inside the host's report: the bridge hands the continuation over, and the
// per-frame step runs it in the next frame, after the daily task of watching adverts.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Delegate.h"
#include "platform/AdvertisementType.h"
#include "platform/PurchaseBridge.h"
#include "services/srvdata/ReplyRecords.h"
#include "store/PurchasePromise.h"

class AdvertisingManager : public FrameWork::Singleton<AdvertisingManager> {
public:
    using RewardCallback = std::function<void(const AddMoney&)>;
    using EpCallback = std::function<void(const nlohmann::json& data)>;
    using Continuation = std::function<void()>;

    // --- start-up ---
    // Hooks the per-frame step, reads every "Advertising" row, asks the bridge to load a rewarded
    // video and hooks the reward step; a completed token.
    FrameWork::LoadToken Init();
    // After sign-in: resumes the stored advert countdowns, then asks for an interstitial.
    void InitAdTime();
    // After sign-in: adverts are removed when record 401 holds 1.
    void InitInsertInvalidate();

    // --- checks before a video is offered ---
    bool IsLoadedAdvertisiment();
    // Record 310 exists, its count is below the row's viewnum and a video is ready. A missing
    // record is created with zeros and answers false; so does a placement without a row.
    bool IsPlayVideo(int type);
    bool IsPlayVideo(AdvertisementType type) { return IsPlayVideo(static_cast<int>(type)); }
    // A video is ready and the placement's cool-down is over.
    bool IsRefreshVideoAdvertisiment(int type);
    bool IsLimitAndRefreshCD(int type);
    // No energy left and a video ready.
    bool IsEpVideoAdvertisiment();
    // Either store video (11, 12) is under its limit and off cool-down.
    bool IsHaveFreeStoreVideo();
    // A 1 % step roll against the row's trigger, past the tutorial (phase above 7), a video ready.
    bool IsRandomVideoAdvertisement(int type);
    bool IsCDend(int type) const;
    // Counts one view in record 310 (nothing for a row with viewnum 0 or without a row).
    void RecordLimit(int type);
    // Starts countdown 900 + type with the row's cd (a running one goes on).
    void TimeStartForOtherCD(int type);
    const Wexlo::Advertising* GetAdvertisingObj(int type) const;

    // --- rewarded videos ---
    void PlayVideoAdvertisiment(AdvertisementType type, RewardCallback callback);
    void PlayRefreshVideoAdvertisiment(AdvertisementType type, RewardCallback callback);
    // 9: gold or gems by RandomReward; 8: the row's power as energy, the reply to `callEpback`.
    void PlayOtherVideoAdvertisiment(AdvertisementType type, RewardCallback callback, EpCallback callEpback);
    void RandomPlayVideoAdvertisiment(int gold, int Gem, RewardCallback callback);
    void AutoVideoAdvertisiment(int gold, int Gem, AdvertisementType adtype, RewardCallback callback);
    void CoinNotEnoughVideoAdvertisiment(int64_t gold, RewardCallback callback);
    // A favour, no money: the callback runs once the video rewarded.
    void FunctionAdvertisiment(AdvertisementType type, std::function<void()> callback);
    void PlayNoLimitVideoAdvertisiment(AdvertisementType type, RewardCallback callback);
    void SDKAction() { isExcuteEvent = true; }
    // The bridge hands over the continuation of a rewarded video; it is paid in a later frame.
    void HandOver(Continuation paid);
    // Adds the money of a rewarded view, reports it and hands the result to `callback`.
    void RewardEvent(int64_t gold, int64_t gem, AdvertisementType adType, RewardCallback callback);
    // The one-button notice when a screen may not offer a video: `belowLimitKey` while record 310 is
    // missing or under the limit row's viewnum, "download011" (limit reached) otherwise.
    void PopNoVideoNotice(const std::string& belowLimitKey = "download009", int limitRow = 7);
    // The wait indicator while the host starts the video: hidden after 10 s of real time at most.
    void StartWait();
    void HideWait();

    // --- interstitials ---
    // Arms the interstitial of a placement (not before stage 100105, not once adverts are removed).
    void PlayAdvertisement(AdvertisementType advertisementType);
    // Shows the armed interstitial once and disarms it.
    void ExcuteInsertAdvertisement();
    bool IsCDendForInsert() const;
    // Starts the interstitial interval of the row: cd, then cd1 once stage 100110 is won, none once
    // stage 100120 is won and chapter 2 is open.
    void TimeStartForInsert(AdvertisementType advertisementType);
    bool IsInterstitialArmed() const { return static_cast<bool>(InsertAdvertisementCallBack); }

    // --- the random video offer ---
    // After a won stage: may pop "VideoRandomPopPage" with gold or gems.
    void WelfareAdvertising();
    bool IsCDendForTaskPageRandomTimeID() const;
    // Countdown 603, 180 s; a running one goes on.
    void TimeStartForTaskPageRandom();
    // The offer's amounts for the current roll: chapter-scaled gold, or gems.
    AddMoney RandomOffer() const;

    // --- removing adverts ---
    // Buys the product on the purchase road. A confirmed order (once per order id) writes record 401
    // and adds promotion 11's diamonds, then runs `callback`, removes adverts and is acknowledged. A
    // buy that grants nothing hides the wait indicator and calls `failed`.
    void InvalidateInsertAdvertising(const std::string& sku, std::function<void()> callback,
                                     std::function<void()> failed = nullptr);
    // The product tied to promotion 11 (empty without the row).
    static std::string RemoveAdvertsProduct();

    // --- the daily view count ---
    // Record 310 as cached by the role manager; an empty record while it is missing.
    const PlayerModuleStatus& pms() const;

    std::map<int, const Wexlo::Advertising*> adDict;  // every row, by placement
    bool IsInvalidate = false;                         // adverts removed (record 401)
    engine::Event<int64_t, int64_t, AdvertisementType, RewardCallback> AdReward;
    Continuation AdThreat;           // the rewarded continuation, run next frame
    bool isExcuteEvent = false;      // the host reported a reward
    bool ControlCloseWaitHud = false;  // hide the wait indicator next frame
    bool PassTask = false;           // a stage was won since the last offer check
    float RandomReward = 0;          // the offer's last roll, 0..1
    int MainStageWinCount = 0;       // main stages won this run, counted by the main settlement
    Continuation InsertAdvertisementCallBack;  // the armed interstitial
    AdvertisementType advertisementType = AdvertisementType::None;  // last passed to PlayAdvertisement

    // Stage and chapter milestones of the interstitials and the offer.
    static constexpr int kFirstInterstitialStage = 100105;
    static constexpr int kSecondIntervalStage = 100110;
    static constexpr int kNoIntervalStage = 100120;
    static constexpr int kRandomOfferSeconds = 180;
    static constexpr int kRemoveAdvertsPromotion = 11;

private:
    void Update();
    // A reported reward waits for the next step (`AdThreat`): no other video starts meanwhile.
    bool RewardWaiting(AdvertisementType type) const;
    // The continuation of a rewarded view, from the video's placement and what it pays.
    void Show(AdvertisementType type, AdvertisementType marker, Continuation paid);
    // Writes the view count `views` into record 310, then shows the video.
    void CountThenShow(int views, AdvertisementType type, AdvertisementType marker, Continuation paid);
    void DropNotClickAd();
    const Wexlo::Advertising* Row(int type) const;
    static int PlayerId();
    // The gold a row's reward pays, scaled to the newest chapter.
    static int64_t ScaledGold(int gold);
    // The grant of a confirmed remove-adverts order; `written` hears whether both writes succeeded.
    void GrantRemoveAdverts(const SDK::Purchase& purchase, const std::optional<PurchasePromise>& promise,
                            const std::function<void(bool)>& written);

    int handOverFrame_ = -1;  // the frame of the last hand-over; payment waits for a later one
    bool rewardHooked_ = false;  // the frame step and the reward step are hooked once for the run
    std::function<void()> pendingRemoveCallback_;  // the buyer's step while its purchase is open
};
