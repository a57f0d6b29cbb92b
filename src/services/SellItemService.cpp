/*
 * Sells an item by working out what the player loses, pricing it, and sending both changes in one
 * reply. sellItem checks the request, Take_SellItemService picks the way of taking by the item's
 * type, and the result is a Taking that holds either a refusal code or the rows to update and
 * delete. The gold is added last, so a refusal at any step leaves nothing sent.
 */
#include "services/SellItemService.h"

#include <cstdint>
#include <limits>

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

SellItemService& SellItemService::Instance() {
    // Allocated once and not deleted, so it outlives other static objects that might still use it
    // at exit.
    static auto* instance = new SellItemService();
    return *instance;
}

namespace {

// What a sale of the item would take away, or the code refusing it.
struct Taking {
    // With any code other than Success the two lists are ignored by sellItem.
    int code = ServiceErrorCode::Success;
    nlohmann::json update = nlohmann::json::array();
    nlohmann::json remove = nlohmann::json::array();
};

// A weapon or skill-weapon row: the player's own, of this item, unlocked, out of every slot, one.
template <class Row>
Taking TakeRow(const std::string& table, int dbid, int itemId, int playerId, int count,
               int (Row::*itemOf)() const) {
    // itemOf names the getter for the configuration id, which lets one template serve weapons and
    // skill weapons although their getters differ.
    Taking taking;
    // The checks run in a fixed order: a locked row of another player answers 702, not 409,
    // because ownership is tested first.
    auto row = Wexlo::DAO<Row>::GetInfoWithCondition(table, {std::string("id"), dbid});
    // A row of another weapon or player would sell what the request did not name.
    if (!row || ((*row).*itemOf)() != itemId || row->playerId() != playerId) {
        taking.code = ServiceErrorCode::NotEnoughItem;
    } else if (row->locked() == 1 || row->equiped() != 0) {
        taking.code = ServiceErrorCode::LockedOrEquipped;
    } else if (count != 1) {
        taking.code = ServiceErrorCode::NotEnoughItem;
    } else {
        // A weapon row has no count to lower, so the whole row goes to the delete list.
        taking.remove.push_back(ServiceUtil::SyncEntry(table, *row));
    }
    return taking;
}

// A counted row lowered by the sold count; decorations sell only singly.
template <class Row>
Taking TakeCounted(const std::string& table, int itemId, int playerId, int count, bool single) {
    Taking taking;
    auto row = Wexlo::DAO<Row>::GetInfoWithCondition(
        table, {std::string("player_id"), playerId, std::string("prop_id"), itemId});
    // With single set, the row must hold exactly 1, and the first test then rules out a sold count
    // above 1. Without it, a row of 5 can sell 1 to 5.
    if (!row || row->Count() < count || (single && row->Count() != 1)) {
        taking.code = ServiceErrorCode::NotEnoughItem;
        return taking;
    }
    // The row is a local copy; the lowered count takes effect through the sync entry below.
    row->Count(std::max(0, row->Count() - count));
    taking.update.push_back(ServiceUtil::SyncEntry(table, *row));
    return taking;
}

// Chooses the way of taking by the item's type. Types without a case of their own are refused as
// not held.
Taking Take_SellItemService(const Wexlo::Props& props, const ServiceRequest& request, int playerId,
                            int count) {
    auto& util = ServiceUtil::Instance();
    switch (static_cast<PropType>(props.type)) {
        case PropType::Weapon:
        case PropType::HWeapon: {
            const auto dbid = ServiceUtil::RequiredInt(request, "dbid");
            // A dbid that is absent or no whole number is answered like an item the player does
            // not hold.
            if (!dbid) return Taking{ServiceErrorCode::NotEnoughItem};
            if (props.type == static_cast<int>(PropType::Weapon))
                return TakeRow<T_PlayerWeapon>(Constant::tbl_player_weapon, *dbid, props.id, playerId, count,
                                               &T_PlayerWeapon::weaponId);
            return TakeRow<T_PlayerSkill>(Constant::tbl_player_skill, *dbid, props.id, playerId, count,
                                          &T_PlayerSkill::skillId);
        }
        case PropType::Consumable: {
            // This check has to come first: minusConsume stops at 0 instead of refusing, so a sale
            // of 5 out of 3 would otherwise be paid in full.
            if (!util.checkHasEoughPropNum(playerId, count, props)) return Taking{ServiceErrorCode::NotEnoughItem};
            Taking taking;
            if (auto row = util.minusConsume(playerId, count, props.id))
                taking.update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_consumable, *row));
            return taking;
        }
        case PropType::Material: {
            // Needed for the same reason as with consumables, since minusMaterial also stops at 0.
            if (!util.checkHasEoughPropNum(playerId, count, props)) return Taking{ServiceErrorCode::NotEnoughItem};
            Taking taking;
            if (auto row = util.minusMaterial(playerId, count, props.id))
                taking.update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_material, *row));
            return taking;
        }
        // Fragments and decorations go like consumables: a sale that paid and kept the item would
        // mint gold.
        case PropType::Fragment:
            return TakeCounted<T_PlayerFragment>(Constant::tbl_player_fragment, props.id, playerId, count, false);
        case PropType::Avatar:
            return TakeCounted<T_PlayerDecoration>(Constant::tbl_player_decoration, props.id, playerId, count, true);
        default:
            return Taking{ServiceErrorCode::NotEnoughItem};
    }
}

}  // namespace

void SellItemService::sellItem(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "SellItemService.sellItem";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto count = ServiceUtil::RequiredInt(request, "cnt");
    // A count below 1 would add items instead of selling them.
    if (!id || !pid || !count || *count < 1) return error(ServiceErrorCode::BadParameter);
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return error(ServiceErrorCode::MissingRow);
    const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(*id);
    if (!props) return error(ServiceErrorCode::UnknownItem);

    // The rows are only prepared here. The gold check and the money lookup below can still refuse
    // the sale and drop them.
    Taking taking = Take_SellItemService(*props, request, *pid, *count);
    if (taking.code != ServiceErrorCode::Success) return error(taking.code);
    // Multiplied in 64 bits so that the range test sees the true product: a price of 50000 times
    // 50000 is 2500000000, above the 32-bit limit of 2147483647, and is refused instead of
    // wrapping round.
    const int64_t gold = static_cast<int64_t>(props->price) * *count;
    if (gold > std::numeric_limits<int32_t>::max() || gold < std::numeric_limits<int32_t>::min())
        return error(ServiceErrorCode::BadParameter);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    money->addGold(gold, false);  // a negative price pays nothing
    taking.update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_money, *money));

    nlohmann::json sync{{"update", taking.update}};
    // The "delete" key appears only when a weapon or skill weapon was sold.
    if (!taking.remove.empty()) sync["delete"] = taking.remove;
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}
