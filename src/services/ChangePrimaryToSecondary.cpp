/*
 * Exchanges two loadout places and the slot marks on the rows behind them, where 1 marks the first
 * place and 2 the second. The ids to swap are taken from the role record held in memory, while
 * "pid" only selects the loadout row. Each swap helper alters the loadout it is given and appends
 * its own entries; the caller appends the loadout afterwards, so that entry holds the final ids.
 */
#include "services/ChangePrimaryToSecondary.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceErrorCode.h"

ChangePrimaryToSecondary& ChangePrimaryToSecondary::Instance() {
    static auto* instance = new ChangePrimaryToSecondary();
    return *instance;
}

void ChangePrimaryToSecondary::ChangePrimaryAndSecondary(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "ChangePrimaryToSecondary.ChangePrimaryAndSecondary";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto changeType = ServiceUtil::RequiredInt(request, "ChangeType");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!changeType || !pid) return error(ServiceErrorCode::BadParameter);
    // A swap with no loadout to write it into would leave the weapon rows and the loadout apart.
    auto force = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(Constant::tbl_player_force,
                                                                 {std::string("player_id"), *pid});
    if (!force) return error(ServiceErrorCode::MissingRow);
    const auto& info = UserRoleManager::Instance().userRoleInfo;
    // Without role info the swap runs on the ids of a default-constructed record.
    UserRoleSrvData role;
    if (info) role = info->srvData;
    nlohmann::json update = nlohmann::json::array();
    if (*changeType == 0)
        SwapWeapons(*force, role.primary, role.secondary, update);
    else
        SwapProps(*force, role.primarySkill, role.secondarySkill, update);
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_force, *force));
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", update}}}}, succ);
}

// With primary 11 and secondary 12, row 11 gets mark 2, row 12 gets mark 1, and the loadout
// becomes 12 and 11. A missing row is just left out of the update; the loadout ids are exchanged
// either way.
void ChangePrimaryToSecondary::SwapWeapons(T_PlayerForce& force, int primary, int secondary, nlohmann::json& update) {
    auto read = [](int id) {
        return Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(Constant::tbl_player_weapon, {std::string("id"), id});
    };
    auto p = read(primary);
    auto s = read(secondary);
    if (p) {
        p->equiped(2);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_weapon, *p));
    }
    if (s) {
        s->equiped(1);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_weapon, *s));
    }
    force.PrimaryWeapon(secondary);
    force.SecondaryWeapon(primary);
}

// Unlike the weapons, a prop without a row is not carried over: if prop 5 is first and the second
// has no row, the places become 0 and 5.
void ChangePrimaryToSecondary::SwapProps(T_PlayerForce& force, int first, int second, nlohmann::json& update) {
    auto read = [](int propId) {
        return Wexlo::DAO<T_PlayerConsumable>::GetInfoWithCondition(Constant::tbl_player_consumable,
                                                                    {std::string("prop_id"), propId});
    };
    auto a = read(first);
    auto b = read(second);
    // With neither row found the loadout stays as it is, though the caller still sends it.
    if (!a && !b) return;
    force.Primaryskill(b ? second : 0);
    force.Secondaryskill(a ? first : 0);
    if (a) {
        a->Equiped(2);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_consumable, *a));
    }
    if (b) {
        b->Equiped(1);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_consumable, *b));
    }
}
