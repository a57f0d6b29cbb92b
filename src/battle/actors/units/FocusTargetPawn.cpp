#include "battle/actors/units/FocusTargetPawn.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<FocusTargetPawn>("FocusTargetPawn");
}  // namespace
