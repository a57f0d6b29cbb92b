/*
 * Sends units to a destination through their BotMoveAgent and reports when they get there. OnStart
 * picks the destination and orders the walk, OnUpdate polls for arrival, and several tasks finish
 * through EndMove, which tells the agent that the move is over. Tasks with an isMoving flag clear
 * it first and set it only once the start has gone through, so a refused start shows up as Failure
 * at the first update. AttackMoveToPos runs bursts of fire on top of the same walk.
 */
#include "battle/scripting/tasks/moves/MoveTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/weapons/HWeapon.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
// Evaluated during static initialisation. The && chain stops at the first registration that
// returns false, leaving the types after it unregistered.
const bool registered_MoveTasks =
    engine::TaskRegistry::Register<MoveTo>("MoveTo") &&
    engine::TaskRegistry::Register<MoveToAttackPos>("MoveToAttackPos") &&
    engine::TaskRegistry::Register<MoveToAttackPos_vehicle>("MoveToAttackPos_vehicle") &&
    engine::TaskRegistry::Register<MoveToAttackRange>("MoveToAttackRange") &&
    engine::TaskRegistry::Register<MoveToTarget>("MoveToTarget") &&
    engine::TaskRegistry::Register<MoveToSAP>("MoveToSAP") &&
    engine::TaskRegistry::Register<MoveToLastAP1>("MoveToLastAP1") &&
    engine::TaskRegistry::Register<MoveToBunker>("MoveToBunker") &&
    engine::TaskRegistry::Register<MoveToBunker_Team>("MoveToBunker_Team") &&
    engine::TaskRegistry::Register<AttackMoveToPos>("AttackMoveToPos");

using engine::TaskStatus;
constexpr float kReplanEvery = 1;  // seconds
constexpr float kSameDestination = 1;  // metres
constexpr float kBehindAngle = 90;  // degrees

void Walk_MoveTasks(Wexlo::AIBehaviorAgent* agent, const engine::Vector3& to) {
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->MoveTo(to);
}
void Walk_MoveTasks(Wexlo::AIBehaviorAgent* agent, const engine::Vector3& to, float stoppingDistance) {
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->MoveTo(to, stoppingDistance);
}
void StopWalk_MoveTasks(Wexlo::AIBehaviorAgent* agent) {
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->StopMove();
}
// Arrived: the move ends at the reserved position.
TaskStatus EndMove(Wexlo::AIBehaviorAgent* agent) {
    if (!tasks::Arrived(agent)) return TaskStatus::Running;
    agent->OnMoveEnd(agent->CurMovBunker());
    return TaskStatus::Success;
}
}  // namespace

// --- MoveTo ---

void MoveTo::OnStart() {
    isMoving = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    AIAttackPosition* target = agent ? agent->CurMovBunker() : nullptr;
    // The target test also covers a missing agent, since target is null in that case; it has to
    // stay first because the other two tests use the agent.
    if (!target || !agent->OnMoveStart(target) || !tasks::IsAlive(agent)) return;
    wayPoint = target;
    isMoving = true;
    tasks::SetSpeed(agent, tasks::WalkSpeed(agent, true));
    tasks::Enter(agent, AI_STATE::Move);
    Walk_MoveTasks(agent, target->GetPosition());
}

TaskStatus MoveTo::OnUpdate() {
    if (!isMoving) return TaskStatus::Failure;
    return EndMove(_aiAgent.get());
}

// --- MoveToAttackPos ---

void MoveToAttackPos::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    SharedField(f, "attackPos", attackPos);
}

// Any earlier walk is stopped before the new position is looked at, so a unit whose start is
// refused stands still instead of finishing its old route.
void MoveToAttackPos::OnStart() {
    isMoving = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    StopWalk_MoveTasks(agent);
    engine::SceneObject* obj = attackPos.Get().get();
    pos = obj ? obj->GetComponent<AIAttackPosition>() : nullptr;
    // Both calls must accept the position, in this order: OnMoveStart is not reached if
    // OnWillOccupyBunker refuses. Either refusal leaves isMoving false and the task fails at its
    // next update.
    if (!agent || !pos || !agent->OnWillOccupyBunker(pos.get()) || !agent->OnMoveStart(pos.get())) return;
    targetWayPoint = pos.get();
    Walk_MoveTasks(agent, pos->GetPosition());
    isMoving = true;
    tasks::Enter(agent, AI_STATE::Move);
}

// Kept apart from OnUpdate so that a derived task can put its own checks in front and still finish
// the same way.
TaskStatus MoveToAttackPos::ArrivalTick() {
    if (!isMoving) return TaskStatus::Failure;
    return EndMove(_aiAgent.get());
}

TaskStatus MoveToAttackPos::OnUpdate() { return ArrivalTick(); }

void MoveToAttackPos::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    StopWalk_MoveTasks(agent);
    isMoving = false;
    tasks::Enter(agent, AI_STATE::Idle);
    if (ActionController* owner = agent->AcOwner(); owner && owner->IsInvincible()) owner->SetInvincible(false, 100);
    // The unit takes over the rotation of the position itself in one step, without turning towards
    // it gradually.
    if (pos) agent->cachedTr()->setRotation(pos->transform().rotation());
}

// --- MoveToAttackPos_vehicle ---

void MoveToAttackPos_vehicle::Serialize(engine::Fields& f) {
    MoveToAttackPos::Serialize(f);
    f.Field("_refreshAttackPointInterval", _refreshAttackPointInterval);
}

void MoveToAttackPos_vehicle::OnAwake() {
    MoveToAttackPos::OnAwake();
    BotMoveAgent* mover = tasks::Mover(_aiAgent.get());
    _navAgent = mover ? mover->NavAgent() : nullptr;
}

// Does not call the base start: this variant asks neither OnWillOccupyBunker nor OnMoveStart, and
// needs only an agent and a position to set off.
void MoveToAttackPos_vehicle::OnStart() {
    isMoving = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    StopWalk_MoveTasks(agent);
    engine::SceneObject* obj = attackPos.Get().get();
    pos = obj ? obj->GetComponent<AIAttackPosition>() : nullptr;
    if (!agent || !pos) return;
    isMoving = true;
    _startTime = tasks::Now();
    tasks::Enter(agent, AI_STATE::Move);
    Walk_MoveTasks(agent, pos->GetPosition());
}

// Re-aiming and the arrival test share one timer. With the default 0.5, a walk begun at 10 reports
// Running until 10.5, so an arrival at 10.1 is noticed only then.
TaskStatus MoveToAttackPos_vehicle::OnUpdate() {
    if (!isMoving) return TaskStatus::Failure;
    if (tasks::Now() - _startTime < _refreshAttackPointInterval) return TaskStatus::Running;
    _startTime = tasks::Now();
    // No new destination is given while the unit is crossing an off-mesh link. The timer has
    // already been restarted, so the next try comes a full interval later.
    if (_navAgent && _navAgent->isOnOffMeshLink()) return TaskStatus::Running;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // The position is read afresh because it may have moved since the last order; the arrival test
    // below comes after the new order.
    if (pos) Walk_MoveTasks(agent, pos->GetPosition());
    return EndMove(agent);
}

// Unlike the base version, it leaves the unit's rotation and invincibility alone, and it calls
// OnMoveEnd even when the walk was cut short.
void MoveToAttackPos_vehicle::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    StopWalk_MoveTasks(agent);
    isMoving = false;
    tasks::Enter(agent, AI_STATE::Idle);
    agent->OnMoveEnd(agent->CurMovBunker());
}

// --- MoveToAttackRange ---

void MoveToAttackRange::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("Distance", Distance);
}

void MoveToAttackRange::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    tasks::Enter(agent, AI_STATE::Move);
    BotMoveAgent* mover = tasks::Mover(agent);
    if (mover) mover->NavmeshStoppingDistance(Distance);
    Pawn* target = agent ? agent->Target() : nullptr;
    if (!target) {
        tasks::Refuse("MoveToAttackRange", agent, "no target");
        return;
    }
    // The target's position is read once, here. The update does not order another walk, so a
    // target that moves away is not followed.
    Walk_MoveTasks(agent, target->gameObject()->transform().position(), Distance);
}

// Losing the target fails the task even if the unit is already in range, because that test comes
// before arrival.
TaskStatus MoveToAttackRange::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent || !agent->Target()) return TaskStatus::Failure;
    return EndMove(agent);
}

// --- MoveToTarget ---

void MoveToTarget::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("distance", distance);
}

// Sets speed and animation before looking for a target, so both change even when the start is
// refused. A unit already within distance gets no walk order.
void MoveToTarget::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    _time = 0;
    tasks::SetSpeed(agent, tasks::WalkSpeed(agent, true));
    if (AniAgent* ani = agent ? agent->AniAgent() : nullptr)
        if (engine::Animator* animator = ani->animator.get()) animator->CrossFade("Base.Move.Default", 0);
    Pawn* target = agent ? agent->Target() : nullptr;
    if (!target) {
        tasks::Refuse("MoveToTarget", agent, "no target");
        return;
    }
    engine::Vector3 to = target->gameObject()->transform().position();
    if (engine::Distance(agent->cachedTr()->position(), to) > distance) Walk_MoveTasks(agent, to, distance);
}

// Death and a lost target are checked every tick, but distance and destination only once per
// kReplanEvery. A unit that starts in range therefore still reports Running for about a second
// before it succeeds.
TaskStatus MoveToTarget::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    _time += engine::Time::deltaTime();
    if (!tasks::IsAlive(agent)) {
        // The whole behaviour tree is stopped here, not just this task.
        agent->StopBT();
        return TaskStatus::Failure;
    }
    Pawn* target = agent->Target();
    if (!target) return TaskStatus::Failure;
    if (_time < kReplanEvery) return TaskStatus::Running;
    _time = 0;
    engine::Vector3 me = agent->cachedTr()->position();
    engine::Vector3 at = target->gameObject()->transform().position();
    BotMoveAgent* mover = tasks::Mover(agent);
    // The mover's MoveToTarget is used as the destination of the previous order. Without a mover
    // the unit's own position takes its place.
    engine::Vector3 last = mover ? mover->MoveToTarget : me;
    float d = engine::Distance(me, at);
    if (d < distance) return TaskStatus::Success;
    // This is how far the target has strayed from the last destination. If it stands 0.5 metres
    // from that point, under kSameDestination, the present walk is kept and no new path is
    // requested.
    float m = engine::Distance(at, last);
    float a = engine::Angle(at - me, me - last);
    if (m < kSameDestination || a < kBehindAngle || d <= distance) return TaskStatus::Running;
    Walk_MoveTasks(agent, at, distance);
    return TaskStatus::Running;
}

// --- MoveToSAP, MoveToLastAP1 ---

void MoveToSAP::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Comes before the walk order, so that the mover is told to continue before it gets a new
    // destination.
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->ContinueMove(0);
    tasks::Enter(agent, AI_STATE::Move);
    tasks::SetSpeed(agent, tasks::WalkSpeed(agent, true));
    if (agent) Walk_MoveTasks(agent, agent->specialAP);
}

// There is no failure result: the task runs until the unit arrives or something else ends it.
TaskStatus MoveToSAP::OnUpdate() {
    return tasks::Arrived(_aiAgent.get()) ? TaskStatus::Success : TaskStatus::Running;
}

void MoveToLastAP1::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    tasks::SetSpeed(agent, tasks::WalkSpeed(agent, true));
    tasks::Enter(agent, AI_STATE::Move);
    Walk_MoveTasks(agent, agent->GetLastAttackPoint());
}

// Death stops the tree and reports Running, where MoveToTarget reports Failure; arrival is not
// tested for a dead unit.
TaskStatus MoveToLastAP1::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    if (!tasks::IsAlive(agent)) {
        agent->StopBT();
        return TaskStatus::Running;
    }
    return tasks::Arrived(agent) ? TaskStatus::Success : TaskStatus::Running;
}

// --- AttackMoveToPos ---

void AttackMoveToPos::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("moveSpeed", moveSpeed);
    f.Field("lastMoveSpeed", lastMoveSpeed);
    f.Field("fireDuration", fireDuration);
    f.Field("fireInteval", fireInteval);
}

// Records the switch and its time even without a weapon, so the burst rhythm in OnUpdate keeps
// going either way. Each direction has its own timestamp, because burst and pause are measured
// separately.
void AttackMoveToPos::Fire(bool on) {
    HWeapon* weapon = _aiAgent ? _aiAgent->MasterWeapon() : nullptr;
    if (weapon) {
        if (on) weapon->StartFire();
        else weapon->StopFire(false);
    }
    isFire = on;
    if (on) lastFireTime = tasks::Now();
    else lastStopFireTime = tasks::Now();
}

void AttackMoveToPos::OnStart() {
    isMoving = isAttacking = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    AIAttackPosition* target = agent ? agent->CurMovBunker() : nullptr;
    if (!target || !agent->OnMoveStart(target)) return;
    // Remembered before firing lowers the pace, and put back when the target drops out of sight or
    // the task ends. It replaces the value loaded by Serialize.
    lastMoveSpeed = tasks::WalkSpeed(agent, false);
    curAttacking = agent->Target();
    dstPosition = target->GetPosition();
    Walk_MoveTasks(agent, dstPosition);
    isMoving = true;
    tasks::Enter(agent, AI_STATE::Move);
}

// Three cases follow from sight of the target: newly seen starts the attack, still seen alternates
// bursts and updates the aim, just lost returns to plain walking. The target is the one held at
// the start, not the agent's current one. Arrival is tested in all cases, so fighting does not
// delay the end of the move.
TaskStatus AttackMoveToPos::OnUpdate() {
    if (!isMoving) return TaskStatus::Failure;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    AniAgent* ani = agent->AniAgent();
    float h = 0, v = 0;
    Pawn* target = curAttacking.get();
    // IsTargetInVision also fills h and v, the angles passed to the animation below. The tests
    // before it short-circuit, so it is not called for a missing or dead target.
    bool seen = target && target->IsAlived() && agent->IsTargetInVision(target->gameObject(), h, v, false);
    if (seen && !isAttacking) {
        Fire(true);
        tasks::Enter(agent, AI_STATE::AttackMove);
        tasks::SetSpeed(agent, moveSpeed);
        isAttacking = true;
        if (ani) ani->needUpdateRotation = true;
        engine::Trace::Line("battle", tasks::UnitName(agent) + " fires on the move");
    } else if (seen) {
        // With both durations at 1, fire opened at 10 stops on the first tick after 11 and resumes
        // on the first tick after one more second. The pause counts only while the target stays in
        // view: a target seen again is fired at immediately.
        if (isFire && tasks::Now() - lastFireTime > fireDuration) Fire(false);
        else if (!isFire && tasks::Now() - lastStopFireTime > fireInteval) Fire(true);
        if (ani) {
            ani->AngleHorizontal = h;
            ani->AngleVertical = v;
        }
    } else if (isAttacking) {
        Fire(false);
        isAttacking = false;
        if (ani) ani->needUpdateRotation = false;
        tasks::SetSpeed(agent, lastMoveSpeed);
        tasks::Enter(agent, AI_STATE::Move);
    }
    return EndMove(agent);
}

// Has to undo the attack from any state, since the task can end in mid-burst: aim angles return to
// zero and are applied at once, then the walk, the speed and the fire are reset before the unit
// goes idle.
void AttackMoveToPos::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    isMoving = isAttacking = false;
    if (!agent) return;
    if (AniAgent* ani = agent->AniAgent()) {
        ani->AngleHorizontal = ani->AngleVertical = 0;
        ani->UpdateChestRotation();
    }
    StopWalk_MoveTasks(agent);
    tasks::SetSpeed(agent, lastMoveSpeed);
    Fire(false);
    tasks::Enter(agent, AI_STATE::Idle);
}
