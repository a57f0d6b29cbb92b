#include "services/PromotionService.h"

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "services/ServiceErrorCode.h"
#include "services/ShopPurchaseService.h"

PromotionService& PromotionService::Instance() {
    return FrameWork::KeptInstance<PromotionService>([] { return new PromotionService(); });
}

void PromotionService::PromotionPurchase(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                         const ServiceFail&) {
    const std::string name = "PromotionService.PromotionPurchase";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto pid = ServiceUtil::RequiredInt(request, "playerId");
    const auto gold = ServiceUtil::IntParam(request, "gold");
    const auto diamond = ServiceUtil::IntParam(request, "diamond");
    const auto weapon = ServiceUtil::IntParam(request, "weapon");
    const auto prop = ServiceUtil::IntParam(request, "prop");
    if (!pid || !gold || !diamond || !weapon || !prop) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    money->Gold(money->Gold() + *gold);
    money->Diamond(money->Diamond() + *diamond);
    if (const int code = ServiceUtil::NegativeBalanceCode(*money); code != 0) return error(code);

    std::vector<AwardTriple> awards;
    if (*weapon != 0)
        if (const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(*weapon))
            for (const AwardTriple& slot : ShopPurchaseService::SlotsOf(*goods))
                if (slot.id > 0) awards.push_back(slot);
    // Every row of the package, whatever its mode and chance.
    if (*prop != 0)
        if (auto rows = Wexlo::DAO<Wexlo::LootItem>::GetInfosWithSql("select * from LootItem where pkg_id=" +
                                                                    std::to_string(*prop)))
            for (const Wexlo::LootItem& loot : *rows)
                awards.push_back({loot.item_id, ToolUtil::getRateInRange(loot.min, loot.max), loot.item_rev_id});

    GrantBuffers buffers;
    const nlohmann::json sync = ServiceUtil::Instance().GrantAwardsWithMoney(*player, *money, awards, *pid, buffers);
    // The buyer shows what was granted, as the shop's answer does.
    nlohmann::json data = nlohmann::json::array();
    for (const AwardTriple& award : awards) data.push_back({{"id", award.id}, {"count", award.count}, {"rev", award.rev}});
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"data", data}, {"sync", sync}}, succ);
}
