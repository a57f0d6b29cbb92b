#include "battle/scripting/skills/MMEffectAgent.h"

#include "engine/core/ComponentRegistry.h"

namespace Wexlo {
namespace {
const bool registered = engine::ComponentRegistry::Register<MMEffectAgent>("Wexlo.MMEffectAgent");
}  // namespace
}  // namespace Wexlo
