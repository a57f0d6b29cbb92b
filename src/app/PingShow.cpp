/*
 * Registers the label component under the name "PingShow" during static initialization.
 */
#include "app/PingShow.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_PingShow = engine::ComponentRegistry::Register<PingShow>("PingShow");
}  // namespace
