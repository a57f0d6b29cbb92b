#pragma once
// The attribution front: one entry per milestone event, each sent with its own name and token.
// Once-per-device events remember the device id they were sent for under a device key of their name.
#include <vector>

#include "battle/stage/PVELevelManager.h"
#include "common/GlobalMiscData.h"
#include "platform/AdvertisementType.h"

class AdjustManager {
public:
    // --- start ---
    void LaunchEvent();  // value "1", every start
    void LaunchUser();   // once per device id

    // --- progress ---
    void Tutorials();        // a tutorial battle lesson won
    void Login3DaysEvent();  // the third day after the account was made
    // After every won battle: stages 100103 and 100105 of the main mode are milestones.
    void OnStageSuc(GlobalMiscData::GameMode mode, int levelId, const LevelUpData& levelUpData,
                    const std::vector<PVELevelManager::SrvAward>& awards, int score);

    // --- adverts ---
    void RewardVideo();
    void RewardVideoUser();  // once per device id
    void WatchedInterstitial();
    // After every rewarded video, with the device's running count: 3, 5 and 7 are milestones.
    void OnRewardVideoRewarded(AdvertisementType advertisementType, int count, int levelId);

    // --- sharing ---
    void ShareFB();

private:
    // Sends the event with the device id unless the device key of its name already holds that id.
    static void SendOncePerDevice(const std::string& eventName, const std::string& token);
};
