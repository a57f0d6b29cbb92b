#pragma once
// The advert bridge of the Android host: loads and shows go to the host activity by method name.
// A host call that fails is traced and dropped; no advert ever stops a game flow.
#include <string>

#include "platform/AdmobSDK.h"

class AdmobAndroidSDK : public SDK::AdmobSDK {
public:
    ~AdmobAndroidSDK() override;

    void InitializeSDK() override;
    void Dispose() override;
    void loadADInterstitialStatic() override;
    void loadADInterstitialVideo() override;
    void loadADRewardVideo() override;
    void ShowInterstitial(InterstitialType type) override;
    // The host's "rewardVideoEnable" is 1; a failing call counts as not ready.
    bool rewardVideoEnable() override;
    void ShowVideo(CallBack callBack, AdvertisementType adtype, AdvertisementType addouble) override;

    // The click event of a placement's video (empty for one without a name); with a double marker the
    // double-reward name is appended, and placement 16 sends it alone.
    static std::string ClickEventName(AdvertisementType adtype, AdvertisementType addouble);

    std::string jc;  // the host player class; empty until initialised or once disposed
    std::string jo;  // the host's current activity, taken from that class

private:
    void CallActivity(const std::string& method);
};
