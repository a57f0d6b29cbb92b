#include "battle/weapons/HWeapon.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<HWeapon>("HWeapon");
}  // namespace
