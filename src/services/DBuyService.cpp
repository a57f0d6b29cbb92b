/*
 * Turns a completed purchase into one reply that pays gold and diamonds into the player's money
 * row. Both public forms lead to one routine, which differs only in whether a module status row
 * travels along and whether a failure callback is heard. Amounts come either from the product
 * record or from the request, and the balance check comes before the sync is built.
 */
#include "services/DBuyService.h"

#include "common/StaticVoidCtrl.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "services/ServiceErrorCode.h"
#include "services/module_state.h"

DBuyService& DBuyService::Instance() {
    return FrameWork::KeptInstance<DBuyService>([] { return new DBuyService(); });
}

void DBuyService::dBuy(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                       const ServiceFail&) {
    Buy(request, nullptr, succ, nullptr);
}

void DBuyService::dBuy(const ServiceRequest& request, const PlayerModuleStatus& carried, const ServiceSuccess& succ,
                       const ServiceFail& fail) {
    Buy(request, &carried, succ, fail);
}

void DBuyService::Buy(const ServiceRequest& request, const PlayerModuleStatus* carried, const ServiceSuccess& succ,
                      const ServiceFail& fail) {
    const std::string name = "DBuyService.dBuy";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ, true, fail); };
    // Presence is checked for all three keys first, because "isFirstTime" is later read with at(),
    // which throws for a missing key.
    if (!ServiceUtil::Present(request, "gp") || !ServiceUtil::Present(request, "playerId") ||
        !ServiceUtil::Present(request, "isFirstTime"))
        return error(ServiceErrorCode::BadParameter);
    const auto gp = ServiceUtil::RequiredInt(request, "gp");
    const auto pid = ServiceUtil::RequiredInt(request, "playerId");
    if (!gp || !pid) return error(ServiceErrorCode::BadParameter);
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return error(ServiceErrorCode::MissingRow);
    const Wexlo::Recharge* product = Wexlo::DAO<Wexlo::Recharge>::GetById(*gp);
    if (!product) return error(ServiceErrorCode::UnknownRecharge);
    // Only the gold goes through the chapter scaling; diamonds are taken from the product as they
    // are.
    int32_t gold = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(product->gold));
    int32_t diamond = product->diamond;
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // One of the two keys is enough to set the product's amounts and the first-purchase doubling
    // aside. The product must exist even then, since its lookup has already passed.
    const bool promised = ServiceUtil::Present(request, "gold") || ServiceUtil::Present(request, "diamond");
    if (promised) {
        const auto shownGold = ServiceUtil::IntParam(request, "gold");
        const auto shownDiamond = ServiceUtil::IntParam(request, "diamond");
        if (!shownGold || !shownDiamond || *shownGold < 0 || *shownDiamond < 0)
            return error(ServiceErrorCode::BadParameter);
        gold = *shownGold;
        diamond = *shownDiamond;
    } else if (request.at("isFirstTime") == "1") {
        // 32-bit doubling, wrapping as the product's own arithmetic does
        gold = static_cast<int32_t>(static_cast<uint32_t>(gold) * 2u);
        // Signed overflow would be undefined, so the doubling runs on unsigned values:
        // 1,500,000,000 becomes 3,000,000,000 and is read back as -1,294,967,296.
        diamond = static_cast<int32_t>(static_cast<uint32_t>(diamond) * 2u);
    }
    money->Gold(money->Gold() + gold);
    money->Diamond(money->Diamond() + diamond);
    if (const int code = ServiceUtil::NegativeBalanceCode(*money); code != 0) return error(code);
    nlohmann::json sync = ServiceUtil::MoneySync(*money);
    // The status row joins the same update list as the money, and only after the balance check, so
    // a refused purchase sends neither.
    if (carried)
        sync["update"].push_back(
            ServiceUtil::SyncEntry(Constant::tbl_player_module_status, module_state::StatusRow(*pid, *carried)));
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ, true, fail);
}
