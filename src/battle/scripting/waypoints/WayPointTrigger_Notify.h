#pragma once
// Hands a typed notice to the unit that reaches the point (a countdown, the end of its walk, a
// hostage's surrender and help call); units that don't answer ignore it.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "battle/scripting/waypoints/WayPointTriggerType.h"

class WayPointTrigger_Notify : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    WayPointTriggerType type = WayPointTriggerType::StartTimmer;
    float timmerDuration = 15;  // seconds of the countdown a StartTimmer notice starts
};
