#pragma once
// The SDK manager: the one owner of every bridge to the host and its outside services. It builds
// them in a fixed order when the app root is created; everyone reaches a bridge through it.
#include <memory>

#include "core/AsyncLoadProcess.h"
#include "platform/AdjustManager.h"
#include "platform/AdjustSDK.h"
#include "platform/AdmobSDK.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/BillingSDK.h"
#include "platform/CommonClassBase.h"
#include "platform/FaceBookSDK.h"
#include "platform/GAManager.h"
#include "platform/GASDK.h"
#include "platform/OneSignalSDK.h"
#include "platform/PurchaseBridge.h"
#include "platform/UmengSDK.h"

namespace SDK {

class FalcrestSDKMgr {
public:
    // Created on first access, kept for the run.
    static FalcrestSDKMgr& GetInstance();

    // Builds every bridge (one a test set beforehand is kept), the callback receiver "UACommunication"
    // when there is none, and the platform record; a completed token.
    FrameWork::LoadToken InitALLSDK();
    // Whether the player is signed in to the platform's games service, asked every time.
    bool IsLogin();
    // The first call of a run compares the app's version with the one stored under "KEY_AppVersion"
    // and stores the running one; its answer (they differed) holds for the rest of the run.
    bool GetIsNewAppVersion();
    // Stores the running version as the known one.
    void SaveAppVersion();

    // --- the bridges (set by InitALLSDK) ---
    std::unique_ptr<AdjustSDK> MyAdjustSDK;
    std::unique_ptr<AdmobSDK> MyAdmobSDK;
    std::unique_ptr<FaceBookSDK> MyFBSDK;  // sharing
    std::unique_ptr<GASDK> MyGASDK;
    std::unique_ptr<OneSignalSDK> MyOneSignalSDK;  // local notifications
    std::unique_ptr<UmengSDK> MyUmengSDK;  // inert: nothing reports through it
    // The sign-in and saved-game bridge of the run (made on first use).
    static BillingSDK& MyGoogleBillingSDK() { return BillingSDK::Current(); }
    std::unique_ptr<CommonClassBase> MyCommonClass;
    std::unique_ptr<PurchaseBridge> MyPurchase;  // real-money purchases
    std::unique_ptr<AnalyticsManagerSDK> MyAnalytics;
    GAManager gaManager;
    std::unique_ptr<::AdjustManager> adjustManager;

    bool IsInitNewAppVersion = false;  // the version check ran in this run
    bool IsNewAppVersion = false;      // its answer
};

}  // namespace SDK
