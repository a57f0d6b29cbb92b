/*
 * Registers AttackPoint with the component registry during static initialisation.
 */
#include "battle/scripting/waypoints/AttackPoint.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AttackPoint = engine::ComponentRegistry::Register<AttackPoint>("AttackPoint");
}
