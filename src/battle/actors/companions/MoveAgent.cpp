#include "battle/actors/companions/MoveAgent.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<MoveAgent>("MoveAgent");
}  // namespace
