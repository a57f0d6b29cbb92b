#pragma once
// The piercing rounds: open the scope's aim mark; usable once in the routine's life.
#include <memory>

#include "battle/scripting/skills/HSkillRoutine.h"

class ActionController;
class EquipSkill;

class ArmorPiercing : public HSkillRoutine {
public:
    enum class Scan { Close = 0, Open = 1 };

    void DoCast() override;
    bool CanUse() const override;

    int SkillCount = 0;                 // not used
    engine::Ref<ActionController> ac;   // not used
    std::shared_ptr<EquipSkill> skill;  // not used
    Scan scan = Scan::Close;
};
