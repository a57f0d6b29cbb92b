/*
 * Starts a blacklist stage through BattleStartCore::Run, with the stage row supplied by GveRow.
 * The two start calls differ in the operation name and in the charge function they pass. The row
 * comes from getPlayerStageLevel, which falls back to a new one, so a first attempt needs no
 * special case.
 */
#include "services/SpecialActionStartService.h"

#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/BattleStartCore.h"

namespace {

// Returns an array of one entry, even though there is a single row.
nlohmann::json GveRow(int playerId, int stageId) {
    return nlohmann::json::array({ServiceUtil::SyncEntry(
        Constant::tbl_gve_level, SpecialActionStartService::Instance().getPlayerStageLevel(playerId, stageId))});
}

}  // namespace

SpecialActionStartService& SpecialActionStartService::Instance() {
    return FrameWork::KeptInstance<SpecialActionStartService>([] { return new SpecialActionStartService(); });
}

void SpecialActionStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ,
                                           const ServiceFail&, const ServiceFail&) {
    // The lambda ignores its argument, which is why the mode cannot change the charge.
    BattleStartCore::Run(
        "SpecialActionStartService.stageStart", false, [](int) { return 2; }, GveRow, request, succ);
}

void SpecialActionStartService::stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ,
                                             const ServiceFail&, const ServiceFail&) {
    // Passes no charge function at all, where the plain start passes one that returns 2.
    BattleStartCore::Run("SpecialActionStartService.stageStartAD", false, nullptr, GveRow, request, succ);
}

T_PlayerGveStage SpecialActionStartService::getPlayerStageLevel(int playerId, int stageId) {
    if (auto row = Wexlo::DAO<T_PlayerGveStage>::GetInfoWithCondition(
            Constant::tbl_gve_level, {std::string("player_id"), playerId, std::string("stage_id"), stageId}))
        return *row;
    // The new row is only returned, not written here. Player and stage id must be set because the
    // settlement looks the row up by these two.
    T_PlayerGveStage row;
    row.Player_id(playerId);
    row.Stage_id(stageId);
    row.Day(TimeUtil::GetDayOfYear());
    return row;  // count and score 0
}
