/*
 * Hands both kinds of stage start to BattleStartCore::Run with an operation name, a charge
 * function or null, and MultipleRow, which builds the extra sync rows for this mode. The fail and
 * sysFail callbacks are accepted but not passed on, so Run can answer only through succ.
 */
#include "services/MultipleStageStartService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/BattleStartCore.h"

namespace {

// Run expects a list of sync entries, so the single row is wrapped in an array.
nlohmann::json MultipleRow(int playerId, int stageId) {
    return nlohmann::json::array({ServiceUtil::SyncEntry(
        Constant::tbl_multiple_level, MultipleStageStartService::Instance().getPlayerStageLevel(playerId, stageId))});
}

int Charge_MultipleStageStartService(int mode) {
    if (mode == 1) return 1;
    return mode == 0 ? 2 : 0;
}

}  // namespace

MultipleStageStartService& MultipleStageStartService::Instance() {
    return FrameWork::KeptInstance<MultipleStageStartService>([] { return new MultipleStageStartService(); });
}

void MultipleStageStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ,
                                           const ServiceFail&, const ServiceFail&) {
    BattleStartCore::Run("MultipleStageStartService.stageStart", false, Charge_MultipleStageStartService,
                         MultipleRow, request, succ);
}

void MultipleStageStartService::stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ,
                                             const ServiceFail&, const ServiceFail&) {
    BattleStartCore::Run("MultipleStageStartService.stageStartAD", false, nullptr, MultipleRow, request, succ);
}

T_PlayerMultipleStage MultipleStageStartService::getPlayerStageLevel(int playerId, int stageId) {
    // Player and stage must both match. A stored row is returned with its count as it stands.
    if (auto row = Wexlo::DAO<T_PlayerMultipleStage>::GetInfoWithCondition(
            Constant::tbl_multiple_level, {std::string("player_id"), playerId, std::string("stage_level_id"), stageId}))
        return *row;
    T_PlayerMultipleStage row;
    row.Player_id(playerId);
    row.Stage_Level_ID(stageId);
    // A first start is already counted: the new row leaves with a count of 1, not 0.
    row.Count(1);
    return row;  // no wins or losses yet
}
