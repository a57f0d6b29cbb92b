#include "battle/scripting/waypoints/AttackPoint.h"

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AttackPoint>("AttackPoint");
}

void AttackPoint::Clear() {
    Owner = nullptr;
    _used = false;
    _willBeUsed = false;
    _willUsedObj = nullptr;
}

void AttackPoint::Reserve(ActionController* ac) {
    Owner = ac;
}

void AttackPoint::Use(ActionController* ac) {
    Owner = ac;
    _used = true;
    _willBeUsed = true;
    _willUsedObj = ac ? ac->gameObject() : nullptr;
}
