#pragma once
// Start of a main stage (and of contract and reward-lobby stages): charges the energy and makes
// sure the player's "player_stage_level" row exists.
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class StageStartService {
public:
    static StageStartService& Instance();

    // "id", "pid", "mode": 1 energy for mode 0 or 1, else 2.
    void stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);
    // The same without any charge (a restart paid by a rewarded video).
    void stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                      const ServiceFail& sysFail = nullptr);
    // The player's row of the stage, or a new one of today.
    T_PlayerStageLevel getPlayerStageLevel(int playerId, int stageId);

private:
    StageStartService() = default;
};
