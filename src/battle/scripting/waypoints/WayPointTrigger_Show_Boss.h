#pragma once
// Announces the boss a moment after a unit reaches the point.
#include "battle/scripting/waypoints/WayPointTrigger.h"

class WayPointTrigger_Show_Boss : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float delay = 2.3f;  // seconds
};
