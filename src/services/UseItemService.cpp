/*
 * Uses up a list of items and grants the loot of the packages among them. useItem parses and
 * checks the whole list first, rolls the loot into a list of awards, and only then applies them to
 * local copies of the player and money rows. The sync is built from those copies and buffers,
 * extended with achievements and used-up items, and sent in one reply. A refusal therefore comes
 * before anything has been granted or taken.
 */
#include "services/UseItemService.h"

#include <charconv>
#include <map>
#include <set>

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"
#include "services/ShopPurchaseService.h"

UseItemService& UseItemService::Instance() {
    return FrameWork::KeptInstance<UseItemService>([] { return new UseItemService(); });
}

namespace {

constexpr int kPackage = 22;        // opens into its loot
constexpr int kStarPackage = 23;    // opens only with enough stars

bool WholeNumber_UseItemService(const std::string& text, int& value) {
    // from_chars reports a number too large for an int as an error and stops at the first foreign
    // character, so the end check is what refuses "12x".
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// prop id -> count; nothing unless every piece is "id=count" with a count of at least 1 and
// no id twice (a negative count would add items).
std::optional<std::map<int, int>> ParseUses(const std::string& text) {
    std::map<int, int> uses;
    size_t start = 0;
    // The comparison includes the end of the text, so an empty text or a trailing comma yields an
    // empty piece and is refused. For "5=2,7=1" the pieces end at 3 and 7, and start then becomes
    // 8, past the length of 7.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, end - start);
        const size_t equals = piece.find('=');
        int id = 0, count = 0;
        if (equals == std::string::npos || !WholeNumber_UseItemService(piece.substr(0, equals), id) ||
            !WholeNumber_UseItemService(piece.substr(equals + 1), count) || count < 1 ||
            !uses.emplace(id, count).second)
            return std::nullopt;
        start = end + 1;
    }
    return uses;
}

}  // namespace

std::vector<AwardTriple> UseItemService::setItemVal(const Wexlo::PurchaseItem& goods, int count) {
    std::vector<AwardTriple> awards;
    for (const AwardTriple& slot : ShopPurchaseService::SlotsOf(goods))
        if (slot.id > 0) awards.push_back({slot.id, count * slot.count, slot.rev});
    return awards;
}

void UseItemService::useItem(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail,
                             const ServiceFail&) {
    const std::string name = "UseItemService.useItem";
    auto error = [&](int code) {
        ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ, true, fail);
    };
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!ServiceUtil::Present(request, "id") || !pid) return error(ServiceErrorCode::BadParameter);
    const auto uses = ParseUses(request.at("id"));
    if (!uses) return error(ServiceErrorCode::BadParameter);
    // The service's own reading of the list, now that it is known to be well formed.
    const auto pieces = ToolUtil::SplitByEquals(request.at("id"));

    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    // The items follow the order of the Props table, not of the request, and the awards follow the
    // items.
    std::vector<const Wexlo::Props*> items;
    if (auto all = Wexlo::DAO<Wexlo::Props>::GetAllInfos("Props"))
        for (const Wexlo::Props* props : *all)
            if (pieces.find(std::to_string(props->id)) != pieces.end()) items.push_back(props);

    auto& util = ServiceUtil::Instance();
    std::vector<AwardTriple> awards;
    for (const Wexlo::Props* props : items) {
        const int n = uses->at(props->id);
        // Each item must be held in the full requested number, also one that is not consumable and
        // is skipped right after.
        if (!util.checkHasEoughPropNum(*pid, n, *props)) return error(ServiceErrorCode::NotEnoughItem);
        if (props->type != static_cast<int>(PropType::Consumable)) continue;
        if (props->sub_type == kStarPackage && util.computeStars(*pid) < props->condition)
            return error(ServiceErrorCode::NotEnoughStars);
        // Other consumables grant nothing here but are still taken away further down.
        if (props->sub_type != kPackage && props->sub_type != kStarPackage) continue;
        for (const Wexlo::LootItem& loot : util.getpkgLootitem(util.getItemListFromPropsItem(props, props->id, n)))
            awards.push_back({loot.item_id, ToolUtil::getRateInRange(loot.min, loot.max), loot.item_rev_id});
    }

    GrantBuffers buffers;
    MoneyFlags flags;
    // addItem works on the rows, buffers and flags through shared references and pointers, so all
    // awards must be in before the sync map is made from them.
    for (const AwardTriple& award : awards) util.addItem(&*player, &*money, buffers, award, *pid, flags);
    nlohmann::json sync = util.getItemInfoSyncMap(&*player, &*money, buffers, flags);
    AchivementList achievements;
    util.updateItemRelatedAchive(buffers.weapons, buffers.skills, buffers.decorations, buffers.lansqs, *pid,
                                 achievements);
    for (const auto& row : achievements) util.addPlayerAchiveToSync(*row, sync);
    for (const Wexlo::Props* props : items) {
        if (props->type != static_cast<int>(PropType::Consumable)) continue;
        // Packages and other consumables lose the requested count; a row is added to the sync only
        // when minusConsume gives one back.
        if (auto row = util.minusConsume(*pid, uses->at(props->id), props->id)) util.addMinusConsumeToSync(*row, sync);
    }

    nlohmann::json data = nlohmann::json::array();
    // One entry for each award, so the same item rolled twice is listed twice.
    for (const AwardTriple& award : awards) data.push_back({{"id", award.id}, {"count", award.count}, {"rev", award.rev}});
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"data", data}, {"sync", sync}}, succ, true,
                       fail);
}
