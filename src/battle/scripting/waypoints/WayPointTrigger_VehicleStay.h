#pragma once
// A vehicle stops at the point for good.
#include "battle/scripting/waypoints/WayPointTrigger.h"

class WayPointTrigger_VehicleStay : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
};

