/*
 * Grants one paid pack in a single reply. The money change comes first, then the awards are
 * gathered from the goods and from the loot package, then each award is checked against the item
 * tables, and only after that is anything granted. A refusal at any step answers with a code and
 * sends no sync, so the pack is not paid out in part.
 */
#include "services/PromotionService.h"

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Log.h"
#include "services/ServiceErrorCode.h"
#include "services/ShopPurchaseService.h"

namespace {

// An item row, and the grade row of an item that is granted with its grade.
bool Known_PromotionService(const AwardTriple& award) {
    // Items of types 1, 2 and 12 are built from their grade row, and addItem gives nothing when
    // that row is missing. The check finds this before the grant starts.
    const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(award.id);
    if (!props) return false;
    const bool graded = props->type == 1 || props->type == 2 || props->type == 12;
    return !graded || Wexlo::DAO<Wexlo::PropsRev>::GetById(award.rev) != nullptr;
}

// Logs what was unknown and answers through the caller's own error lambda, whose type has no name,
// hence the template.
template <class Error>
void Refuse_PromotionService(const std::string& name, const std::string& what, const Error& error) {
    engine::Trace::Line("error", name + ": " + what + " is unknown; the whole order is refused");
    error(ServiceErrorCode::UnknownItem);
}

}  // namespace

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
    // The four optional values come back as 0 when absent, so they fail this test only when their
    // text is no whole number.
    if (!pid || !gold || !diamond || !weapon || !prop) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    // The amounts are added with their sign, so a negative one is a price: 500 gold with -300
    // leaves 200, while 200 with -300 leaves -100 and answers 104.
    money->Gold(money->Gold() + *gold);
    money->Diamond(money->Diamond() + *diamond);
    if (const int code = ServiceUtil::NegativeBalanceCode(*money); code != 0) return error(code);

    std::vector<AwardTriple> awards;
    // A weapon value of 0 means that the pack holds no goods. Any other value must name a goods
    // row or the order is refused.
    const Wexlo::PurchaseItem* goods = *weapon != 0 ? Wexlo::DAO<Wexlo::PurchaseItem>::GetById(*weapon) : nullptr;
    if (*weapon != 0 && !goods) return Refuse_PromotionService(name, "weapon " + std::to_string(*weapon), error);
    // Slots with an id of 0 or less are dropped here; otherwise the item check below would refuse
    // the whole order because of an empty slot.
    if (goods)
        for (const AwardTriple& slot : ShopPurchaseService::SlotsOf(*goods))
            if (slot.id > 0) awards.push_back(slot);
    // Every row of the package, whatever its mode and chance.
    if (*prop != 0)
        if (auto rows = Wexlo::DAO<Wexlo::LootItem>::GetInfosWithSql("select * from LootItem where pkg_id=" +
                                                                    std::to_string(*prop)))
            for (const Wexlo::LootItem& loot : *rows)
                awards.push_back({loot.item_id, ToolUtil::getRateInRange(loot.min, loot.max), loot.item_rev_id});
    // A real-money order pays all it shows or nothing: an item the tables do not know refuses it.
    for (const AwardTriple& award : awards)
        if (!Known_PromotionService(award)) return Refuse_PromotionService(name, "item " + std::to_string(award.id), error);

    // The counts were drawn when the awards were gathered, so the grant and the "data" list below
    // use the same numbers.
    GrantBuffers buffers;
    const nlohmann::json sync = ServiceUtil::Instance().GrantAwardsWithMoney(*player, *money, awards, *pid, buffers);
    // The buyer shows what was granted, as the shop's answer does.
    nlohmann::json data = nlohmann::json::array();
    for (const AwardTriple& award : awards) data.push_back({{"id", award.id}, {"count", award.count}, {"rev", award.rev}});
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"data", data}, {"sync", sync}}, succ);
}
