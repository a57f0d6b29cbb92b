#pragma once
// A suicide unit's carried bomb goes off at the point, and the objectives hear of the blast.
#include "battle/scripting/waypoints/WayPointTrigger.h"

class WayPointTrigger_Explode : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
};
