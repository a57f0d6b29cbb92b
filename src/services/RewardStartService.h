#pragma once
// Start of a reward-mode stage: counts the start in module status 2 (up to 4).
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class RewardStartService {
public:
    static RewardStartService& Instance();

    // "id", "pid", "mode": 1 energy for mode 0 or 1, else nothing.
    void stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);
    void stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                      const ServiceFail& sysFail = nullptr);
    // A "player_stage_level" row as the main start makes it; nothing calls it.
    T_PlayerStageLevel getPlayerStageLevel(int playerId, int stageId);

    static constexpr int MaxCountedStarts = 4;

private:
    RewardStartService() = default;
};
