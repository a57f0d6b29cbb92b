#pragma once
// The SDK manager: builds every platform bridge when the app root is created.
#include <memory>
#include <optional>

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
    // The first call of a run compares the app's version with the one stored under "KEY_AppVersion"
    // and stores the running one; its answer (they differed) holds for the rest of the run.
    bool GetIsNewAppVersion();

    // --- the bridges (set by InitALLSDK) ---
    std::unique_ptr<CommonClassBase> MyCommonClass;
    std::unique_ptr<AnalyticsManagerSDK> MyAnalytics;
    std::unique_ptr<AdjustManagerSDK> adjustManager;
    GAManager gaManager;

private:
    std::optional<bool> _isNewAppVersion;  // decided at the first call
};

}  // namespace SDK
