#pragma once
// A patrolling unit stops at the point and idles with one of its idle animations, then walks on,
// unless it was warned meanwhile.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"

namespace Wexlo {
class AIBehaviorAgent;
}

// The idle animation's number: "Base.Environment.Idle" followed by it.
enum class StayAction { Default = 1, Briefcase = 2, Phone = 3, Smoke = 4, Talk1 = 5, Talk2 = 6, chadou = 7, Bath = 9, golf = 10 };

class WayPointTrigger_StayAwhile : public WayPointTrigger {
public:
    // The unit walks on at `speed` (0: its own) when it still stands and is not warned; otherwise
    // every pending step of `trigger` is cancelled.
    static void ContinueStep(WayPointTrigger& trigger, Wexlo::AIBehaviorAgent* enemy, float speed);

    void Awake() override;
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    float StayTime = 10;  // seconds
    int MoveMode = 1;     // not read
    float NewSpeed = 0;   // 0: the unit's own speed
    bool UseSpecificTime = false;  // stay a random 3 to 5 s instead of StayTime
    bool UseRandomIdle = true;     // without it the unit stays until something else moves it
    StayAction stayAction = StayAction::Default;

    engine::Ref<Wexlo::AIBehaviorAgent> _enemy;  // the last unit that arrived

private:
    void RandomIdle();
};
