/*
 * Sets the player's creation time to the current UTC second and replies with the changed row's
 * sync data. The stamp goes on a local copy, so it has to be set before getPlayerInfoSyncMap
 * builds the sync from it.
 */
#include "services/UpdatePtimeService.h"

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/LastloginServer.h"
#include "services/ServiceErrorCode.h"

UpdatePtimeService& UpdatePtimeService::Instance() {
    return FrameWork::KeptInstance<UpdatePtimeService>([] { return new UpdatePtimeService(); });
}

// Leaves the building of the sync to LastloginServer, so a change to Updatelast also changes this
// reply.
nlohmann::json UpdatePtimeService::getPlayerInfoSyncMap(const T_Player& player) {
    return LastloginServer::Updatelast(player);
}

bool UpdatePtimeService::isDiscountProduct(const std::string& id) {
    return id == "longshot.discount.1" || id == "longshot.discount.2" || id == "longshot.discount.3";
}

void UpdatePtimeService::upTime(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                const ServiceFail&) {
    const std::string name = "UpdatePtimeService.upTime";
    // The player is looked up by the fixed ServiceUtil::PlayerId, not by an id from the request.
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player,
                                                             {std::string("id"), ServiceUtil::PlayerId});
    if (!player) return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);
    player->Create_time(ToolUtil::getNowUtcSeconds());
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", getPlayerInfoSyncMap(*player)}},
                       succ);
}
