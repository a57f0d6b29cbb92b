/*
 * Puts another weapon into the primary place. Validation comes first, then two cases that change
 * nothing and still answer with success, then the exchange itself, which touches the loadout, the
 * new weapon and the old one. The three are sent together so that the loadout and the marks on the
 * weapon rows agree.
 */
#include "services/ChangeWeaponService.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

ChangeWeaponService& ChangeWeaponService::Instance() {
    static auto* instance = new ChangeWeaponService();
    return *instance;
}

void ChangeWeaponService::changeWeapon(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "ChangeWeaponService.changeWeapon";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto type = ServiceUtil::RequiredInt(request, "type");
    const auto who = ServiceUtil::RequiredInt(request, "who");
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    // All four numbers are required, even for the requests below that never use the weapon id.
    if (!type || !who || !id || !pid || (*type != 1 && *type != 7)) return error(ServiceErrorCode::BadParameter);
    // A nonzero "who" ends here with an empty update, before any row is read.
    if (*who != 0) {
        return ServiceUtil::Reply(
            name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", nlohmann::json::array()}}}},
            succ);
    }
    auto force = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(Constant::tbl_player_force,
                                                                 {std::string("player_id"), *pid});
    if (!force) return error(ServiceErrorCode::MissingRow);
    nlohmann::json update = nlohmann::json::array();
    // Type 7 answers with the loadout as it stands; only type 1 reaches the exchange.
    if (*type == 7) {
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_force, *force));
        return ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", update}}}},
                                  succ);
    }
    auto weapon = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(Constant::tbl_player_weapon,
                                                                   {std::string("id"), *id});
    // A weapon already marked as equipped is refused, so one weapon cannot end up in both places.
    if (!weapon || weapon->equiped() > 0) return error(ServiceErrorCode::BadParameter);
    // Kept before the loadout is overwritten, as the lookup further down would otherwise find the
    // new weapon and clear its mark. Going from 11 to 15, row 15 gets mark 1, the loadout names 15
    // and row 11 gets mark 0.
    const int oldPrimary = force->PrimaryWeapon();
    weapon->equiped(1);
    force->PrimaryWeapon(*id);
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_force, *force));
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_weapon, *weapon));
    // An old primary without a row, for example when the place was empty, is no error: the answer
    // then holds just the loadout and the new weapon.
    if (auto old = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(Constant::tbl_player_weapon,
                                                                    {std::string("id"), oldPrimary})) {
        old->equiped(0);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_weapon, *old));
    }
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", update}}}}, succ);
}
