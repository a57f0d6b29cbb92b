/*
 * Registers BunkersInitor under its name during static initialisation.
 */
#include "battle/actors/player/BunkersInitor.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BunkersInitor = engine::ComponentRegistry::Register<BunkersInitor>("BunkersInitor");
}  // namespace
