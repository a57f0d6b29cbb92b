#include "battle/weapons/projectiles/HAttakcer.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<HAttakcer>("HAttakcer");
}

void HAttakcer::OnHitTarget(HDefender* /*target*/) {
    // placeholder: AttackUnits.OnHit (which itself does nothing) comes with the small scene components.
}

bool HAttakcer::CanHit(HDefender* /*target*/) { return true; }
