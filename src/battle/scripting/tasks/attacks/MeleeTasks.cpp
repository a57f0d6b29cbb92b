/*
 * Starts close-combat attacks whose blow comes some time after the attack begins. The zombie and
 * ninja tasks enter Firing and leave the blow to the shared coroutine LandStrike, while their
 * updates, where they do any timing, watch the clock on their own; the blow and the task's result
 * are therefore not tied together. BaluAttack uses neither coroutine nor weapon: its update sets
 * off a push and a hit sound at their times.
 */
#include "battle/scripting/tasks/attacks/MeleeTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/weapons/HWeapon.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_MeleeTasks = engine::TaskRegistry::Register<AttackZombie>("AttackZombie") &&
                                   engine::TaskRegistry::Register<AttackNinjaMelee>("AttackNinjaMelee") &&
                                   engine::TaskRegistry::Register<AttackNinjiaBoss>("AttackNinjiaBoss") &&
                                   engine::TaskRegistry::Register<BaluAttack>("BaluAttack");

using engine::TaskStatus;
constexpr float kZombieWindUp = 1;  // seconds
constexpr float kNinjaWindUp = 0.8f;
constexpr float kPush = 200;

// Waits out the wind-up on the tree's object, then strikes unless the unit died meanwhile.
engine::Routine LandStrike(engine::Ref<Wexlo::AIBehaviorAgent> agent, float windUp) {
    // The agent is a by-value parameter, so the coroutine keeps its own reference through the
    // wait. Life and weapon are read only afterwards: a weapon taken up during the wind-up is the
    // one that strikes.
    co_await engine::WaitSeconds(windUp);
    if (!tasks::IsAlive(agent.get())) co_return;
    if (HWeapon* weapon = agent->MasterWeapon()) weapon->StartAttack();
}
}  // namespace

// --- AttackZombie ---

void AttackZombie::OnStart() { StartCoroutine(Strike()); }

// Not a coroutine itself, as it has no co_await: the body runs at once inside OnStart and hands
// back LandStrike's routine. That is why lastAttackTime is set before the first update.
engine::Routine AttackZombie::Strike() {
    lastAttackTime = tasks::Now();
    engine::Ref<Wexlo::AIBehaviorAgent> agent = _aiAgent;
    tasks::Enter(agent.get(), AI_STATE::Firing, true);
    Pawn* target = agent ? agent->Target() : nullptr;
    // A target implies an agent, so the agent needs no further test inside this block.
    if (target && target->gameObject()->GetComponent<AIPlayer>()) {
        // Decided by the object's name, case included: "Zombie_02" counts, "zombie_02" does not
        // and shows the plain attack banner.
        bool zombie = agent->AcOwner() && agent->AcOwner()->gameObject()->name().find("Zombie") != std::string::npos;
        tasks::ShowBanner(zombie ? Wexlo::AIState::ZombieAttack : Wexlo::AIState::Attack);
    }
    return LandStrike(agent, kZombieWindUp);
}

TaskStatus AttackZombie::OnUpdate() {
    if (!tasks::IsAlive(_aiAgent.get())) return TaskStatus::Failure;
    // With the default interval, a strike begun at 10 lands at about 11 and the task succeeds just
    // after 14.
    return tasks::Now() - lastAttackTime > AttackInterval ? TaskStatus::Success : TaskStatus::Running;
}

// --- AttackNinjaMelee ---

void AttackNinjaMelee::OnStart() {
    tasks::Enter(_aiAgent.get(), AI_STATE::Firing, true);
    // One blow per run. The update always returns Running, so the task is ended from outside.
    StartCoroutine(LandStrike(_aiAgent, kNinjaWindUp));
}

// --- AttackNinjiaBoss ---

void AttackNinjiaBoss::BeginStrike() {
    tasks::Enter(_aiAgent.get(), AI_STATE::Firing, true);
    lastAttackTime = tasks::Now();
    // Each strike has a coroutine of its own. By default one begun at 10 lands at about 10.8,
    // before the next begins after 11.5; an interval shorter than the wind-up would make strikes
    // overlap.
    StartCoroutine(LandStrike(_aiAgent, kNinjaWindUp));
}

void AttackNinjiaBoss::OnStart() { BeginStrike(); }

// Has no success: it repeats until the unit dies or the task is stopped from outside.
TaskStatus AttackNinjiaBoss::OnUpdate() {
    if (!tasks::IsAlive(_aiAgent.get())) return TaskStatus::Failure;
    if (tasks::Now() - lastAttackTime > AttackInterval) BeginStrike();
    return TaskStatus::Running;
}

// --- BaluAttack ---

void BaluAttack::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    // Stored by number, so renumbering the enumeration would change the side in saved trees.
    tasks::EnumField(f, "attackDirect", attackDirect);
    f.Field("_duration", _duration);
    f.Field("_prapreTime", _prapreTime);
    f.Field("_letLansDeadDelay", _letLansDeadDelay);
}

void BaluAttack::OnStart() {
    // Set before the agent is tested, because OnUpdate measures from it even without an agent.
    _startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    if (BotSndEffect* snd = agent->botSndEffect.get()) snd->PlayAttack(1);
    if (AniAgent* ani = agent->AniAgent())
        ani->CrossFade(attackDirect == AttackDirect::Right ? "Base.Attack.right" : "Base.Attack.left", 0.1f);
}

TaskStatus BaluAttack::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    float elapsed = tasks::Now() - _startTime;
    if (!deadLans && elapsed >= _letLansDeadDelay) {
        // Set whether or not there is something to push, so the scene is searched at most once per
        // node.
        deadLans = true;
        engine::SceneObject* light = attackDirect == AttackDirect::Right ? engine::SceneObject::Find("scene/Fly_Light") : nullptr;
        if (auto* body = light ? light->GetComponent<engine::Rigidbody>() : nullptr) {
            body->useGravity = true;
            // A kinematic body does not respond to forces, so it is released before the push.
            body->isKinematic = false;
            // Normalised so that kPush alone sets the strength; without an agent the task's own
            // object gives the direction.
            engine::Vector3 fwd = engine::Normalize(agent ? agent->cachedTr()->forward() : transform().forward());
            body->AddForceAtPosition(fwd * kPush, light->transform().position(), engine::ForceMode::Impulse);
        }
    }
    // A _duration shorter than this time or the push's ends the run before they happen, and the
    // unset flag leaves them to a later run.
    if (!_hurted && elapsed > _prapreTime) {
        _hurted = true;
        if (BotSndEffect* snd = agent ? agent->botSndEffect.get() : nullptr) snd->PlayHit();
    }
    return elapsed <= _duration ? TaskStatus::Running : TaskStatus::Success;
}
