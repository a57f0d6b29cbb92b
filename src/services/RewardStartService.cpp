/*
 * Starts a reward stage through BattleStartCore::Run, with LevelModuleRow supplying the extra sync
 * rows. Run is given only succ, so the fail and sysFail callbacks stay unused here.
 */
#include "services/RewardStartService.h"

#include <algorithm>

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/BattleStartCore.h"
#include "services/StageStartService.h"

namespace {

// The counted starts; without the record no module-status row is sent.
nlohmann::json LevelModuleRow(int playerId, int) {
    // The stage id is left unnamed because the starts are counted per player, whatever the stage.
    // An empty list is a valid result.
    nlohmann::json rows = nlohmann::json::array();
    auto status = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
        Constant::tbl_player_module_status,
        {std::string("player_id"), playerId, std::string("type"), Constant::levelMoudle});
    if (status) {
        // The count stops at the limit: 2 becomes 3, and 4 stays 4. The row is sent even when the
        // count no longer changes.
        status->Int1(std::min(status->Int1() + 1, RewardStartService::MaxCountedStarts));
        rows.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_module_status, *status));
    }
    return rows;
}

}  // namespace

RewardStartService& RewardStartService::Instance() {
    return FrameWork::KeptInstance<RewardStartService>([] { return new RewardStartService(); });
}

void RewardStartService::stageStart(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                    const ServiceFail&) {
    BattleStartCore::Run(
        "RewardStartService.stageStart", true, [](int mode) { return mode == 0 || mode == 1 ? 1 : 0; },
        LevelModuleRow, request, succ);
}

void RewardStartService::stageStartAD(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                      const ServiceFail&) {
    BattleStartCore::Run("RewardStartService.stageStartAD", true, nullptr, LevelModuleRow, request, succ);
}

T_PlayerStageLevel RewardStartService::getPlayerStageLevel(int playerId, int stageId) {
    // Delegated so that this row has the same form as the one the main start makes.
    return StageStartService::Instance().getPlayerStageLevel(playerId, stageId);
}
