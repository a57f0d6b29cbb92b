#pragma once
// The dark-age mode's component on the holiday template: the page drives the mode itself.
#include "engine/core/Behaviour.h"

class NationalDayActivitiesDarkAgeMode : public engine::Behaviour {};
