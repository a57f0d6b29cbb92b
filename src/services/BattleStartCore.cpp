/*
 * Takes a battle start from request to answer, with the differences between modes passed in as two
 * functions: one prices the start, the other supplies the mode's rows. Run also notes the energy
 * taken in a file-level variable, which TakeLastCharge hands out once. That variable knows only
 * the latest start, so it must be read before the next Run.
 */
#include "services/BattleStartCore.h"

#include <utility>

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"
#include "store/PushgitManager.h"
#include "ui/popups/HudManager.h"

namespace {
int lastCharge_BattleStartCore = 0;
}

int BattleStartCore::TakeLastCharge() {
    return std::exchange(lastCharge_BattleStartCore, 0);
}

void BattleStartCore::Run(const std::string& operation, bool waitView, const Charge& charge, const ModeRows& rows,
                          const ServiceRequest& request, const ServiceSuccess& succ) {
    // Reset before any check, so a refused start cannot leave the charge of an earlier one to be
    // given back.
    lastCharge_BattleStartCore = 0;
    if (waitView) HudManager::Instance().PopWaitView();
    auto error = [&](int code) {
        if (waitView) HudManager::Instance().HideWaitView();
        ServiceUtil::Reply(operation, request, ServiceUtil::ErrorReply(code), succ);
    };

    const auto stageId = ServiceUtil::RequiredInt(request, "id");
    const auto playerId = ServiceUtil::RequiredInt(request, "pid");
    // The advert variant reads no charge mode at all.
    const auto mode = charge ? ServiceUtil::IntParam(request, "mode") : std::optional<int>(0);
    if (!stageId || !playerId || !mode) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *playerId});
    if (!player) return error(ServiceErrorCode::MissingRow);

    // Three cases skip the charge: no charge function, the free stage, and IsMaxEp being true.
    if (charge && *stageId != FreeStageId && !PushgitManager::Instance().IsMaxEp()) {
        // Too little energy takes nothing and the start still goes ahead: the screens check first.
        const int cost = charge(*mode);
        // With 10 energy and a cost of 6, 4 remain and 6 is noted; with 5 energy, 5 remain and the
        // note stays 0.
        if (player->ep() >= cost) {
            player->ep(player->ep() - cost);
            lastCharge_BattleStartCore = cost;
            FrameWork::ClearWithManagers<BattleStartCore>([] { lastCharge_BattleStartCore = 0; });  // tests
        }
    }

    // Runs only after the request and player are accepted. The result must be an array, since the
    // player entry is appended to it.
    nlohmann::json update = rows ? rows(*playerId, *stageId) : nlohmann::json::array();
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player, *player));
    ServiceUtil::Reply(operation, request,
                       {{"ec", ServiceErrorCode::Success}, {"em", ""}, {"sync", {{"update", update}}}}, succ);
}
