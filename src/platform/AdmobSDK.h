#pragma once
// The advert bridge. The host plays rewarded videos and interstitials; this side keeps the reward
// continuation of the video being shown and turns the host's reports into the advert manager's
// flags, analytics and attribution. The base plays nothing: its video never rewards, although it
// says a video is ready.
#include <functional>

#include "platform/AdvertisementType.h"
#include "platform/InterstitialType.h"

namespace SDK {

class AdmobSDK {
public:
    using CallBack = std::function<void()>;

    AdmobSDK() = default;
    virtual ~AdmobSDK() = default;

    // --- calls into the host ---
    virtual void InitializeSDK() {}
    virtual void Dispose() {}
    virtual void loadADInterstitialStatic() {}
    virtual void loadADInterstitialVideo() {}
    virtual void loadADRewardVideo() {}
    virtual void ShowInterstitial(InterstitialType /*type*/) {}
    // True when a rewarded video is ready.
    virtual bool rewardVideoEnable() { return videoEnable; }
    // Shows a rewarded video of the placement; `CallBack` pays once the host reports the reward.
    // `addouble` is the double-reward marker (None for a plain view).
    virtual void ShowVideo(CallBack callBack, AdvertisementType adtype, AdvertisementType addouble);

    // --- the host's reports (through the callback receiver, on the main thread) ---
    void UIThread_AdmobRewardVideoClose();
    void UIThread_AdmobRewardVideoonRewarded();
    void UIThread_AdmobRewardVideoPlayStart();
    void UIThread_AdmobRewardVideoStateChange(int state);
    void UIThread_AdmobInterstitialClose();

    CallBack VideoCallBack;  // the continuation of the video being shown; empty when none
    AdvertisementType CurrentVideoAdvertisementType = AdvertisementType::None;
    bool videoEnable = true;
};

// Never created: the game ships on Android only.
class AdmobSDKIOS : public AdmobSDK {
public:
    AdmobSDKIOS() { videoEnable = true; }
};

}  // namespace SDK
