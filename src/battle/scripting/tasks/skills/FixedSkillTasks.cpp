/*
 * Runs the fixed attacks and the cure as timed tree tasks. OnStart checks the conditions, casts
 * through the agent and notes the start time; OnUpdate then measures the clock against a stored
 * duration, which for the attacks comes from the cast. Since OnStart returns no status, the
 * rocket, grenade and car tasks keep a flag that makes OnUpdate fail when the start was refused.
 * The tasks differ in when they look at interrupting events: the grenade and cure during the wait,
 * the rocket after it, the car and stomp not at all.
 */
#include "battle/scripting/tasks/skills/FixedSkillTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/scripting/tasks/skills/SkillTasks.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
// The strings are the names the task registry knows these classes by, so they have to match the
// names used in the trees. The chain runs during static initialization and stops at the first
// registration that yields false.
const bool registered_FixedSkillTasks =
    engine::TaskRegistry::Register<LaunchRocket>("LaunchRocket") &&
    engine::TaskRegistry::Register<ThrowGrenade>("ThrowGrenade") &&
    engine::TaskRegistry::Register<ThrowCar>("ThrowCar") && engine::TaskRegistry::Register<Stomp>("Stomp") &&
    engine::TaskRegistry::Register<Cure>("Cure") &&
    engine::TaskRegistry::Register<OrderSwitchSkillWeapon>("OrderSwitchSkillWeapon");

using engine::TaskStatus;

// Null for no pawn, for a pawn without an agent and for an agent that is not a player, so callers
// need only one test.
AIPlayer* PlayerOf(Pawn* pawn) { return pawn ? dynamic_cast<AIPlayer*>(pawn->AIAgent()) : nullptr; }

PVEWeaponManager* Holder_FixedSkillTasks(const Wexlo::AIBehaviorAgent* agent) {
    return agent ? agent->_weaponManager.get() : nullptr;
}

// The target agent's object; none without a target or an agent.
engine::SceneObject* TargetAgentObject(const Wexlo::AIBehaviorAgent* agent) {
    Pawn* target = agent ? agent->Target() : nullptr;
    Wexlo::AIAgent* other = target ? target->AIAgent() : nullptr;
    return other ? other->gameObject() : nullptr;
}
}  // namespace

// --- LaunchRocket ---

void LaunchRocket::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("_duration", _duration);
    f.Field("_preDuration", _preDuration);
}

// The flag is cleared first and set last, so each early return leaves a run that fails on its next
// update.
void LaunchRocket::OnStart() {
    _isLaunchRocket = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    _target = agent ? agent->Target() : nullptr;
    _player = PlayerOf(_target.get());
    AIPlayer* player = _player.get();
    // A non-null player was reached through the agent's target, which proves the agent non-null
    // for the calls after it. A player in the middle of changing bunkers is not fired at, and the
    // shooter needs an attack bunker of its own.
    if (!player || player->IsInSwitchBunker() || !agent->CanLaunchRocket() || !agent->CurAtkBunker()) return;
    PVEWeaponManager* holder = Holder_FixedSkillTasks(agent);
    if (!holder) return;
    // Has to precede the cast, so that the preparation time is in place when the cast works out
    // its duration.
    holder->ResetSkillParam(SkillType::RPG, _preDuration);
    _duration = agent->UseSkillByType(SkillType::RPG, PlayerCoverObject());
    _startTime = tasks::Now();
    _isLaunchRocket = true;
}

TaskStatus LaunchRocket::OnUpdate() {
    if (!_isLaunchRocket) return TaskStatus::Failure;
    if (tasks::Now() - _startTime < _duration) return TaskStatus::Running;
    // Events are read only once the cast time is over: they do not cut the launch short, but they
    // turn its result into a failure.
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Success;
}

// --- ThrowGrenade ---

void ThrowGrenade::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("_duration", _duration);
}

void ThrowGrenade::OnStart() {
    _isThrowingGrenade = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    _target = agent ? agent->Target() : nullptr;
    if (!_target) return;
    _aiPlayer = PlayerOf(_target.get());
    if (AIPlayer* player = _aiPlayer.get()) {
        // These conditions bind only for a player target; with another target the task skips them
        // and just waits.
        if (player->IsInSwitchBunker() || !agent->CanThrowGenade() || !agent->CurAtkBunker()) return;
        _duration = agent->UseSkillByType(SkillType::Grenade, PlayerCoverObject());
    }
    // Any other target gets nothing thrown; the default duration stands.
    _isThrowingGrenade = true;
    _startTime = tasks::Now();
}

TaskStatus ThrowGrenade::OnUpdate() {
    if (!_isThrowingGrenade) return TaskStatus::Failure;
    // Time is tested before events, so an event arriving in the same update in which the throw
    // ends still gives success.
    if (tasks::Now() - _startTime >= _duration) return TaskStatus::Success;
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
}

// --- ThrowCar ---

void ThrowCar::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("_duration", _duration);
}

void ThrowCar::OnStart() {
    _isThrowingCar = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    _target = agent ? agent->Target() : nullptr;
    engine::SceneObject* at = TargetAgentObject(agent);
    // An object is found only through a non-null agent, so the agent needs no test of its own
    // here.
    if (!at || !agent->CanThrowCar()) return;
    _duration = agent->UseSkillByType(SkillType::BaluThrow, at);
    _isThrowingCar = true;
    _startTime = tasks::Now();
}

TaskStatus ThrowCar::OnUpdate() {
    if (!_isThrowingCar) return TaskStatus::Failure;
    return tasks::Now() - _startTime >= _duration ? TaskStatus::Success : TaskStatus::Running;
}

// --- Stomp ---

void Stomp::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("_duration", _duration);
}

void Stomp::OnStart() {
    startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Without a target object nothing is cast, yet the task still waits out the duration it holds
    // and succeeds.
    if (engine::SceneObject* at = TargetAgentObject(agent)) _duration = agent->UseSkillByType(SkillType::BaluStomp, at);
}

TaskStatus Stomp::OnUpdate() {
    return tasks::Now() - startTime < _duration ? TaskStatus::Running : TaskStatus::Success;
}

// --- Cure ---

void Cure::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void Cure::OnStart() {
    startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    tasks::Enter(agent, AI_STATE::Hiding);
    // The kit takes no target object, and the length the cast returns is ignored: the wait is the
    // node's own duration.
    if (agent) agent->UseSkillByType(SkillType::Cure, nullptr);
}

TaskStatus Cure::OnUpdate() {
    if (tasks::Now() - startTime >= duration) return TaskStatus::Success;
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
}

// --- OrderSwitchSkillWeapon ---

void OrderSwitchSkillWeapon::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void OrderSwitchSkillWeapon::OnStart() { _startTime = tasks::Now(); }
