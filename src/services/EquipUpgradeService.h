#pragma once
// Raising one of the five body-equipment levels of the loadout (helmet, vest, uniform, boots,
// gloves) by one level, or by as many as money, materials and the player's level allow.
#include "services/ServiceUtil.h"

class EquipUpgradeService {
public:
    static EquipUpgradeService& Instance();

    // "type" (1 ... 5), "op" (1 as many levels as possible, else one), "pid". 10000 for a missing
    // key or a type outside 1 ... 5, 2 no player, 201 no loadout, 203 the level not below the
    // player's, 5 no step row, 104 / 105 gold / diamonds short, 408 materials short.
    void equipUpgrade(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    EquipUpgradeService() = default;
};
