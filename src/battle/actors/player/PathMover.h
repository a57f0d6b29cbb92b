#pragma once
// A mover that moves nothing: the base's behaviour, kept as its own kind.
#include "battle/actors/companions/Mover.h"

class PathMover : public Mover {};
