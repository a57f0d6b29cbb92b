#pragma once
// Start of a blacklist stage: always 2 energy, and the player's "player_gve_stage" row.
#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

class SpecialActionStartService {
public:
    static SpecialActionStartService& Instance();

    // "id", "pid"; "mode" is read but the charge is 2 whatever it says.
    void stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                    const ServiceFail& sysFail = nullptr);
    void stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                      const ServiceFail& sysFail = nullptr);
    // The player's row of the stage, or a new one of today.
    T_PlayerGveStage getPlayerStageLevel(int playerId, int stageId);

private:
    SpecialActionStartService() = default;
};
