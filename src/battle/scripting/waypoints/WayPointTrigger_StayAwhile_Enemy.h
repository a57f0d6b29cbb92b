#pragma once
// An enemy on patrol idles at the point for a while, then walks on at its own speed.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

namespace Wexlo {
class AIBehaviorAgent;
}

class WayPointTrigger_StayAwhile_Enemy : public WayPointTrigger {
public:
    void Awake() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float StayTime = 4;  // seconds

    engine::Ref<Wexlo::AIBehaviorAgent> _enemy;  // the last unit that arrived
};
