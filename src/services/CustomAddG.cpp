/*
 * Adds a signed amount to one of the two balances in the player's money row and answers with a
 * sync built from that row. The balance is changed first and checked afterwards, so a refusal
 * returns before the sync is put together.
 */
#include "services/CustomAddG.h"

#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

CustomAddG& CustomAddG::Instance() {
    return FrameWork::KeptInstance<CustomAddG>([] { return new CustomAddG(); });
}

void CustomAddG::CustomAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                           const ServiceFail&) {
    const std::string name = "CustomAddG.CustomAdd";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "playerId");
    const auto amount = ServiceUtil::RequiredInt(request, "Money");
    if (!pid || !amount || !ServiceUtil::Present(request, "MoneyType")) return error(ServiceErrorCode::BadParameter);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    const std::string& type = request.at("MoneyType");
    // Text that matches neither branch still passes the balance check and gets a Success reply
    // with the money sync.
    if (type == "gold")
        money->Gold(money->Gold() + *amount);
    else if (type == "diamond")
        money->Diamond(money->Diamond() + *amount);
    // With 30 gold, an amount of -50 leaves -20, and the request ends here with an error code.
    if (const int code = ServiceUtil::NegativeBalanceCode(*money); code != 0) return error(code);
    const nlohmann::json sync = ServiceUtil::MoneySync(*money);
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}
