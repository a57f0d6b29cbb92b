#include "battle/actors/player/AIPlayerBase.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AIPlayer>("AIPlayer");
}  // namespace
