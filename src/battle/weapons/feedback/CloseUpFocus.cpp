/*
 * Registers the marker by name; it has no other code.
 */
#include "battle/weapons/feedback/CloseUpFocus.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_CloseUpFocus = engine::ComponentRegistry::Register<CloseUpFocus>("CloseUpFocus");
}  // namespace
