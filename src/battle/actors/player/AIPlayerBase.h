#pragma once
// The brain of a player's character, and the stage player's own.
#include "battle/actors/bases/AIAgent.h"

// placeholder: cover moves, firing and skill cool-downs come with the player agent base.
class AIPlayerBase : public Wexlo::AIAgent {};

// placeholder: set-up, states, movement, combat and death come with the player agent.
class AIPlayer : public AIPlayerBase {};
