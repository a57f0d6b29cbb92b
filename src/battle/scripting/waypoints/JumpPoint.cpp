#include "battle/scripting/waypoints/JumpPoint.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<JumpPoint>("JumpPoint");
}
