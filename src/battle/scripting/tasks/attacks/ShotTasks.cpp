/*
 * Attacks the agent's target, by firing the master weapon or by dealing damage directly. The three
 * firing tasks raise a flag in OnStart that lets OnEnd stop the weapon when a run is cut short.
 * AttackUntilReload waits for the pose before it shoots; FocusAttack keeps shooting, follows
 * changes of target and borrows the weapon's hit percent until OnEnd. AttackOnceOX deals its
 * damage in OnStart without a weapon, and its update only waits.
 */
#include "battle/scripting/tasks/attacks/ShotTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/weapons/HWeapon.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ShotTasks = engine::TaskRegistry::Register<AttackOnce>("AttackOnce") &&
                                  engine::TaskRegistry::Register<AttackUntilReload>("AttackUntilReload") &&
                                  engine::TaskRegistry::Register<FocusAttack>("FocusAttack") &&
                                  engine::TaskRegistry::Register<AttackOnceOX>("AttackOnceOX");

using engine::TaskStatus;
constexpr float kShotTime = 0.5f;  // seconds
constexpr float kPoseWait = 0.5f;
constexpr float kFinishDamage = 10000;
}  // namespace

// --- AttackOnce ---

void AttackOnce::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    HWeapon* weapon = agent ? agent->MasterWeapon() : nullptr;
    // True only if the weapon reports that it began to fire, so OnEnd does not stop a weapon this
    // run never started.
    firing_ = weapon && weapon->StartFire();
    _startTime = tasks::Now();
}

TaskStatus AttackOnce::OnUpdate() {
    // The half second passes even when nothing was fired, so a unit without a weapon succeeds
    // after the same time.
    if (tasks::Now() - _startTime <= kShotTime) return TaskStatus::Running;
    if (HWeapon* weapon = _aiAgent ? _aiAgent->MasterWeapon() : nullptr) weapon->StopFire(false);
    // Lowered so that OnEnd does not stop the weapon a second time.
    firing_ = false;
    return TaskStatus::Success;
}

void AttackOnce::OnEnd() {
    if (!firing_) return;
    firing_ = false;
    if (HWeapon* weapon = _aiAgent ? _aiAgent->MasterWeapon() : nullptr) weapon->StopFire(false);
}

// --- AttackUntilReload ---

void AttackUntilReload::OnStart() {
    curStage = EAttackStage::None;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Leaves isFiring false, which makes the first update fail: no target means no attack.
    if (!agent || !agent->Target()) return;
    isFiring = true;
    tasks::Enter(agent, AI_STATE::Firing);
    curStage = EAttackStage::WaitAttackPose;
    stageTotalTime = 0;
}

TaskStatus AttackUntilReload::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!tasks::IsAlive(agent) || !isFiring || CheckEventCondition()) return TaskStatus::Failure;
    stageTotalTime += engine::Time::deltaTime();
    // Stands before the change of stage below, so the shot starts in one update and the result
    // comes in a later one.
    if (curStage == EAttackStage::Attacking)
        return agent->Target() && agent->Target()->IsAlived() ? TaskStatus::Success : TaskStatus::Failure;
    // Frame times are summed: with frames of 0.2 seconds the totals run 0.2, 0.4, 0.6, and the
    // third update opens fire.
    if (curStage == EAttackStage::WaitAttackPose && stageTotalTime > kPoseWait) {
        if (HWeapon* weapon = agent->MasterWeapon()) weapon->StartFire();
        curStage = EAttackStage::Attacking;
        stageTotalTime = 0;
    }
    return TaskStatus::Running;
}

void AttackUntilReload::OnEnd() {
    // isFiring is raised before the pose wait, so a run cut short while waiting also calls
    // StopFire.
    if (isFiring)
        if (HWeapon* weapon = _aiAgent ? _aiAgent->MasterWeapon() : nullptr) weapon->StopFire(false);
    isFiring = false;
}

// --- FocusAttack ---

void FocusAttack::OnStart() {
    target = nullptr;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Noted on every road, the one without a target too: the end puts it back either way.
    percentOf = agent ? agent->MasterWeapon() : nullptr;
    // Must be read before the 100 is set below, or OnEnd would put back 100. A weapon at 40 goes
    // to 100 for the run and returns to 40.
    if (HWeapon* weapon = percentOf.get()) percent = weapon->_hitPercent;
    if (!agent || !agent->Target()) return;
    isFiring = true;
    tasks::Enter(agent, AI_STATE::Firing);
    target = agent->Target()->gameObject();
    if (HWeapon* weapon = agent->MasterWeapon()) {
        weapon->SetBotHitPercent(100);
        // The target is given before fire begins, the same order OnUpdate keeps when it changes
        // target.
        weapon->SetTarget(target.get());
        weapon->StartFire();
    }
}

// Never succeeds: it runs until the unit dies, an event interrupts it or it is stopped from
// outside.
TaskStatus FocusAttack::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!tasks::IsAlive(agent) || !isFiring || CheckEventCondition()) return TaskStatus::Failure;
    HWeapon* weapon = agent->MasterWeapon();
    // A missing weapon is waited out rather than taken as a failure.
    if (!weapon) return TaskStatus::Running;
    // Reloads with one round left, not at zero, and starts firing again straight away.
    if (weapon->CurrAmmo() <= 1) {
        weapon->FastReload();
        weapon->StartFire();
    }
    Pawn* now = agent->Target();
    // Only a different pawn counts as a change. When the agent has no target at the moment, fire
    // stays on the last one.
    if (now && now->gameObject() != target.get()) {
        weapon->StopFire(false);
        weapon->SetTarget(now->gameObject());
        weapon->StartFire();
        target = now->gameObject();
    }
    return TaskStatus::Running;
}

void FocusAttack::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    tasks::Enter(agent, AI_STATE::Idle);
    HWeapon* weapon = agent->MasterWeapon();
    if (isFiring && weapon) weapon->StopFire(false);
    isFiring = false;
    // Back onto the weapon it was read from: a weapon taken up since keeps its own.
    if (HWeapon* noted = percentOf.get()) noted->SetBotHitPercent(percent);
    percentOf = nullptr;
    target = nullptr;
    // The agent ends without a target, so a later attack needs one chosen again;
    // AttackUntilReload, for one, fails without it.
    agent->SetTarget(nullptr);
}

// --- AttackOnceOX ---

void AttackOnceOX::OnStart() {
    _startTime = tasks::Now();
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true))
        animator->CrossFade("Base.Shot.Crouch", 0);
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    Pawn* target = agent ? agent->Target() : nullptr;
    // A missing agent also gives no target and leaves here, which is why the agent is used
    // unchecked below. The task still waits out its time.
    if (!target || !target->IsAlived()) return;
    if (Wexlo::AIAgent* victim = target->AIAgent()) {
        // The death state is asked for before the damage is dealt, so the request is already made
        // when OnHit runs.
        victim->StateMech().SetNextState(AI_STATE::HeadDead, false);
        victim->StateMech().LockState = false;
    }
    target->OnHit(agent->AcOwner(), kFinishDamage, engine::Vector3(0), engine::Vector3(0), Wexlo::BodyType::Chest,
                  nullptr, false);
}

TaskStatus AttackOnceOX::OnUpdate() {
    // Time is tested before life: a unit that dies once the half second is over still reports
    // success, an earlier death fails.
    if (tasks::Now() - _startTime > kShotTime) return TaskStatus::Success;
    return tasks::IsAlive(_aiAgent.get()) ? TaskStatus::Running : TaskStatus::Failure;
}
