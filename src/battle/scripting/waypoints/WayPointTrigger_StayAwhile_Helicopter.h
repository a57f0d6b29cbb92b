#pragma once
// A helicopter hovers at the point for `stayTime` seconds, then flies on; each helicopter stopped
// here goes on on its own time.
#include "battle/scripting/waypoints/VehicleStopTimers.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class HelicopterMoveAgent;

class WayPointTrigger_StayAwhile_Helicopter : public WayPointTrigger {
public:
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float stayTime = 10;  // seconds
    float startTime = 0;  // game time of the last stay
    bool startStay = false;
    engine::Ref<HelicopterMoveAgent> moveAgent;  // the last one stopped

private:
    VehicleStopTimers _staying;
};
