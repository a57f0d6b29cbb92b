#pragma once
// Online-time rewards. Only the start-up call and what the top bar reads exist so far.
#include <memory>

#include "common/TimeManager.h"
#include "common/UpdateTime.h"
#include "core/Constant.h"
#include "core/Singleton.h"
#include "engine/assets/Assets.h"

// placeholder: the online rewards come with progression.
class OnlineRewardManager : public FrameWork::Singleton<OnlineRewardManager> {
public:
    bool Init() { return true; }
    // Called by UserDataManager after sign-in; record 801 and countdown 602 are not read yet.
    void InitOnlineReward() {}

    // The icon of the current reward (gems or gold).
    // placeholder: no reward is held yet, so there is no icon.
    std::shared_ptr<engine::Sprite> GetOnlineImage() const { return nullptr; }
    // Claims the current reward.
    // placeholder: the money-adding service request comes with progression.
    void GetReward() {}
    // No online-time countdown exists, or it has completed.
    bool ISReward() const {
        auto countdown = TimeManager::Instance().GetUpdateTime(Constant::OnlineRewardTimeID);
        return !countdown || countdown->timeState == TimeState::Complete;
    }
};
