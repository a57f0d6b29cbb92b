/*
 * By default each defender may be hit, and a hit goes to AttackUnits::OnHit; subclasses override
 * both to restrict or extend this.
 */
#include "battle/weapons/projectiles/HAttakcer.h"

#include "battle/scripting/objects/SceneComponents.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_HAttakcer = engine::ComponentRegistry::Register<HAttakcer>("HAttakcer");
}

void HAttakcer::OnHitTarget(HDefender* target) { AttackUnits::OnHit(this, target); }

bool HAttakcer::CanHit(HDefender* /*target*/) { return true; }
