#include "lobby/GameMainPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<GameMainPage>("GameMainPage");
}
