#pragma once
// Marks an object of a scene for the close-up; it has no behaviour of its own.
#include "engine/core/Behaviour.h"

class CloseUpFocus : public engine::Behaviour {};
