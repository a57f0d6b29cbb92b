/*
 * Maps game milestones to attribution events and sends each through AdjustEventKey with the token
 * read at that moment. Most entries send on each call with the device id as value, while the two
 * user events go through SendOncePerDevice, which keeps the last id sent in local data. The stage
 * and rewarded-video entries filter first and send only for chosen stages or counts.
 */
#include "platform/AdjustManager.h"

#include "data/LocalDataManager.h"
#include "engine/device/Device.h"
#include "platform/AdjustEventKey.h"

using SDK::AdjustEventKey;

namespace {
std::string DeviceId() { return engine::Device::DeviceId(); }

// Most events carry the device id as their value.
void SendWithDeviceId(const std::string& eventName, const std::string& token) {
    AdjustEventKey::DirectSendEvent(eventName, token, DeviceId());
}
}  // namespace

void AdjustManager::LaunchEvent() {
    AdjustEventKey::DirectSendEvent(AdjustEventKey::LaunchEvent, AdjustEventKey::LaunchEventToken(), "1");
}

void AdjustManager::LaunchUser() {
    SendOncePerDevice(AdjustEventKey::LaunchUser, AdjustEventKey::LaunchUserToken());
}

void AdjustManager::Tutorials() {
    SendWithDeviceId(AdjustEventKey::Tutorials, AdjustEventKey::TutorialsToken());
}

void AdjustManager::Login3DaysEvent() {
    SendWithDeviceId(AdjustEventKey::Login3DaysEvent, AdjustEventKey::Login3DaysEventToken());
}

void AdjustManager::OnStageSuc(GlobalMiscData::GameMode mode, int levelId, const LevelUpData& /*levelUpData*/,
                               const std::vector<PVELevelManager::SrvAward>& /*awards*/, int /*score*/) {
    // Only these two stages of the single-player mode send: 100105 gives "level5_finish", 100103
    // gives "level3_finish", and 100104 gives nothing. Nothing is remembered here, so a repeated
    // win of either stage sends its event again.
    if (mode != GlobalMiscData::GameMode::SinglePVE) return;
    if (levelId == 100105)
        SendWithDeviceId(AdjustEventKey::Event_level5_finish, AdjustEventKey::Token_level5_finish());
    else if (levelId == 100103)
        SendWithDeviceId(AdjustEventKey::Event_level3_finish, AdjustEventKey::Token_level3_finish());
}

void AdjustManager::RewardVideo() {
    SendWithDeviceId(AdjustEventKey::RewardVideo, AdjustEventKey::RewardVideoToken());
}

void AdjustManager::RewardVideoUser() {
    SendOncePerDevice(AdjustEventKey::RewardVideoUser, AdjustEventKey::RewardVideoUserToken());
}

void AdjustManager::WatchedInterstitial() {
    SendWithDeviceId(AdjustEventKey::Event_Interstitial, AdjustEventKey::Token_WatchTime());
}

void AdjustManager::OnRewardVideoRewarded(AdvertisementType /*advertisementType*/, int count, int /*levelId*/) {
    // The count must equal a milestone exactly: 3 sends, 4 does not, and a count that jumps from 2
    // to 4 never sends the event for 3.
    switch (count) {
        case 3:
            SendWithDeviceId(AdjustEventKey::Event_rewardvideo3, AdjustEventKey::Token_rewardvideo3());
            break;
        case 5:
            SendWithDeviceId(AdjustEventKey::Event_rewardvideo5, AdjustEventKey::Token_rewardvideo5());
            break;
        case 7:
            SendWithDeviceId(AdjustEventKey::Event_rewardvideo7, AdjustEventKey::Token_rewardvideo7());
            break;
        default: break;
    }
}

void AdjustManager::ShareFB() {
    // The value is the device id with a suffix, so id "abc" is sent as "abc+1".
    AdjustEventKey::DirectSendEvent(AdjustEventKey::ShareFB, AdjustEventKey::ShareFBToken(), DeviceId() + "+1");
}

// The event name doubles as the local data key, and the stored value is the id rather than a flag,
// so a changed device id sends the event once more. The id is stored after the send.
void AdjustManager::SendOncePerDevice(const std::string& eventName, const std::string& token) {
    const std::string id = DeviceId();
    std::string sent;
    LocalDataManager::Instance().GetValue(eventName, sent);
    if (sent == id) return;
    AdjustEventKey::DirectSendEvent(eventName, token, id);
    LocalDataManager::Instance().SetValue(eventName, id);
}
