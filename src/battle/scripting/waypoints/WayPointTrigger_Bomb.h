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
    // placeholder: the fragment bomb (BombController, its OnTriggerBomb) comes with the bombs; the
    // linked object is kept.
    engine::Ref<engine::SceneObject> bombObject;

private:
    void TriggerBomb();
};
