/*
 * Registers FocusTargetPawn by name in the component registry during static initialisation.
 */
#include "battle/actors/units/FocusTargetPawn.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_FocusTargetPawn =
    engine::ComponentRegistry::Register<FocusTargetPawn>("FocusTargetPawn");
}  // namespace
