#pragma once
// The SDK manager: builds every platform bridge when the app root is created.
#include <memory>

#include "core/AsyncLoadProcess.h"
#include "platform/AdjustManagerSDK.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/CommonClassBase.h"
#include "platform/GAManager.h"

namespace SDK {

class FalcrestSDKMgr {
public:
    // Created on first access, kept for the run.
    static FalcrestSDKMgr& GetInstance();

    // Creates the bridges and initialises the host class and the analytics; a completed token.
    FrameWork::LoadToken InitALLSDK();

    // --- the bridges (set by InitALLSDK) ---
    std::unique_ptr<CommonClassBase> MyCommonClass;
    std::unique_ptr<AnalyticsManagerSDK> MyAnalytics;
    std::unique_ptr<AdjustManagerSDK> adjustManager;
    GAManager gaManager;
};

}  // namespace SDK
