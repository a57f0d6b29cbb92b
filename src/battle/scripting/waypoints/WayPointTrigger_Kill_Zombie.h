#pragma once
// Every living pawn but the dogs dies when a mover reaches the point.
#include "battle/scripting/waypoints/WayPointTrigger.h"

class WayPointTrigger_Kill_Zombie : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
};
