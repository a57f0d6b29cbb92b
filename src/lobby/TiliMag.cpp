#include "lobby/TiliMag.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<TiliMag>("TiliMag");
}
