/*
 * Finds the steps of an attack chain, pulling a stray index to the nearest step and answering an
 * empty chain with null.
 */
#include "battle/scripting/skills/HSkillConfig.h"

#include <algorithm>

namespace Wexlo {

namespace {
// For 3 steps, -1 gives 0 and 7 gives 2. The callers rule out count 0, which would put the upper
// bound below the lower.
int Clamped(int idx, std::size_t count) { return std::clamp(idx, 0, static_cast<int>(count) - 1); }
}  // namespace

AttackBase* HSkillConfig::GetAttackByIdx(int idx) const {
    if (_actions.empty()) return nullptr;
    return _actions[Clamped(idx, _actions.size())].action();
}

AttackBase* HSkillConfig::GetCurrentAttack() {
    if (_actions.empty()) return nullptr;
    Index = Clamped(Index, _actions.size());
    return _actions[Index].action();
}

AttackBase* HSkillConfig::GotoNext(int nextCombo) {
    Index = nextCombo;
    return GetCurrentAttack();
}

}  // namespace Wexlo
