/*
 * Exchanges diamonds for gold at a rate read from a table. GoldBuy handles one kind of purchase,
 * type 0, and makes both changes on the same money row, so a single MoneySync carries the payment
 * and the gain together.
 */
#include "services/GoldBuyService.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "services/ServiceErrorCode.h"

GoldBuyService& GoldBuyService::Instance() {
    return FrameWork::KeptInstance<GoldBuyService>([] { return new GoldBuyService(); });
}

void GoldBuyService::GoldBuy(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                             const ServiceFail&) {
    const std::string name = "GoldBuyService.GoldBuy";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto type = ServiceUtil::RequiredInt(request, "type");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!type || !pid) return error(ServiceErrorCode::BadParameter);
    // Answers before any row is read, so another type succeeds even for a pid that has no money
    // row.
    if (*type != 0)
        return ServiceUtil::Reply(name, request,
                                  {{"ec", ServiceErrorCode::Success},
                                   {"data", nlohmann::json::array()},
                                   {"sync", {{"update", nlohmann::json::array()}}}},
                                  succ);
    // The rate is a single fixed row, the one with id 1.
    const Wexlo::GoldBuy* rate = Wexlo::DAO<Wexlo::GoldBuy>::GetById(1);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    // Both lookups can come back empty, and either case gives the same error before anything is
    // dereferenced.
    if (!rate || !money) return error(ServiceErrorCode::MissingRow);
    if (money->Diamond() < rate->diamond) return error(ServiceErrorCode::NotEnoughDiamond);
    // At a rate of 10 diamonds for 1000 gold, a player with 25 diamonds and 500 gold ends with 15
    // and 1500.
    money->Diamond(money->Diamond() - rate->diamond);
    money->Gold(money->Gold() + rate->gold);
    // "count" is the gold gained by this purchase, not the new balance, and "crit" is always 1.
    ServiceUtil::Reply(name, request,
                       {{"ec", ServiceErrorCode::Success},
                        {"data", nlohmann::json::array({{{"count", rate->gold}, {"crit", 1}}})},
                        {"sync", ServiceUtil::MoneySync(*money)}},
                       succ);
}
