/*
 * Turns a unit by a limited number of degrees per tick until the angle left falls below an
 * epsilon. The tasks share the Turning helpers: Toward gives the wanted rotation, Remaining
 * measures what is left, and Step applies one part of the turn. RotateToTarget and RotateAnimation
 * fix the wanted rotation at the start, whereas LookAtTarget and RandomRotateToPlayer read it
 * again on each turning tick.
 */
#include "battle/scripting/tasks/posture/FacingTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_FacingTasks =
    engine::TaskRegistry::Register<Wexlo::RotateToTarget>("Wexlo.RotateToTarget") &&
    engine::TaskRegistry::Register<RotateAnimation>("RotateAnimation") &&
    engine::TaskRegistry::Register<LookAtTarget>("LookAtTarget") &&
    engine::TaskRegistry::Register<RandomRotateToPlayer>("RandomRotateToPlayer");

using engine::TaskStatus;

void FacingFields(engine::Fields& f, float& epsilon, float& delta) {
    f.Field("rotationEpsilon", epsilon);
    f.Field("maxLookAtRotationDelta", delta);
}

// Lets a task without an agent, or whose agent has no cached transform, turn its own object
// instead. The result is never null, so callers use it unchecked.
engine::Transform* UnitTransform(const Wexlo::AIBehaviorAgent* agent, engine::Transform& fallback) {
    engine::Transform* t = agent ? agent->cachedTr() : nullptr;
    return t ? t : &fallback;
}
}  // namespace

// The height difference is dropped, so the unit turns about the vertical axis and does not tilt
// towards a higher or lower target. Two points directly above each other leave no direction to
// look in, and a fixed rotation is returned.
engine::Quaternion Turning::Toward(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 d = to - from;
    d.y = 0;
    return engine::SqrMagnitude(d) > 0 ? engine::LookRotation(d) : engine::Quaternion(1, 0, 0, 0);
}

float Turning::Remaining(const engine::Quaternion& now, const engine::Quaternion& wanted) {
    return engine::QuatEquals(now, wanted) ? 0 : engine::Angle(now, wanted);
}

// The limit is per call and not scaled by frame time, so the turning speed follows the tick rate.
// With 25 degrees left and a limit of 10, three calls leave 15, 5 and 0.
void Turning::Step(engine::Transform& t, const engine::Quaternion& wanted, float maxDegrees) {
    t.setRotation(engine::RotateTowards(t.rotation(), wanted, maxDegrees));
}

// --- RotateToTarget ---

namespace Wexlo {

void RotateToTarget::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    FacingFields(f, rotationEpsilon, maxLookAtRotationDelta);
    f.Field("forceLocalPlayer", forceLocalPlayer);
}

// The direction is worked out once, so a target that moves during the turn is not tracked. Without
// a target isRotating stays false and the update fails.
void RotateToTarget::OnStart() {
    isRotating = false;
    AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    if (Pawn* target = agent->Target()) {
        rotation = Turning::Toward(UnitTransform(agent, transform())->position(), target->gameObject()->transform().position());
        isRotating = true;
    }
    if (agent->IsExecutioner()) agent->TriggerResetAni = false;
}

TaskStatus RotateToTarget::OnUpdate() {
    if (!isRotating) return TaskStatus::Failure;
    engine::Transform* me = UnitTransform(_aiAgent.get(), transform());
    // Tested before the step, so a unit already facing the right way succeeds without moving. The
    // comparison is strict: the epsilon must be above zero, because even a finished turn leaves 0.
    if (Turning::Remaining(me->rotation(), rotation) < rotationEpsilon) return TaskStatus::Success;
    Turning::Step(*me, rotation, maxLookAtRotationDelta);
    return TaskStatus::Running;
}

}  // namespace Wexlo

// --- RotateAnimation ---

void RotateAnimation::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    FacingFields(f, rotationEpsilon, maxLookAtRotationDelta);
}

void RotateAnimation::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    AIAttackPosition* pos = agent ? agent->CurMovBunker() : nullptr;
    wayPoint = pos;
    // Set from this start's position alone, so a refused start cannot carry on with a rotation
    // from an earlier run.
    isRotating = pos != nullptr;
    if (!pos) {
        tasks::Refuse("RotateAnimation", agent, "no move position");
        return;
    }
    rotation = Turning::Toward(UnitTransform(agent, transform())->position(), pos->GetPosition());
    tasks::Enter(agent, AI_STATE::RotatAniamtion);
}

TaskStatus RotateAnimation::OnUpdate() {
    if (!isRotating) return TaskStatus::Failure;
    engine::Transform* me = UnitTransform(_aiAgent.get(), transform());
    if (Turning::Remaining(me->rotation(), rotation) < rotationEpsilon) return TaskStatus::Success;
    Turning::Step(*me, rotation, maxLookAtRotationDelta);
    return TaskStatus::Running;
}

// --- LookAtTarget ---

void LookAtTarget::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("TargetType", TargetType);
    f.Field("isLookAtTarget", isLookAtTarget);
    FacingFields(f, rotationEpsilon, maxLookAtRotationDelta);
}

void LookAtTarget::OnStart() {
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    // The unit's row decides, overriding the value loaded by Serialize; without a row the task
    // does not turn the unit.
    isLookAtTarget = config && config->fAlwaysLookTarget == 1;
}

// Success here means there is no reason to keep looking: no agent, a raised WarningTriger, or the
// option switched off. Otherwise the task stays Running, even when the unit already faces its
// target.
TaskStatus LookAtTarget::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent || agent->WarningTriger || !isLookAtTarget) return TaskStatus::Success;
    // The first living pawn of type Politicians is taken and kept, so the list is searched only
    // while Target is empty. The tick that searches does not turn; turning begins on the next one.
    if (!Target) {
        for (const engine::Ref<Pawn>& p : Pawn::AlivedPawns())
            if (p && p->Type() == SPawnType::Politicians) {
                Target = p.get();
                break;
            }
        return TaskStatus::Running;
    }
    engine::Transform* me = UnitTransform(agent, transform());
    rotation = Turning::Toward(me->position(), Target->gameObject()->transform().position());
    // Within the epsilon the unit is left still, which avoids tiny corrections while the target
    // barely moves.
    if (Turning::Remaining(me->rotation(), rotation) > rotationEpsilon) Turning::Step(*me, rotation, maxLookAtRotationDelta);
    return TaskStatus::Running;
}

// --- RandomRotateToPlayer ---

void RandomRotateToPlayer::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("step", step);
    f.Field("rotationEpsilon", rotationEpsilon);
}

void RandomRotateToPlayer::OnStart() {
    // With nobody to choose from, the task is marked complete and its first update succeeds.
    if (_playerTransformList.empty()) {
        _isCompleted = true;
        return;
    }
    _toTarget = _playerTransformList[engine::Random::Range(0, static_cast<int>(_playerTransformList.size()))];
    _isCompleted = false;
}

TaskStatus RandomRotateToPlayer::OnUpdate() {
    if (_isCompleted || !_toTarget) return TaskStatus::Success;
    engine::Transform* me = UnitTransform(_aiAgent.get(), transform());
    // The unit copies the rotation of the chosen transform; it does not turn to face that
    // transform's position.
    Turning::Step(*me, _toTarget->rotation(), step);
    // Measured after the step, so the tick that completes the turn still reports Running and
    // Success follows on the next one.
    if (Turning::Remaining(me->rotation(), _toTarget->rotation()) < rotationEpsilon) _isCompleted = true;
    return TaskStatus::Running;
}
