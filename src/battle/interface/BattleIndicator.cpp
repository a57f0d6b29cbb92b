#include "battle/interface/BattleIndicator.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<BattleIndicator>("BattleIndicator");
}  // namespace
