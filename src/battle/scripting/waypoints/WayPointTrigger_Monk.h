#pragma once
// A short scripted scene for the unit that reaches the point: an idle or defence pause, a change of
// pace, or beating a target down in a few blows. The unit's tree waits while it plays.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Pawn;
namespace Wexlo {
class AIBehaviorAgent;
}
namespace engine {
class Animator;
}

enum class AnimMonk { Idle = 0, Walk = 1, Run = 2, Defense = 3, Attack = 4 };
enum class NextAnimMonk { Walk = 0, Run = 1 };

class WayPointTrigger_Monk : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    AnimMonk Anim = AnimMonk::Idle;
    float IdleTime = 2;     // seconds
    float DefenseTime = 1;  // seconds
    int AttackCount = 2;    // blows before the target is killed
    NextAnimMonk AnimNext = NextAnimMonk::Walk;
    float attackTime = 0;  // not read
    engine::Ref<Wexlo::AIBehaviorAgent> _enemy;  // the first unit that arrived, kept
    engine::Ref<engine::Animator> _animator;
    int curAtkCount = 0;  // blows over every attack cycle; never reset
    engine::Ref<Pawn> _target;

private:
    void Walk();
    void Run();
    void Resume();
    void Pause();
    void Fade(const char* state);
    engine::Routine PauseFor(float seconds);
    engine::Routine AttackCycle();
    void ChooseTarget();
};
