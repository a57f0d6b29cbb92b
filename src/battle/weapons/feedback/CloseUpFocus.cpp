#include "battle/weapons/feedback/CloseUpFocus.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<CloseUpFocus>("CloseUpFocus");
}  // namespace
