#pragma once
// After a short delay the unit that reached the point resumes its tree, changes pace, vanishes and
// reappears at another point, or is given a special attack point.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Wexlo {
class AIBehaviorAgent;
}

enum class Behaviors { None = 0, Walk = 1, Run = 2, Blink = 3, Attack = 4 };

class WayPointTrigger_NinjiaBehavior : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    Behaviors behavior = Behaviors::None;
    engine::Ref<engine::SceneObject> targetPoint;  // the blink destination or special attack point
    float delay = 0.1f;                            // seconds before acting
    engine::Ref<Wexlo::AIBehaviorAgent> _enemy;    // the first unit that arrived, kept

private:
    engine::Routine Act();
    engine::Routine Blink();
    void ShowBlinkEffect(const engine::Vector3& at);
};
