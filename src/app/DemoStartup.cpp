/*
 * Registers the empty behaviour by name during static initialization.
 */
#include "app/DemoStartup.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_DemoStartup = engine::ComponentRegistry::Register<DemoStartup>("DemoStartup");
}  // namespace
