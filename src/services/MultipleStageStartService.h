#pragma once
// Start of a multiple-hit, final-mode or event stage, and the player's "player_multiple_stage" row.
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class MultipleStageStartService {
public:
    static MultipleStageStartService& Instance();

    // "id", "pid", "mode": 1 energy for mode 1, 2 for mode 0, else nothing.
    void stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);
    void stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                      const ServiceFail& sysFail = nullptr);
    // The player's row of the stage, or a new one counting this start.
    T_PlayerMultipleStage getPlayerStageLevel(int playerId, int stageId);

private:
    MultipleStageStartService() = default;
};
