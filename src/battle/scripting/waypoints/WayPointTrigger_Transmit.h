#pragma once
// The stage moves on to its next section when a unit (usually the player's mover) reaches the point.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class Route;

class WayPointTrigger_Transmit : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Route> nextStageRoute;  // the route into the next section
    float delayTime = 0;                // seconds; 0 acts at once

private:
    void Transmit();
};
