#pragma once
// A demo scene's start-up hook; this game's demo needs nothing from it.
#include "engine/core/Behaviour.h"

class DemoStartup : public engine::Behaviour {};
