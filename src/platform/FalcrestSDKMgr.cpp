#include "platform/FalcrestSDKMgr.h"

#include "data/LocalDataKey.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"

namespace SDK {

FalcrestSDKMgr& FalcrestSDKMgr::GetInstance() {
    static auto* instance = new FalcrestSDKMgr();
    return *instance;
}

FrameWork::LoadToken FalcrestSDKMgr::InitALLSDK() {
    // placeholder: the "UACommunication" callback object, the advert, notification, sharing and
    // platform bridges and the cloud-save check come with the platform bridges.
    if (!MyCommonClass) MyCommonClass = std::make_unique<CommonClassBase>();
    if (!MyAnalytics) MyAnalytics = std::make_unique<AnalyticsManagerSDK>();
    if (!adjustManager) adjustManager = std::make_unique<AdjustManagerSDK>();
    MyCommonClass->Init();
    MyAnalytics->Init();
    return FrameWork::CompletedToken();
}

bool FalcrestSDKMgr::GetIsNewAppVersion() {
    if (!_isNewAppVersion) {
        const std::string running = engine::Device::AppVersion();
        _isNewAppVersion = engine::Settings::GetString(LocalDataKey::KEY_AppVersion, "") != running;
        if (*_isNewAppVersion) engine::Settings::SetString(LocalDataKey::KEY_AppVersion, running);
    }
    return *_isNewAppVersion;
}

}  // namespace SDK
