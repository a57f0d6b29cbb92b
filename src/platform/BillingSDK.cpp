#include "platform/BillingSDK.h"

#include "core/EventDispatcher.h"
#include "platform/CloudSaveService.h"
#include "engine/core/Log.h"
#include "platform/GoogleBillingSDK.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace SDK {

namespace {

std::unique_ptr<BillingSDK>& Slot_BillingSDK() {
    static auto* slot = new std::unique_ptr<BillingSDK>();
    return *slot;
}

}  // namespace

BillingSDK& BillingSDK::Current() {
    auto& slot = Slot_BillingSDK();
    if (!slot) slot = std::make_unique<GoogleBillingSDK>();
    return *slot;
}

void BillingSDK::Use(std::unique_ptr<BillingSDK> bridge) {
    Slot_BillingSDK() = std::move(bridge);
}

void BillingSDK::LoginSuccessCallBack(const std::string&) {
    engine::Trace::Line("host", "sign-in succeeded");
    HudManager::Instance().HideWaitView();
    if (CloudSaveService::Instance().GetLoginType() == CloudSaveService::LoginType::AutoLogin) {
        Download();
    } else {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Setting_Login, Options{});
    }
}

void BillingSDK::LoginFailCallBack(const std::string&) {
    // The player can sign in again from the settings page.
    engine::Trace::Line("host", "sign-in failed");
}

void BillingSDK::SaveFileSuccessCallBack(const std::string&) {
    auto& cloud = CloudSaveService::Instance();
    cloud._IsAutoSave(true);
    HudManager::Instance().HideWaitView();
    cloud.ManualSaveResult(true);
}

void BillingSDK::SaveFileFauilCallBack(const std::string&) {
    auto& cloud = CloudSaveService::Instance();
    HudManager::Instance().HideWaitView();
    cloud.ManualSaveResult(false);
    // With automatic saving on, the next occasion saves again without asking.
    if (cloud._IsAutoSave()) return;
    HudManager::Instance().PopTwoBtnNetCustom([] { CloudSaveService::Instance().RestManualSaveDate(); },
                                              nullptr, "warn001", "set030", "energy4", "Settlement18");
}

void BillingSDK::DownloadRecordFileSuccessCallBack(const std::string& text) {
    HudManager::Instance().HideWaitView();
    CloudSaveService::Instance().CheckDif(text);
}

void BillingSDK::DownloadRecordFileFauilCallBack(const std::string&) {
    HudManager::Instance().HideWaitView();
    CloudSaveService::Instance().PopFetchFailed();
}

}  // namespace SDK
