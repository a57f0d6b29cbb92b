#pragma once
// A place a unit occupies: free, reserved by a walking unit, or used.
#include "battle/scripting/waypoints/ReservedPoint.h"

class AttackPoint : public ReservedPoint {
public:
    engine::Color GetPointColor() const override { return {1, 0, 0, 1}; }
};
