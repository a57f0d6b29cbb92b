/*
 * Credits a fixed diamond reward and advances the matching achievements. gAdd confirms that the
 * player and money rows exist, changes the money row, and lets ServiceUtil collect the achievement
 * rows. Money and achievements then go out in the same sync.
 */
#include "services/GAddService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"
#include "services/UpdatePtimeService.h"

GAddService& GAddService::Instance() {
    return FrameWork::KeptInstance<GAddService>([] { return new GAddService(); });
}

// Holds no product list of its own; the answer comes from UpdatePtimeService.
bool GAddService::isDiscountProduct(const std::string& id) {
    return UpdatePtimeService::isDiscountProduct(id);
}

void GAddService::gAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                       const ServiceFail&) {
    const std::string name = "GAddService.gAdd";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "playerId");
    if (!pid) return error(ServiceErrorCode::BadParameter);
    // The player row is only tested for existence; the reward changes the money row.
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // Has to precede MoneySync, which builds the sync from this row.
    money->adddDiamond(Diamonds);
    auto& util = ServiceUtil::Instance();
    AchivementList achievements;
    // Fills the achievement list for this player, so it must run before the loop that copies the
    // list into the sync.
    util.updateAchivement(AdvertAchievementType, 1, 0, *pid, achievements);
    nlohmann::json sync = ServiceUtil::MoneySync(*money);
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}
