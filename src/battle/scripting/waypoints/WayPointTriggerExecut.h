#pragma once
// A commander stops at the point and orders the nearest executioner to kill, then walks on after
// three seconds if it still lives.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

namespace Wexlo {
class AIBehaviorAgent;
}

class WayPointTriggerExecut : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;

    engine::Ref<Wexlo::AIBehaviorAgent> _commander;  // the last commander that arrived

private:
    void Resume();
};
