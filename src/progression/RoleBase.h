#pragma once
// The base of a role (the player's, or a mercenary's) and the attributes computed for it.
#include <cstdint>
#include <memory>
#include <optional>

#include "data/records/WeaponRecords.h"

namespace Wexlo {

enum class RoleType { Player = 1, Lansquenet = 2 };

// The computed attributes of a role, in the order the battle reads them.
class RoleAttribute {
public:
    void ResetData();

    float battlePower = 0;
    int32_t maxHp = 0;
    float defense = 0, critRate = 0, reloadSpeedFactor = 0, propCdFactor = 0;
    int32_t propStrength = 0;
    float moveSpeedFactor = 0, hitRate = 0, hurtAvoid = 0, atkInterval = 0, lans_avoid_skill = 0;
};

class RoleBase {
public:
    RoleBase() : roleAttr(std::make_shared<RoleAttribute>()) {}
    virtual ~RoleBase() = default;

    // --- equipment ---
    virtual void UpgradeEquipment(int /*equipType*/, int /*toLv*/) {}
    virtual float CalcBattlePower() { return 0; }
    // The "EquipmentLevel" row of this role's type, the slot and the level, or none (a live query).
    std::optional<EquipmentLevel> GetEquipmentLevelInfo(int equipType, int equipLv) const;
    // Adds or takes away the row's ten attribute values.
    static void AddEquipment(RoleAttribute& attr, const EquipmentLevel& row);
    static void RemoveEquipment(RoleAttribute& attr, const EquipmentLevel& row);

    RoleType roleType = RoleType::Player;
    std::shared_ptr<RoleAttribute> roleAttr;  // never null
};

}  // namespace Wexlo
