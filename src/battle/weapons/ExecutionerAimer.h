#pragma once
// The aimer of executioners: shots walked onto the target.
#include "battle/weapons/BotAimer.h"

// placeholder: the executioner's own aim (the sweep onto the target) comes with the bot aimers; it
// aims like a bot until then.
class ExecutionerAimer : public BotAimer {};
