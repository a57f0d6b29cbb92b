/*
 * Keeps two records of the same fact in step: the loadout names the prop of each slot, and each
 * prop row names the slot it sits in. ChangeSkill changes both sides, clears the mark of the prop
 * that is pushed out, and sends all touched rows in one update.
 */
#include "services/ChangeItmeSkillService.h"

#include "core/Constant.h"
#include "data/DAO.h"
#include "services/ServiceErrorCode.h"

ChangeItmeSkillService& ChangeItmeSkillService::Instance() {
    static auto* instance = new ChangeItmeSkillService();
    return *instance;
}

// Any slot outside 1 to 3 would change nothing; ChangeSkill refuses those before calling.
void ChangeItmeSkillService::SetSlot(T_PlayerForce& force, int slot, int propId) {
    if (slot == 1) force.Primaryskill(propId);
    if (slot == 2) force.Secondaryskill(propId);
    if (slot == 3) force.TertiarySkill(propId);
}

void ChangeItmeSkillService::ChangeSkill(const ServiceRequest& request, const ServiceSuccess& succ) {
    const std::string name = "ChangeItmeSkillService.ChangeSkill";
    auto error = [&](int code) { ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(code), succ); };
    const auto slot = ServiceUtil::RequiredInt(request, "equiped");
    const auto id = ServiceUtil::RequiredInt(request, "id");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    const auto count = ServiceUtil::RequiredInt(request, "equipedCount");
    if (!slot || !id || !pid || !count || *slot < 1 || *slot > 3) return error(ServiceErrorCode::BadParameter);
    auto readByProp = [](int propId) {
        return Wexlo::DAO<T_PlayerConsumable>::GetInfoWithCondition(Constant::tbl_player_consumable,
                                                                    {std::string("prop_id"), propId});
    };
    auto prop = readByProp(*id);
    if (!prop) return error(ServiceErrorCode::BadParameter);
    // 0 means the prop is in no slot. A prop in slot 1 can be sent again for slot 1, but must be
    // taken out before it goes to slot 2.
    if (prop->Equiped() >= 1 && prop->Equiped() != *slot) return error(ServiceErrorCode::ConsumableInOtherSlot);
    if (prop->Count() < *count) return error(ServiceErrorCode::NotEnoughItem);
    auto force = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition(Constant::tbl_player_force,
                                                                 {std::string("player_id"), *pid});
    if (!force) return error(ServiceErrorCode::MissingRow);

    std::optional<T_PlayerConsumable> previous;
    if (*count != 0) {
        // Looks up the occupant by its slot mark. If slot 2 holds prop 7 and prop 9 comes in, the
        // loadout and row 9 are set and row 7 is cleared.
        previous = Wexlo::DAO<T_PlayerConsumable>::GetInfoWithCondition(Constant::tbl_player_consumable,
                                                                        {std::string("equiped"), *slot});
        prop->Equiped(*slot);
        SetSlot(*force, *slot, *id);
    } else {
        prop->Equiped(0);
        prop->EquipedCount(0);
        SetSlot(*force, *slot, 0);
    }
    nlohmann::json update = nlohmann::json::array();
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_force, *force));
    update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_consumable, *prop));
    // When the prop already sits in this slot, the lookup finds the prop itself; without this test
    // a second entry would follow and clear the mark just set.
    if (previous && previous->Prop_id() != *id) {
        previous->Equiped(0);
        previous->EquipedCount(0);
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_consumable, *previous));
    }
    ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", {{"update", update}}}}, succ);
}
