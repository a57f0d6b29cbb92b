/*
 * Sells energy for diamonds through a single request handler. EpBuy finds the player and money
 * rows by pid, changes both in memory and sends them on as one sync update through
 * ServiceUtil::Reply. All checks come before the first change, so a refused request leaves both
 * rows as they were read.
 */
#include "services/EpBuyService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/StaticValueManager.h"
#include "services/ServiceErrorCode.h"

EpBuyService& EpBuyService::Instance() {
    return FrameWork::KeptInstance<EpBuyService>([] { return new EpBuyService(); });
}

void EpBuyService::EpBuy(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "EpBuyService.EpBuy";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!pid) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    // Only the exact spellings "True" and "true" count as a first purchase; a missing key or a
    // value such as "1" gets the price from the static table.
    auto first = request.find("IsFirst");
    const bool isFirst = first != request.end() && (first->second == "True" || first->second == "true");
    const int64_t price =
        isFirst ? FirstPrice
                : static_cast<int64_t>(StaticValueManager::Instance().GetStaticValue(StaticType::FullEp));
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // A balance equal to the price is enough: 5 diamonds at the first price of 5 leave 0.
    if (money->Diamond() < price) return error(ServiceErrorCode::NotEnoughDiamond);
    player->addEPByDaimond();
    money->Diamond(money->Diamond() - price);
    // The entries are built from the rows, so both must already hold their new values here.
    const nlohmann::json sync = {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_money, *money),
                                                                   ServiceUtil::SyncEntry(Constant::tbl_player, *player)})}};
    // Set after any purchase that passed the checks, whether or not it was the first.
    LocalDataManager::Instance().SetValue("IsFirstBuyEP", 1.0f);
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}
