#pragma once
// One named skill of the attack selector: a chain of attack actions walked step by step.
#include <string>
#include <vector>

#include "battle/scripting/skills/ActionConfig.h"

namespace Wexlo {

class HSkillConfig {
public:
    // The action of step idx, idx clamped into the chain (none for an empty chain).
    AttackBase* GetAttackByIdx(int idx) const;
    // Clamps and stores Index first.
    AttackBase* GetCurrentAttack();
    bool AtEnd() const { return Index + 1 >= static_cast<int>(_actions.size()); }
    void Reset() { Index = 0; }
    AttackBase* GotoNext(int nextCombo);

    std::string _name;
    std::vector<ActionConfig> _actions;
    float _cdTime = 0;
    float _damageScale = 0;
    int Index = 0;  // current step of the chain
};

}  // namespace Wexlo
