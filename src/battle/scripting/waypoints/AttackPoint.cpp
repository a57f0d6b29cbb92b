#include "battle/scripting/waypoints/AttackPoint.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AttackPoint>("AttackPoint");
}
