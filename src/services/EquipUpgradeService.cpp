/*
 * Raises one piece of a player's equipment and charges gold, diamonds and materials for it.
 * equipUpgrade turns the type into a pair of level accessors, prices the first step, then
 * optionally adds further steps while the player can pay for them. Costs are only summed during
 * this search; the loadout and money rows change once, at the end. The changed rows and the used
 * materials then leave in one sync reply.
 */
#include "services/EquipUpgradeService.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

EquipUpgradeService& EquipUpgradeService::Instance() {
    static auto* instance = new EquipUpgradeService();
    return *instance;
}

namespace {

const int kPlayerUser = 1;

// The level columns of the equipment types 1 ... 5.
struct LevelColumn_EquipUpgradeService {
    // Getter and setter share one name in T_PlayerForce; the two member pointer types select the
    // right overload in the table below.
    int (T_PlayerForce::*get)() const;
    void (T_PlayerForce::*set)(int);
};
// The position is the equipment type minus 1, so type 3 uses index 2, the uniform. Changing the
// order would raise a different piece than the one asked for.
constexpr LevelColumn_EquipUpgradeService kLevels_EquipUpgradeService[] = {
    {&T_PlayerForce::LvHelmet, &T_PlayerForce::LvHelmet},   {&T_PlayerForce::LvVest, &T_PlayerForce::LvVest},
    {&T_PlayerForce::LvUniform, &T_PlayerForce::LvUniform}, {&T_PlayerForce::LvBoot, &T_PlayerForce::LvBoot},
    {&T_PlayerForce::LvGlove, &T_PlayerForce::LvGlove},
};

// Gives the row with the cost of going from this level to the next, or null when the table has
// none, so callers must test it before reading a cost.
const Wexlo::EquipmentUpgrade* Step_EquipUpgradeService(int type, int level) {
    return Wexlo::DAO<Wexlo::EquipmentUpgrade>::GetById(
        ServiceUtil::Instance().getEquipmentIDByParameter(kPlayerUser, type, level));
}

}  // namespace

void EquipUpgradeService::equipUpgrade(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "EquipUpgradeService.equipUpgrade";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto type = ServiceUtil::RequiredInt(request, "type");
    const auto op = ServiceUtil::RequiredInt(request, "op");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!type || !op || !pid) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto force = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(Constant::tbl_player_force,
                                                                 {std::string("player_id"), *pid});
    if (!force) return error(ServiceErrorCode::ConsumableInOtherSlot);
    // Must come before the table lookup, because type 0 or 6 would index outside the five entries.
    if (*type < 1 || *type > 5) return error(ServiceErrorCode::BadParameter);
    const LevelColumn_EquipUpgradeService& column = kLevels_EquipUpgradeService[*type - 1];
    const int level = ((*force).*column.get)();
    // A level equal to the player's is refused, so one step can reach the player's level but not
    // pass it: at player level 10, a piece at 9 may become 10.
    if (level >= player->Level()) return error(ServiceErrorCode::EquipmentAtPlayerLevel);
    const auto* first = Step_EquipUpgradeService(*type, level);
    if (!first) return error(ServiceErrorCode::StepCannotApply);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);
    if (money->Gold() < first->cost_gold) return error(ServiceErrorCode::NotEnoughGold);
    if (money->Diamond() < first->cost_diamond) return error(ServiceErrorCode::NotEnoughDiamond);
    auto& util = ServiceUtil::Instance();
    std::map<int, T_PlayerMaterial> materials;
    // The same map goes into each material check, here and in the loop, and later supplies the
    // material entries of the sync.
    if (!util.checkMaterialWhenEquipUpgrade(*pid, *first, materials, {}))
        return error(ServiceErrorCode::MaterialsShort);

    // The first step is already covered by the checks above, so the count starts at 1 and the
    // totals start with its cost.
    int added = 1;
    int64_t gold = first->cost_gold;
    int64_t diamonds = first->cost_diamond;
    const int top = util.getMaxLvOfType(kPlayerUser, *type);
    // The first step already reaches level + 1, so searching further makes sense only when that is
    // still below the top level.
    if (*op == 1 && level + 1 < top) {
        // With level 3, player level 10 and top level 6, added grows from 1 to 3 if each step can
        // be paid, and the piece ends at 6.
        while (level + added < player->Level() && added < top - level) {
            const auto* step = Step_EquipUpgradeService(*type, level + added);
            // The balances are still untouched, so each is compared with the whole running total:
            // 100 gold pays steps of 40 and 50, but a third of 30 would need 120 and ends the
            // loop. The steps already counted are kept. Materials are checked last, only for a
            // step that the money covers.
            if (!step || money->Gold() < gold + step->cost_gold || money->Diamond() < diamonds + step->cost_diamond ||
                !util.checkMaterialWhenEquipUpgrade(*pid, *step, materials, {}))
                break;
            ++added;
            gold += step->cost_gold;
            diamonds += step->cost_diamond;
        }
    }

    ((*force).*column.set)(level + added);
    if (gold > 0) money->Gold(money->Gold() - gold);
    if (diamonds > 0) money->Diamond(money->Diamond() - diamonds);
    nlohmann::json update = nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_force, *force),
                                                   ServiceUtil::SyncEntry(Constant::tbl_player_money, *money)});
    nlohmann::json remove = nlohmann::json::array();
    // A material row with a count of 1 or more is sent as an update; one that has run out goes to
    // the delete list instead.
    for (const auto& [id, row] : materials)
        (row.Count() >= 1 ? update : remove).push_back(ServiceUtil::SyncEntry(Constant::tbl_player_material, row));
    nlohmann::json sync{{"update", update}};
    // The "delete" key is present only when at least one material row has run out.
    if (!remove.empty()) sync["delete"] = remove;
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}
