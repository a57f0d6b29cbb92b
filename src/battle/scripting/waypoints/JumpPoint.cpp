/*
 * Registers JumpPoint with the component registry during static initialisation.
 */
#include "battle/scripting/waypoints/JumpPoint.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_JumpPoint = engine::ComponentRegistry::Register<JumpPoint>("JumpPoint");
}
