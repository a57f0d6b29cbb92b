#pragma once
// An actor's equipped skill item and its charges. Shared by the actor's battle record and, for the
// player, the pawn's item map, so a charge spent through one is seen through the other.
#include <memory>
#include <string>
#include <vector>

class EquipSkill {
public:
    // (type, id, count, picked): `count` charges brought in, `picked` picked up.
    EquipSkill(int type, int id, int count, int picked)
        : skillType(type), skillId(id), OriginCount(count), PickedCount(picked) {}

    // Charges left: brought in plus picked up.
    int Count() const { return OriginCount + PickedCount; }
    // Spends one charge, a picked-up one first.
    void Consume();
    void Pick() { ++PickedCount; }

    int skillType =
        0;  // SkillType for enemies; 0 the player's equipped items; -1 picked up or granted in battle
    std::string icon;
    int skillId = 0;      // SkillBase id
    int SkillWeight = 0;  // weight in the owner's random choice among usable skills
    int OriginCount = 0;  // charges brought into the battle (99 for enemies)
    int UsedCount = 0;
    int RealUsedCount = 0;  // uses paid from OriginCount
    int PickedCount = 0;
    bool granted = false;  // a free grant of the battle, never reported as a used prop
};

using EquipSkillList = std::vector<std::shared_ptr<EquipSkill>>;
