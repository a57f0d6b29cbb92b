#pragma once
// A vehicle stops, lets its passengers out, and drives on after `StopTime` seconds; each vehicle
// stopped here drives on on its own time.
#include "battle/scripting/waypoints/VehicleStopTimers.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class WayPointTrigger_Vehicle_Popup : public WayPointTrigger {
public:
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float StopTime = 3;  // seconds
    engine::Ref<engine::SceneObject> _vehicleObject;  // the last vehicle stopped

private:
    VehicleStopTimers _stopped;
};
