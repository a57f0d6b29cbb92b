/*
 * Sets the lock flag on one owned item and sends the changed row back. lockWeapon validates the
 * four request values, confirms the player exists, and picks the table by type. The shared
 * template then does the same lookup and change for either kind of row.
 */
#include "services/LockWeaponService.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

LockWeaponService& LockWeaponService::Instance() {
    static auto* instance = new LockWeaponService();
    return *instance;
}

namespace {

// Works for any row type with a locked setter. An empty result means that no row has this id,
// which the caller turns into the NotOwned error.
template <class Row>
std::optional<nlohmann::json> Lock_LockWeaponService(const std::string& table, int id, int oper) {
    auto row = Wexlo::DAO<Row>::GetInfoWithCondition(table, {std::string("id"), id});
    if (!row) return std::nullopt;
    row->locked(oper);
    return ServiceUtil::SyncEntry(table, *row);
}

}  // namespace

void LockWeaponService::lockWeapon(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "LockWeaponService.lockWeapon";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto type = ServiceUtil::RequiredInt(request, "type");
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto oper = ServiceUtil::RequiredInt(request, "oper");
    // The presence tests come first, so the values are dereferenced only when all four exist.
    if (!type || !id || !pid || !oper || (*type != 1 && *type != 7) || (*oper != 0 && *oper != 1))
        return error(ServiceErrorCode::BadParameter);
    if (!Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid}))
        return error(ServiceErrorCode::MissingRow);
    // The row type and the table name have to be chosen together: type 7 pairs T_PlayerSkill with
    // the skill table, and type 1 pairs T_PlayerWeapon with the weapon table.
    auto entry = *type == 7 ? Lock_LockWeaponService<T_PlayerSkill>(Constant::tbl_player_skill, *id, *oper)
                            : Lock_LockWeaponService<T_PlayerWeapon>(Constant::tbl_player_weapon, *id, *oper);
    if (!entry) return error(ServiceErrorCode::NotOwned);
    ServiceUtil::Reply(name, request,
                       {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", nlohmann::json::array({*entry})}}}},
                       succ);
}
