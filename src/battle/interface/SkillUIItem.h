#pragma once
// One skill button of the battle screen.
#include "engine/core/Behaviour.h"

// placeholder: the skill button (icon, count, cool-down, use) comes with the skill buttons.
class SkillUIItem : public engine::Behaviour {};
