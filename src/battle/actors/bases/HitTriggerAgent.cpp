#include "battle/actors/bases/HitTriggerAgent.h"

#include "battle/actors/bases/Pawn.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"

namespace Wexlo {
namespace {
const bool registered = engine::ComponentRegistry::Register<HitTriggerAgent>("Wexlo.HitTriggerAgent");
}  // namespace

engine::Collider* HitTriggerAgent::collider() const {
    return GetComponent<engine::Collider>();
}

void HitTriggerAgent::Serialize(engine::Fields& f) {
    f.Field("canBreak", canBreak);
}

}  // namespace Wexlo
