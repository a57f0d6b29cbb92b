/*
 * Carries advert calls to the Android host activity by method name and starts what goes with a
 * shown video: the stored reward continuation, the wait indicator, the random-offer countdown and
 * the click event. The activity name in jo is also the state of the bridge, so InitializeSDK must
 * come before any load or show. The host's answers do not come back here; the base class handles
 * its reports and uses the continuation and placement that ShowVideo stores.
 */
#include "platform/AdmobAndroidSDK.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"

namespace {

using engine::Host;

constexpr const char* kPlayerClass = "HostPlayer";  // the engine's class that holds the activity

// The number in a name does not follow the placement's own value: placement 6 is
// "RewardVideo1Click", placement 17 is 12 and placement 19 is 11. A placement missing from the
// map, such as Sign7Login, sends no click event.
const std::map<AdvertisementType, std::string>& ClickNames() {
    static const std::map<AdvertisementType, std::string> names{
        {AdvertisementType::MainPageExcitation, "RewardVideo1Click"},
        {AdvertisementType::TaskPageExcitation, "RewardVideo2Click"},
        {AdvertisementType::EPPop, "RewardVideo3Click"},
        {AdvertisementType::TaskPageRandom, "RewardVideo4Click"},
        {AdvertisementType::DoubleReward, "RewardVideo5Click"},
        {AdvertisementType::StoreExcitationGem, "RewardVideo6Click"},
        {AdvertisementType::StoreExcitationGold, "RewardVideo7Click"},
        {AdvertisementType::CoinNotEnough, "RewardVideo8Click"},
        {AdvertisementType::LosePageNoEP, "RewardVideo9Click"},
        {AdvertisementType::AllDoubleReward, "RewardVideo10Click"},
        {AdvertisementType::LevelUpDouble, "RewardVideo12Click"},
        {AdvertisementType::DailyTaskQuicklyComplete, "RewardVideo11Click"},
    };
    return names;
}

}  // namespace

// A virtual call in a destructor resolves to this class, so a further override of Dispose would
// not run from here.
AdmobAndroidSDK::~AdmobAndroidSDK() { Dispose(); }

void AdmobAndroidSDK::InitializeSDK() {
    jc = kPlayerClass;
    jo = Host::kActivity;
    engine::Trace::Line("sdk", "advert bridge on the host activity");
}

void AdmobAndroidSDK::Dispose() {
    jo.clear();
    jc.clear();
}

void AdmobAndroidSDK::CallActivity(const std::string& method) {
    // An empty jo means not yet initialised or already disposed; the call is then traced and
    // dropped before it reaches the host.
    if (jo.empty()) {
        engine::Trace::Line("error", "advert " + method + " dropped: the bridge is not initialised");
        return;
    }
    try {
        Host::CallVoid(jo, method);
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", "advert " + method + " dropped: " + e.what());
    }
}

void AdmobAndroidSDK::loadADInterstitialStatic() { CallActivity("loadADInterstitialStatic"); }
void AdmobAndroidSDK::loadADInterstitialVideo() { CallActivity("loadADInterstitialVideo"); }
void AdmobAndroidSDK::loadADRewardVideo() { CallActivity("loadADRewardVideo"); }

// The host shows the interstitial it has; the kind is not passed on.
void AdmobAndroidSDK::ShowInterstitial(InterstitialType /*type*/) { CallActivity("showADInterstitial"); }

bool AdmobAndroidSDK::rewardVideoEnable() {
    if (jo.empty()) return false;
    try {
        // Exactly 1 means ready; any other number counts as not ready.
        return Host::CallInt(jo, "rewardVideoEnable") == 1;
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", std::string("advert rewardVideoEnable: ") + e.what());
        return false;
    }
}

void AdmobAndroidSDK::ShowVideo(CallBack callBack, AdvertisementType adtype, AdvertisementType addouble) {
    // The base reports the button click to analytics. It receives a copy of the continuation, so
    // the original is still whole when it is moved into VideoCallBack below.
    SDK::AdmobSDK::ShowVideo(callBack, adtype, addouble);
    CallActivity("showADRewardVideo");
    // A newer video replaces one not rewarded yet: only the last can pay.
    VideoCallBack = std::move(callBack);
    auto& adverts = AdvertisingManager::Instance();
    adverts.StartWait();
    CurrentVideoAdvertisementType = adtype;
    // This runs for every placement, so any video shown through this bridge also postpones the
    // next random offer.
    adverts.TimeStartForTaskPageRandom();
    const std::string click = ClickEventName(adtype, addouble);
    if (!click.empty()) SDK::FalcrestSDKMgr::GetInstance().gaManager.Advertisement(click);
}

std::string AdmobAndroidSDK::ClickEventName(AdvertisementType adtype, AdvertisementType addouble) {
    auto it = ClickNames().find(adtype);
    if (it == ClickNames().end()) return "";
    if (addouble == AdvertisementType::None) return it->second;
    // Placement 6 with a double marker gives "RewardVideo1ClickRewardVideo10Click"; placement 16
    // with one gives "RewardVideo10Click" alone, since joining would repeat the same name.
    const std::string& doubled = ClickNames().at(AdvertisementType::AllDoubleReward);
    return adtype == AdvertisementType::AllDoubleReward ? doubled : it->second + doubled;
}
