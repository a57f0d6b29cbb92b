#pragma once
// The cool-down ring of a skill button.
#include "engine/core/Behaviour.h"

// placeholder: the ring's fill and count come with the skill buttons.
class CoolDownController : public engine::Behaviour {};
