/*
 * Exchanges diamonds for experience at a price that grows with the player's level. ExpBuy checks
 * the player, the money row and the balance before it changes anything. It then adds the
 * experience, takes the diamonds and sends both rows, with the achievements collected on the way,
 * in one reply.
 */
#include "services/ExpBuyService.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

ExpBuyService& ExpBuyService::Instance() {
    static auto* instance = new ExpBuyService();
    return *instance;
}

void ExpBuyService::ExpBuy(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "ExpBuyService.ExpBuy";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!pid) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // Read before addExp, so price and experience both follow from the level held at the time of
    // purchase.
    const int level = player->Level();
    // Level 10 pays 120 diamonds for 1500 experience; the cast makes the multiplication run in 64
    // bits.
    const int64_t price = static_cast<int64_t>(level) * 2 + 100;
    if (money->Diamond() < price) return error(ServiceErrorCode::NotEnoughDiamond);
    AchivementList achievements;
    // The list is passed in to be filled, and its rows are added to the sync below.
    player->addExp(level * 50 + 1000, achievements);
    money->Diamond(money->Diamond() - price);
    auto& util = ServiceUtil::Instance();
    nlohmann::json sync = ServiceUtil::MoneySync(*money);
    // MoneySync supplies the document with its "update" array, to which the player row is
    // appended.
    sync["update"].push_back(ServiceUtil::SyncEntry(Constant::tbl_player, *player));
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    ServiceUtil::Reply(name, request,
                       {{"ec", ServiceErrorCode::Success},
                        {"data", nlohmann::json::array({{{"count", player->Exp()}, {"crit", 1}}})},
                        {"sync", sync}},
                       succ);
}
