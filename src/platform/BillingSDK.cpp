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
    if (CloudSaveService::Instance().GetLoginType() == CloudSaveService::LoginType::AutoLogin) {
        Download();
    } else {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Setting_Login, Options{});
    }
    // Whoever showed the wait view meanwhile, the host's answer ends it: a second tap's view would
    // otherwise stay up until its page's own time-out.
    HudManager::Instance().HideWaitViewFull();
}

void BillingSDK::LoginFailCallBack(const std::string&) {
    // The player can sign in again from the settings page.
    engine::Trace::Line("host", "sign-in failed");
}

void BillingSDK::SaveFileSuccessCallBack(const std::string&) {
    auto& cloud = CloudSaveService::Instance();
    cloud._IsAutoSave(true);
    HudManager::Instance().HideWaitViewFull();
    cloud.ManualSaveResult(true);
}

void BillingSDK::SaveFileFauilCallBack(const std::string&) {
    auto& cloud = CloudSaveService::Instance();
    HudManager::Instance().HideWaitViewFull();
    cloud.ManualSaveResult(false);
    // With automatic saving on, the next occasion saves again without asking.
    if (cloud._IsAutoSave()) return;
    HudManager::Instance().PopTwoBtnNetCustom([] { CloudSaveService::Instance().RestManualSaveDate(); },
                                              nullptr, "warn001", "set030", "energy4", "Settlement18");
}

void BillingSDK::DownloadRecordFileSuccessCallBack(const std::string& text) {
    HudManager::Instance().HideWaitViewFull();
    CloudSaveService::Instance().CheckDif(text);
}

void BillingSDK::DownloadRecordFileFauilCallBack(const std::string&) {
    HudManager::Instance().HideWaitViewFull();
    CloudSaveService::Instance().PopFetchFailed();
}

}  // namespace SDK
