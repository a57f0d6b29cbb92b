/*
 * Builds the bridges at start-up and answers two questions about the run: whether the player is
 * signed in and whether the app version changed. InitALLSDK first secures the object that receives
 * host callbacks, then makes the bridges, and starts most of the Init calls once the bridges
 * exist. The sign-in state is read from the billing bridge each time, while the version answer is
 * worked out once and kept in two flags.
 */
#include "platform/FalcrestSDKMgr.h"

#include "platform/CloudSaveService.h"

#include "core/KeptInstance.h"
#include "data/LocalDataKey.h"
#include "data/LocalDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "platform/AdjustAndroidSDK.h"
#include "platform/AdmobAndroidSDK.h"
#include "platform/AnalyticsManagerAndroid.h"
#include "platform/CommonAndroidClass.h"
#include "platform/FaceBookAndroidSDK.h"
#include "platform/GAAndroidSDK.h"
#include "platform/OneSignalAndroidSDK.h"
#include "platform/PlatformAndroid.h"
#include "platform/PurchaseAndroid.h"
#include "platform/UACommunication.h"

namespace SDK {
namespace {

// A bridge a test put in place stays; otherwise the platform's own is made.
template <class Base, class Made = Base>
void Make_FalcrestSDKMgr(std::unique_ptr<Base>& bridge) {
    // Only an empty pointer is filled, so a second InitALLSDK keeps the existing bridges.
    if (!bridge) bridge = std::make_unique<Made>();
}

}  // namespace

FalcrestSDKMgr& FalcrestSDKMgr::GetInstance() {
    return FrameWork::KeptInstance<FalcrestSDKMgr>([] { return new FalcrestSDKMgr(); });
}

FrameWork::LoadToken FalcrestSDKMgr::InitALLSDK() {
    // The host addresses its callbacks to this name: one object carries the receiver for the run.
    engine::SceneObject* receiver = engine::SceneObject::FindIncludingInactive("UACommunication");
    // The search includes inactive objects, so a switched-off receiver is reused and no second
    // object of that name appears.
    if (!receiver) receiver = engine::SceneObject::Create("UACommunication");
    if (!receiver->GetComponent<UACommunication>()) receiver->AddComponent<UACommunication>();
    engine::Trace::Line("sdk", "UACommunication");

    Make_FalcrestSDKMgr<AdjustSDK, AdjustAndroidSDK>(MyAdjustSDK);
    Make_FalcrestSDKMgr<AdmobSDK, AdmobAndroidSDK>(MyAdmobSDK);
    MyAdmobSDK->InitializeSDK();
    Make_FalcrestSDKMgr<FaceBookSDK, FaceBookAndroidSDK>(MyFBSDK);
    Make_FalcrestSDKMgr<GASDK, GAAndroidSDK>(MyGASDK);
    Make_FalcrestSDKMgr<OneSignalSDK, OneSignalAndroidSDK>(MyOneSignalSDK);
    // With no second type given, Made falls back to Base, so the plain UmengSDK itself is created.
    Make_FalcrestSDKMgr(MyUmengSDK);
    // Called only for its effect: the billing bridge is made on first use, and here that happens
    // in step with the others.
    MyGoogleBillingSDK();
    Make_FalcrestSDKMgr<CommonClassBase, CommonAndroidClass>(MyCommonClass);
    Make_FalcrestSDKMgr<PurchaseBridge, PurchaseAndroid>(MyPurchase);
    Make_FalcrestSDKMgr<AnalyticsManagerSDK, AnalyticsManagerAndroid>(MyAnalytics);
    // Unlike the bridges, the platform record is replaced on every call.
    Platform::Instance = std::make_unique<PlatformAndroid>();
    // This asks the host for the notch information, whose answer comes through the receiver, so
    // the receiver has to exist by now.
    MyCommonClass->Init();
    Make_FalcrestSDKMgr(adjustManager);
    MyAnalytics->Init();
    Platform::Instance->Init();
    // Purchases paid for but not acknowledged come back now.
    MyPurchase->Init();
    // The token is complete from the start, so waiting on it does not wait for the cloud check
    // below.
    FrameWork::LoadToken token = FrameWork::CompletedToken();
    // A signed-in player's saved game is compared with the cloud copy.
    if (IsLogin()) CloudSaveService::Instance().CheckServerData();
    return token;
}

bool FalcrestSDKMgr::IsLogin() { return MyGoogleBillingSDK().IsLogined(); }

bool FalcrestSDKMgr::GetIsNewAppVersion() {
    if (!IsInitNewAppVersion) {
        // Set before the comparison, so the work is done once per run and later calls return the
        // kept answer.
        IsInitNewAppVersion = true;
        std::string stored;
        LocalDataManager::Instance().GetValue(LocalDataKey::KEY_AppVersion, stored);
        IsNewAppVersion = stored != engine::Device::AppVersion();
        // Saving makes the stored version equal to the running one, so a second comparison would
        // say false. With "1.0" stored and "1.1" running, the first call saves "1.1" and returns
        // true, and later calls return true from the flag.
        if (IsNewAppVersion) SaveAppVersion();
        engine::Trace::Line("sdk", std::string("GetIsNewAppVersion ") + (IsNewAppVersion ? "true" : "false"));
    }
    return IsNewAppVersion;
}

void FalcrestSDKMgr::SaveAppVersion() {
    LocalDataManager::Instance().SetValue(LocalDataKey::KEY_AppVersion, engine::Device::AppVersion());
}

}  // namespace SDK
