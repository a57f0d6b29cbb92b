#include "lobby/player/MainRolePage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<MainRolePage>("MainRolePage");
}
