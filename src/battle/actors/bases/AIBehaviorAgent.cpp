#include "battle/actors/bases/AIBehaviorAgent.h"

#include "engine/core/ComponentRegistry.h"

namespace Wexlo {
namespace {
const bool registered = engine::ComponentRegistry::Register<AIBehaviorAgent>("Wexlo.AIBehaviorAgent");
}  // namespace
}  // namespace Wexlo
