#include "lobby/TiliMag.h"

#include "engine/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<TiliMag>("TiliMag");
}
