#pragma once
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class VehicleController;

// The vehicle's mounted weapon aims at the local player.
class WayPointTrigger_Vehicle_SelectEnemy : public WayPointTrigger {
public:
    // False, and nothing changes, for a sender without a vehicle pawn (a helicopter's mover).
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    int priority = 0;  // handed on; the vehicle does not use it
    engine::Ref<VehicleController> _controller;
};
