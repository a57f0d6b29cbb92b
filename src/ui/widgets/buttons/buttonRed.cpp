/*
 * Registers the type by name with the component registry.
 */
#include "ui/widgets/buttons/buttonRed.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_buttonRed = engine::ComponentRegistry::Register<buttonRed>("buttonRed");
}
