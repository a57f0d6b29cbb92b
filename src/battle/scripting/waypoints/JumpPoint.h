#pragma once
// A point a unit jumps from or to; it keeps a reservation like an attack point but is not one.
#include "battle/scripting/waypoints/ReservedPoint.h"

class JumpPoint : public ReservedPoint {
public:
    engine::Color GetPointColor() const override { return {0.5f, 0.5f, 0.5f, 1}; }
};
