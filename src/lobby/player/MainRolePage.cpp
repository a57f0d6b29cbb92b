/*
 * Registers a page that adds nothing to PageBase.
 */
#include "lobby/player/MainRolePage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_MainRolePage = engine::ComponentRegistry::Register<MainRolePage>("MainRolePage");
}
