/*
 * Receives the host's messages by method name and passes them to the advert, analytics, purchase,
 * billing and common parts of the SDK layer. The constructor registers the handlers; a message
 * then runs through an adapter that extracts its text, where the handler takes one. Most handlers
 * forward unchanged, whereas the advert state and the notch are parsed and range-checked here, and
 * a message that fails is logged and dropped. SetBang ends in a UI event rather than an SDK call.
 */
#include "platform/UACommunication.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <functional>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "platform/BillingSDK.h"
#include "platform/E_AdState.h"
#include "platform/LoggedText.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace SDK {
namespace {

const bool registered_UACommunication =
    engine::ComponentRegistry::Register<UACommunication>("UACommunication");

// The callback's text; a host message always carries one, a test may send none.
std::string TextOf_UACommunication(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing; a `const char*` in the any therefore also ends as the empty text.
    if (auto* text = std::any_cast<std::string>(&arg)) return *text;
    return "";
}

// A whole text in the "en-us" number format.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Reaching `end` is what rejects trailing characters: "12px" parses as 12 but stops early and
    // fails, with 12 already in `value`, so callers must not use `value` after false. from_chars
    // also takes neither leading spaces nor a plus sign.
    return !text.empty() && ec == std::errc() && stop == end;
}

// The host's numbers go on to code that divides and positions by them: "nan", "inf" and values
// outside what the number can mean are as unreadable as a text that is no number.
template <class T>
bool InRange_UACommunication(T value, T low, T high) {
    return std::isfinite(static_cast<double>(value)) && value >= low && value <= high;
}

// Returns void so that a handler can log and leave in one `return Dropped(...)`.
void Dropped(const std::string& callback, const std::string& text, const std::string& why) {
    engine::Trace::Line("error", LoggedText::Of(callback, text) + " dropped: " + why);
}

FalcrestSDKMgr& Sdk_UACommunication() {
    return FalcrestSDKMgr::GetInstance();
}

}  // namespace

UACommunication::UACommunication() {
    // `method` is captured by value, since the helper's parameters are gone when a message
    // arrives. The quoted names are the keys messages are matched by, so a spelling such as
    // "SaveFileFauilCallBack" must stay in step with the sender.
    auto plain = [this](const char* name, void (UACommunication::*method)()) {
        RegisterMethod(name, [this, method] { (this->*method)(); });
    };
    auto text = [this](const char* name, void (UACommunication::*method)(const std::string&)) {
        RegisterMethod(name,
                       [this, method](const std::any& arg) { (this->*method)(TextOf_UACommunication(arg)); });
    };
    plain("UIThread_AdmobRewardVideoPlayStart", &UACommunication::UIThread_AdmobRewardVideoPlayStart);
    plain("UIThread_AdmobRewardVideoonRewarded", &UACommunication::UIThread_AdmobRewardVideoonRewarded);
    plain("UIThread_AdmobRewardVideoClose", &UACommunication::UIThread_AdmobRewardVideoClose);
    text("UIThread_AdmobRewardVideoStateChange", &UACommunication::UIThread_AdmobRewardVideoStateChange);
    plain("UIThread_AdmobInterstitialClose", &UACommunication::UIThread_AdmobInterstitialClose);
    plain("UIThread_OnInterstitialPlay", &UACommunication::UIThread_OnInterstitialPlay);
    plain("UIThread_OnInterstitialClose", &UACommunication::UIThread_OnInterstitialClose);
    plain("UIThread_OnInterstitialFailedToLoad", &UACommunication::UIThread_OnInterstitialFailedToLoad);
    text("ProductDetailes", &UACommunication::ProductDetailes);
    text("OnInputValueChange", &UACommunication::OnInputValueChange);
    text("OnInputShowChange", &UACommunication::OnInputShowChange);
    text("IsEU", &UACommunication::IsEU);
    plain("LoginSuccessCallBack", &UACommunication::LoginSuccessCallBack);
    plain("LoginFailCallBack", &UACommunication::LoginFailCallBack);
    text("SaveFileSuccessCallBack", &UACommunication::SaveFileSuccessCallBack);
    text("SaveFileFauilCallBack", &UACommunication::SaveFileFauilCallBack);
    text("DownloadRecordFileSuccessCallBack", &UACommunication::DownloadRecordFileSuccessCallBack);
    text("DownloadRecordFileFauilCallBack", &UACommunication::DownloadRecordFileFauilCallBack);
    text("OnPurchaseResult", &UACommunication::OnPurchaseResult);
    text("SetBang", &UACommunication::SetBang);
}

// Keeps the receiving object across scene changes, so host messages still find it.
void UACommunication::Awake() { engine::SceneObject::DontDestroyOnLoad(gameObject()); }

void UACommunication::UIThread_AdmobRewardVideoPlayStart() {
    // An SDK part that is not set turns the message into a no-op; the handlers below that test
    // such a member work the same way.
    if (Sdk_UACommunication().MyAdmobSDK)
        Sdk_UACommunication().MyAdmobSDK->UIThread_AdmobRewardVideoPlayStart();
}

void UACommunication::UIThread_AdmobRewardVideoonRewarded() {
    if (Sdk_UACommunication().MyAdmobSDK)
        Sdk_UACommunication().MyAdmobSDK->UIThread_AdmobRewardVideoonRewarded();
}

void UACommunication::UIThread_AdmobRewardVideoClose() {
    if (Sdk_UACommunication().MyAdmobSDK) Sdk_UACommunication().MyAdmobSDK->UIThread_AdmobRewardVideoClose();
}

void UACommunication::UIThread_AdmobRewardVideoStateChange(const std::string& state) {
    int32_t value = 0;
    if (!ParseNumber(state, value)) return Dropped("UIThread_AdmobRewardVideoStateChange", state, "not a number");
    // Compared as plain integers, which relies on CallShow and PlayNoAd being the lowest and
    // highest states: a state added outside them would be dropped until these bounds move.
    if (!InRange_UACommunication(value, static_cast<int32_t>(E_AdState::CallShow),
                                 static_cast<int32_t>(E_AdState::PlayNoAd)))
        return Dropped("UIThread_AdmobRewardVideoStateChange", state, "not an advert state");
    if (Sdk_UACommunication().MyAdmobSDK)
        Sdk_UACommunication().MyAdmobSDK->UIThread_AdmobRewardVideoStateChange(value);
}

void UACommunication::UIThread_AdmobInterstitialClose() {
    if (Sdk_UACommunication().MyAdmobSDK) Sdk_UACommunication().MyAdmobSDK->UIThread_AdmobInterstitialClose();
}

void UACommunication::UIThread_OnInterstitialPlay() {
    if (Sdk_UACommunication().MyAnalytics) Sdk_UACommunication().MyAnalytics->OnInterstitialPlay();
}

void UACommunication::ProductDetailes(const std::string& state) {
    if (Sdk_UACommunication().MyCommonClass) Sdk_UACommunication().MyCommonClass->OnProductDetailes(state);
}

void UACommunication::OnInputValueChange(const std::string& value) {
    if (Sdk_UACommunication().MyCommonClass) Sdk_UACommunication().MyCommonClass->OnInputValueChange(value);
}

void UACommunication::OnInputShowChange(const std::string& strIsShow) {
    if (Sdk_UACommunication().MyCommonClass)
        Sdk_UACommunication().MyCommonClass->OnInputShowChange(strIsShow);
}

void UACommunication::IsEU(const std::string& state) {
    if (Sdk_UACommunication().MyCommonClass) Sdk_UACommunication().MyCommonClass->OnIsEUCallBack(state);
}

// Registered without a text while the billing method takes one, hence the empty argument. The
// billing handlers make no null test because Current() yields an object, not a pointer.
void UACommunication::LoginSuccessCallBack() { SDK::BillingSDK::Current().LoginSuccessCallBack(""); }

void UACommunication::LoginFailCallBack() { SDK::BillingSDK::Current().LoginFailCallBack(""); }

void UACommunication::SaveFileSuccessCallBack(const std::string& result) {
    SDK::BillingSDK::Current().SaveFileSuccessCallBack(result);
}

void UACommunication::SaveFileFauilCallBack(const std::string& result) {
    SDK::BillingSDK::Current().SaveFileFauilCallBack(result);
}

void UACommunication::DownloadRecordFileSuccessCallBack(const std::string& text) {
    SDK::BillingSDK::Current().DownloadRecordFileSuccessCallBack(text);
}

void UACommunication::DownloadRecordFileFauilCallBack(const std::string& message) {
    SDK::BillingSDK::Current().DownloadRecordFileFauilCallBack(message);
}

void UACommunication::OnPurchaseResult(const std::string& text) {
    if (Sdk_UACommunication().MyPurchase) Sdk_UACommunication().MyPurchase->OnPurchaseCallBack(text);
}

void UACommunication::SetBang(const std::string& state) {
    // The text is split at the first bar: "true|80" gives "true" and "80". A second bar stays in
    // the width part, so "true|80|2" fails as a number, and so does "true|" with its empty width.
    const size_t bar = state.find('|');
    if (bar == std::string::npos) return Dropped("SetBang", state, "no '|'");
    bool notch = false;
    if (!CommonClassBase::TryParseBool(state.substr(0, bar), notch)) return Dropped("SetBang", state, "not a bool");
    float width = 0;
    if (!ParseNumber(state.substr(bar + 1), width)) return Dropped("SetBang", state, "not a number");
    // The notch is part of the screen.
    const int screen = std::max(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    if (!InRange_UACommunication(width, 0.0f, static_cast<float>(screen)))
        return Dropped("SetBang", state, "not a width on the screen");
    // The width text has parsed as a number by now, so it is logged as received, while the notch
    // is printed from its parsed value.
    engine::Trace::Line("sdk", std::string("UI_SetBang ") + (notch ? "true " : "false ") + state.substr(bar + 1));
    // Listeners must read the options in this order and with these exact types, bool then float;
    // std::any does not convert, so asking for a double or an int fails.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SetBang, Options{std::any(notch), std::any(width)});
}

}  // namespace SDK
