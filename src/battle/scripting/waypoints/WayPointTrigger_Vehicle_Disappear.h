#pragma once
#include "battle/scripting/waypoints/WayPointTrigger.h"

// The vehicle vanishes at the point, its panel first.
class WayPointTrigger_Vehicle_Disappear : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
};

