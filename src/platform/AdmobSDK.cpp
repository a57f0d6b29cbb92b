/*
 * Turns the host's advert reports into analytics, attribution, screen events and music, and passes
 * an earned reward on to the advert manager. A video's state is the pair VideoCallBack and
 * CurrentVideoAdvertisementType: the reward report moves the continuation out, and the close
 * report clears both.
 */
#include "platform/AdmobSDK.h"

#include <string>

#include "battle/interface/PVEUIManager.h"
#include "battle/stage/PVELevelManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace SDK {
namespace {

FalcrestSDKMgr& Sdk_AdmobSDK() {
    return FalcrestSDKMgr::GetInstance();
}

void Note_AdmobSDK(const std::string& what) {
    engine::Trace::Line("sdk", "advert " + what);
}

}  // namespace

void AdmobSDK::ShowVideo(CallBack /*callBack*/, AdvertisementType adtype, AdvertisementType /*addouble*/) {
    if (Sdk_AdmobSDK().MyAnalytics) Sdk_AdmobSDK().MyAnalytics->OnRewardBtnClick(adtype);
}

void AdmobSDK::UIThread_AdmobRewardVideoClose() {
    Note_AdmobSDK("AdmobRewardVideoClose");
    // Closing without a reward drops the continuation unpaid. One already rewarded is not touched,
    // because it has moved to the advert manager by then.
    VideoCallBack = nullptr;
    CurrentVideoAdvertisementType = AdvertisementType::None;
}

void AdmobSDK::UIThread_AdmobRewardVideoonRewarded() {
    Note_AdmobSDK("AdmobRewardVideoonRewarded");
    // Attribution and payment need a waiting continuation, while the analytics call below is made
    // for every reward report.
    if (VideoCallBack) {
        if (Sdk_AdmobSDK().adjustManager) {
            Sdk_AdmobSDK().adjustManager->RewardVideo();
            Sdk_AdmobSDK().adjustManager->RewardVideoUser();
        }
        // The payment waits for the manager's next frame, never inside the host's report.
        AdvertisingManager::Instance().HandOver(std::move(VideoCallBack));
        // A moved-from std::function is left in an unspecified state. Emptying it here keeps a
        // second reward report for the same video from handing over a second payment.
        VideoCallBack = nullptr;
    }
    if (Sdk_AdmobSDK().MyAnalytics)
        Sdk_AdmobSDK().MyAnalytics->OnRewardVideoRewarded(CurrentVideoAdvertisementType);
}

void AdmobSDK::UIThread_AdmobRewardVideoPlayStart() {
    Note_AdmobSDK("AdmobRewardVideoPlayStart");
    AdvertisingManager::Instance().ControlCloseWaitHud = true;
}

void AdmobSDK::UIThread_AdmobRewardVideoStateChange(int state) {
    Note_AdmobSDK("AdmobRewardVideoStateChange " + std::to_string(state));
    // The host's number is cast without a range check: analytics receives any value, and only
    // PlayNoAd goes on to the screen events below.
    const auto adState = static_cast<E_AdState>(state);
    if (Sdk_AdmobSDK().MyAnalytics)
        Sdk_AdmobSDK().MyAnalytics->OnRewardStateChange(CurrentVideoAdvertisementType, adState);
    if (adState != E_AdState::PlayNoAd) return;
    EventDispatcher::SendEvent(UIEventKeyDef::StorePageLS_FalseVideo, Options{});
    // The screens read the state as a plain number.
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(state)});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, Options{});
}

void AdmobSDK::UIThread_AdmobInterstitialClose() {
    Note_AdmobSDK("AdmobInterstitialClose");
    if (PVEUIManager::Instance()) {
        if (PVELevelManager* level = PVELevelManager::Instance()) level->PlayFailedMusic();
        // With a battle interface present the method ends here even when there is no level
        // manager, so the lobby music never starts over a battle.
        return;
    }
    UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Bg_Game, 1, true);
}

}  // namespace SDK
