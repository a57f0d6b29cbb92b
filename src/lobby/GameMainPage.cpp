#include "lobby/GameMainPage.h"

#include "engine/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<GameMainPage>("GameMainPage");
}
