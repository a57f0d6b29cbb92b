/*
 * Registers ImageWithoutEvent by name while the program's static objects are initialised.
 */
#include "ui/widgets/small/ImageWithoutEvent.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_ImageWithoutEvent =
    engine::ComponentRegistry::Register<ImageWithoutEvent>("ImageWithoutEvent");
}
