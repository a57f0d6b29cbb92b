#pragma once
// Sets off a linked bomb a moment after a mover reaches the point.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class WayPointTrigger_Bomb : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float delayTime = 1;  // seconds
    engine::Ref<engine::SceneObject> bombObject;  // carries the fragment burst (BombController)

private:
    void TriggerBomb();
};
