#pragma once
// The advert bridge: what the host reports about rewarded videos and interstitials.
#include <string>

namespace SDK {

// placeholder: the advert bridge (loading, showing, the reward in the next frame, the music after an
// interstitial) is not built; the host's reports are only traced.
class AdmobSDK {
public:
    virtual ~AdmobSDK() = default;

    virtual void InitializeSDK() {}

    void UIThread_AdmobRewardVideoPlayStart() { Note("AdmobRewardVideoPlayStart"); }
    void UIThread_AdmobRewardVideoonRewarded() { Note("AdmobRewardVideoonRewarded"); }
    void UIThread_AdmobRewardVideoClose() { Note("AdmobRewardVideoClose"); }
    void UIThread_AdmobRewardVideoStateChange(int state) { Note("AdmobRewardVideoStateChange " + std::to_string(state)); }
    void UIThread_AdmobInterstitialClose() { Note("AdmobInterstitialClose"); }

private:
    static void Note(const std::string& what);
};

}  // namespace SDK
