#pragma once
// The unit that reaches the point climbs the rest of its patrol route, one point's height at a
// time, and then leaves through its retreat hook. Shot dead on the way, it drops from where it is.
#include <vector>

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "core/Options.h"
#include "engine/animation/Tween.h"
#include "engine/core/Object.h"

class BotMoveAgent;
namespace Wexlo {
class AIBehaviorAgent;
}

class WayPointTrigger_Climb : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;
    MaybeOptions OnAIHit(bool hasCallBack, const MaybeOptions& options);

    engine::Ref<BotMoveAgent> moveAgent;              // the first unit's, kept
    engine::Ref<Wexlo::AIBehaviorAgent> _aiAgent;     // the first unit, kept
    std::vector<engine::Ref<engine::SceneObject>> points;       // its patrol route, read once
    std::vector<engine::Ref<engine::SceneObject>> climbpoints;  // the route after this point
    int climbIndex = 0;    // the climb point being climbed to
    float climbTime = 1;   // seconds a step
    engine::TweenPtr ClimbAnim;

private:
    void ClimbStep();
    void Listen(bool on);
    void Finish();

    bool _listening = false;
    bool _pointsRead = false;
};
