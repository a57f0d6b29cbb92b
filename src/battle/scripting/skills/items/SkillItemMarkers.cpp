/*
 * Enters the three marker types in the component registry by name, as a side effect of
 * initialising these constants.
 */
#include "battle/scripting/skills/items/SkillItemMarkers.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool slap = engine::ComponentRegistry::Register<Slap>("Slap");
const bool bite = engine::ComponentRegistry::Register<Bite>("Bite");
const bool ball_SkillItemMarkers = engine::ComponentRegistry::Register<ThrowBall>("ThrowBall");
}  // namespace
