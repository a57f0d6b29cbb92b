#pragma once
// Marks a blink destination for the units that teleport along their route; reaching it does nothing.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

class WayPointTrigger_Blink : public WayPointTrigger {
public:
    // A missing destination is a level error, logged.
    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::Transform* TargetPoint() const;

    engine::Ref<engine::SceneObject> targetPoint;  // its transform is the destination
};
