#pragma once
// A civilian idles at the point in its own idle, then walks or runs on, unless it was warned.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

namespace Wexlo {
class AIBehaviorAgent;
}

class WayPointTrigger_StayWander : public WayPointTrigger {
public:
    void Awake() override;
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float StayTime = 10;  // seconds
    int MoveMode = 1;     // 1 runs on (the Move state), any other value walks on
    float NewSpeed = 0;   // 0: the unit's own speed

    engine::Ref<Wexlo::AIBehaviorAgent> _enemy;  // the last unit that arrived

private:
    void Continue();
    int CivilianType() const;
};
