#pragma once
// A vehicle stops at the point and drives on after `stopDuration` seconds (stays with 0 or less).
// Every vehicle it stopped is resumed on its own time, not only the last one to arrive.
#include "battle/scripting/waypoints/VehicleStopTimers.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class WayPointTrigger_Vehicle_Stop : public WayPointTrigger {
public:
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float stopDuration = 4;  // seconds; 0 or less: the vehicle stays
    int eventID = 0;         // not read
    bool isEventTrigger = false;  // set: vehicles pass

    engine::Ref<engine::SceneObject> _vehicleObject;  // the last vehicle stopped

protected:
    // Due steps for one stopped vehicle, once its time has come.
    virtual void OnStopOver(engine::SceneObject* vehicle);
    void StopVehicle(engine::SceneObject* vehicle, float seconds);

    VehicleStopTimers _stopped;
};

// Stops, then sends the vehicle on along another route through its wave (the passengers spawn again).
class WayPointTrigger_Vehicle_SwitchRoute : public WayPointTrigger_Vehicle_Stop {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> newRoute;  // carries a Route

protected:
    void OnStopOver(engine::SceneObject* vehicle) override;
};
