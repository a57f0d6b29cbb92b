#pragma once
// The receiver of the host's callbacks: the host names the object "UACommunication", a method and
// one text. Each method parses its text and hands it to the owner of the subject; a text that does
// not parse, or a number that is not finite or not in its range, is logged and dropped. Nothing
// here pays or changes player state by itself.
#include <string>

#include "engine/core/Behaviour.h"

namespace SDK {

class UACommunication : public engine::Behaviour {
public:
    UACommunication();
    void Awake() override;

    // --- adverts ---
    void UIThread_AdmobRewardVideoPlayStart();
    void UIThread_AdmobRewardVideoonRewarded();
    void UIThread_AdmobRewardVideoClose();
    // The decimal number of an advert state (an E_AdState).
    void UIThread_AdmobRewardVideoStateChange(const std::string& state);
    void UIThread_AdmobInterstitialClose();
    void UIThread_OnInterstitialPlay();
    void UIThread_OnInterstitialClose() {}
    void UIThread_OnInterstitialFailedToLoad() {}

    // --- the host bridge ---
    void ProductDetailes(const std::string& state);
    void OnInputValueChange(const std::string& value);
    void OnInputShowChange(const std::string& strIsShow);
    void IsEU(const std::string& state);

    // --- sign-in and the saved game ---
    void LoginSuccessCallBack();
    void LoginFailCallBack();
    void SaveFileSuccessCallBack(const std::string& result);
    void SaveFileFauilCallBack(const std::string& result);
    void DownloadRecordFileSuccessCallBack(const std::string& text);
    void DownloadRecordFileFauilCallBack(const std::string& message);

    // --- real-money purchases ---
    // "product id|result|order id", handed to the purchase bridge as it is.
    void OnPurchaseResult(const std::string& text);

    // --- the screen ---
    // "bool|number": sends "UI_SetBang" with the notch flag and its width in pixels (0 up to the
    // screen's longer side).
    void SetBang(const std::string& state);
};

}  // namespace SDK
