#pragma once
// One step of an attack chain: the name of an attack action under the selector's action root and
// the action bound to it when the selector is created.
#include <string>

#include "battle/scripting/skills/ActionJumpCondition.h"
#include "engine/core/Object.h"

namespace Wexlo {

class AttackBase;

class ActionConfig {
public:
    AttackBase* action() const { return _action.get(); }

    std::string _name;
    engine::Ref<AttackBase> _action;
    ActionJumpCondition _attackCondition;
};

}  // namespace Wexlo
