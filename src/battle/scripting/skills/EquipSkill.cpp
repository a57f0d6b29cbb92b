/*
 * Books spent charges so that only brought-in ones count as real uses.
 */
#include "battle/scripting/skills/EquipSkill.h"

void EquipSkill::Consume() {
    ++UsedCount;
    if (PickedCount >= 1) {
        --PickedCount;
    } else {
        --OriginCount;
        ++RealUsedCount;
    }
}
