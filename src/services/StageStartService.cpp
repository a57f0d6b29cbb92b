/*
 * Starts a main stage, normally or through the AD variant, by handing the request to the shared
 * battle start together with a function that supplies the player's stage row. Neither method uses
 * its failure callbacks.
 */
#include "services/StageStartService.h"

#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/BattleStartCore.h"

namespace {

nlohmann::json StageRow(int playerId, int stageId) {
    return nlohmann::json::array({ServiceUtil::SyncEntry(
        Constant::tbl_stage_level, StageStartService::Instance().getPlayerStageLevel(playerId, stageId))});
}

}  // namespace

StageStartService& StageStartService::Instance() {
    return FrameWork::KeptInstance<StageStartService>([] { return new StageStartService(); });
}

void StageStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                   const ServiceFail&) {
    // Modes 0 and 1 map to 1, any other to 2, so mode 5 gives 2. The AD variant passes no such
    // mapping.
    BattleStartCore::Run(
        "StageStartService.stageStart", true, [](int mode) { return mode == 0 || mode == 1 ? 1 : 2; }, StageRow,
        request, succ);
}

void StageStartService::stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                     const ServiceFail&) {
    BattleStartCore::Run("StageStartService.stageStartAD", true, nullptr, StageRow, request, succ);
}

// Returns the stored row, or a new one that exists only in memory. Nothing is saved here; StageRow
// wraps the result as a sync entry for the start reply.
T_PlayerStageLevel StageStartService::getPlayerStageLevel(int playerId, int stageId) {
    if (auto row = Wexlo::DAO<T_PlayerStageLevel>::GetInfoWithCondition(
            Constant::tbl_stage_level, {std::string("player_id"), playerId, std::string("stage_level_id"), stageId}))
        return *row;
    T_PlayerStageLevel row;
    row.Player_id(playerId);
    row.Stage_level_id(stageId);
    row.Day(TimeUtil::GetDayOfYear());
    return row;  // status 0, no stars, no times, score, wins or sc yet
}
