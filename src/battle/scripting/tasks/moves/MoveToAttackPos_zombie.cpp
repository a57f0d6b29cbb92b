/*
 * Extends the walk to an attack position for melee units. The base start reserves the position and
 * orders the walk; this task adds a timer, a check that the melee point and the local player
 * exist, and a repair of the navigation speed, then hands over to the base ArrivalTick.
 */
#include "battle/scripting/tasks/moves/MoveToAttackPos_zombie.h"

#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

using engine::TaskStatus;

namespace {
const bool registered_MoveToAttackPos_zombie =
    engine::TaskRegistry::Register<MoveToAttackPos_zombie>("MoveToAttackPos_zombie");
}

void MoveToAttackPos_zombie::Serialize(engine::Fields& f) {
    MoveToAttackPos::Serialize(f);
    f.Field("refreshAttackPointCycle", refreshAttackPointCycle);
}

void MoveToAttackPos_zombie::OnAwake() {
    MoveToAttackPos::OnAwake();
    BotMoveAgent* mover = tasks::Mover(_aiAgent.get());
    _navAgent = mover ? mover->NavAgent() : nullptr;
    // Null when the agent is not a MeleeAgent; the update then fails without calling OnCancelMove.
    _aiMelee = dynamic_cast<MeleeAgent*>(_aiAgent.get());
}

void MoveToAttackPos_zombie::OnStart() {
    MoveToAttackPos::OnStart();
    engine::SceneObject* obj = attackPos.Get().get();
    if (obj) _meleeAckPoint = obj->GetComponent<MeleeAttackPoint>();
    currCycleStartTime = tasks::Now();
}

TaskStatus MoveToAttackPos_zombie::OnUpdate() {
    if (!_meleeAckPoint || !Wexlo::ActorManager::Instance().LocalPlayer()) {
        if (MeleeAgent* melee = _aiMelee.get()) melee->OnCancelMove();
        return TaskStatus::Failure;
    }
    // With the default 2 and a start at 10, the first tick after 12 only restarts the timer. A
    // unit arriving on that tick succeeds one tick later.
    if (tasks::Now() - currCycleStartTime > refreshAttackPointCycle) {
        currCycleStartTime = tasks::Now();
        return TaskStatus::Running;
    }
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    engine::NavMeshAgent* nav = _navAgent.get();
    // The state test matters: a zero speed outside Move is left as it is.
    if (agent && nav && nav->speed == 0 && agent->StateMech().CurrentState() == AI_STATE::Move)
        if (BotMoveAgent* mover = tasks::Mover(agent)) nav->speed = mover->defaultSpeed;
    return ArrivalTick();
}
