#include "app/PingShow.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PingShow>("PingShow");
}  // namespace
