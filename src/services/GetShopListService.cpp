/*
 * Answers which goods a store offers and how many of each the player has already bought. shopList
 * walks the PurchaseItem table once for each requested sub-store and asks BoughtInWindow for the
 * count of each matching item. Listing is not purely a read, since that call can delete a purchase
 * record whose time lies outside the current window.
 */
#include "services/GetShopListService.h"

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "services/ServiceErrorCode.h"

GetShopListService& GetShopListService::Instance() {
    return FrameWork::KeptInstance<GetShopListService>([] { return new GetShopListService(); });
}

int GetShopListService::BoughtInWindow(int playerId, const Wexlo::PurchaseItem& goods) {
    // Goods without a limit report 0 without a database lookup.
    if (goods.limit == 0) return 0;
    auto record = Wexlo::DAO<T_PlayerPuchaseLimitRecord>::GetInfoWithCondition(
        Constant::tbl_player_purchaseLimit_record, {std::string("player_id"), playerId, std::string("prop_id"), goods.id});
    if (!record) return 0;
    // The window includes its start and excludes its end: with start 100 and end 200, a purchase
    // at 100 counts and one at 200 does not. If either bound is 0 the record never expires.
    if (goods.start != 0 && goods.end != 0 && (record->buyTime() < goods.start || record->buyTime() >= goods.end)) {
        // Only integers go into the statement.
        DataStoreSinge::DataStore_Instance().excuteSql("delete from player_puchase_limit_record where player_id=" +
                                                       std::to_string(playerId) +
                                                       " and prop_id=" + std::to_string(goods.id));
        return 0;
    }
    return record->totalNum();
}

void GetShopListService::shopList(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                  const ServiceFail&) {
    const std::string name = "GetShopListService.shopList";
    // The request is const, so defaults go into a copy. try_emplace leaves values sent by the
    // caller as they are.
    ServiceRequest args = request;
    args.try_emplace("type", "0");
    args.try_emplace("stype", "0");
    const auto pid = ServiceUtil::RequiredInt(args, "pid");
    const auto type = ServiceUtil::RequiredInt(args, "type");
    if (!pid || !type || !ServiceUtil::Present(args, "stype"))
        return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter), succ);
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);

    nlohmann::json data = nlohmann::json::array();
    auto all = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem");
    // Goods come out in the order of the sub-stores asked for, so "2,1" lists those of sub-store 2
    // first.
    for (const std::string& piece : ToolUtil::Split(args.at("stype"), ',')) {
        const int shop = ToolUtil::ParseInt(piece);
        // Without the goods table the reply is still a success, with an empty list.
        if (!all) break;
        for (const Wexlo::PurchaseItem* goods : *all)
            if (goods->store_type == *type && goods->shop_type == shop)
                data.push_back(nlohmann::json::array({goods->id, BoughtInWindow(*pid, *goods)}));
    }
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"em", ""}, {"data", data}}, succ);
}
