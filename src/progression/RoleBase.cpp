/*
 * Looks up equipment rows for a role and adds them to, or takes them off, a RoleAttribute through
 * one helper that differs only in its sign.
 */
#include "progression/RoleBase.h"

#include "data/DAO.h"

namespace Wexlo {

void RoleAttribute::ResetData() {
    *this = RoleAttribute();
}

std::optional<EquipmentLevel> RoleBase::GetEquipmentLevelInfo(int equipType, int equipLv) const {
    // Column names and values alternate in this list: slot 2 at level 5 for a Player role asks for
    // user_type 1, type 2 and lv 5.
    return DAO<EquipmentLevel>::GetInfoWithCondition(
        "EquipmentLevel", {std::string("user_type"), static_cast<int>(roleType), std::string("type"), equipType,
                           std::string("lv"), equipLv});
}

namespace {
// The integer fields multiply by an integer sign, so they never pass through float rounding.
// battlePower and lans_avoid_skill are not touched.
void Apply_RoleBase(RoleAttribute& attr, const EquipmentLevel& row, float sign) {
    attr.maxHp += static_cast<int32_t>(sign) * row.hp;
    attr.defense += sign * static_cast<float>(row.def);
    attr.critRate += sign * row.crit;
    attr.reloadSpeedFactor += sign * row.reload_speed;
    attr.propCdFactor += sign * row.prop_cold;
    attr.propStrength += static_cast<int32_t>(sign) * row.prop_strength;
    attr.moveSpeedFactor += sign * row.move_speed;
    attr.hitRate += sign * row.hit_ratio;
    attr.hurtAvoid += sign * static_cast<float>(row.hurt_avoid);
    attr.atkInterval += sign * row.atk_interval;
}
}  // namespace

void RoleBase::AddEquipment(RoleAttribute& attr, const EquipmentLevel& row) {
    Apply_RoleBase(attr, row, 1);
}

// Pass the same row that was added, or the attributes do not return to their earlier values.
void RoleBase::RemoveEquipment(RoleAttribute& attr, const EquipmentLevel& row) {
    Apply_RoleBase(attr, row, -1);
}

}  // namespace Wexlo
