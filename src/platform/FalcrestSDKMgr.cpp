#include "platform/FalcrestSDKMgr.h"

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

}  // namespace SDK
