#include "battle/weapons/BotAimer.h"

#include "battle/weapons/HWeapon.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

void BotAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int /*layerMask*/) {
    HWeapon* w = weapon.get();
    if (!w) return;
    engine::SceneObject* port = w->_port ? w->_port.get() : w->gameObject();
    origin = port->transform().position();
    direction = engine::Normalize(w->GetBotAimPosition() - origin);
}
