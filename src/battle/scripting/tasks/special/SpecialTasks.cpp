/*
 * Holds mostly short, self-contained unit actions: diving, roaring, a boss's breaking phase, dying
 * on purpose, weapon handling and bomb fixing. The timed ones note the clock in OnStart and
 * compare it in OnUpdate, and some roll a chance first and fail if it is missed. Effects reach
 * beyond the agent through the level's events, the camera and the boss panel; the level and camera
 * are singletons tested for null before use.
 */
#include "battle/scripting/tasks/special/SpecialTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/interface/panels/BossBattleInforUIAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SpecialTasks = engine::TaskRegistry::Register<Dive>("Dive") &&
                                     engine::TaskRegistry::Register<Wexlo::Roar>("Wexlo.Roar") &&
                                     engine::TaskRegistry::Register<Breaking>("Breaking") &&
                                     engine::TaskRegistry::Register<KillSelf>("KillSelf") &&
                                     engine::TaskRegistry::Register<Suicide>("Suicide") &&
                                     engine::TaskRegistry::Register<Success>("Success") &&
                                     engine::TaskRegistry::Register<SwitchWeapon>("SwitchWeapon") &&
                                     engine::TaskRegistry::Register<WeaponReload>("WeaponReload") &&
                                     engine::TaskRegistry::Register<FixBomb>("FixBomb") &&
                                     engine::TaskRegistry::Register<AvoidGrenade>("AvoidGrenade");

using engine::TaskStatus;
constexpr float kInvincible_SpecialTasks = 3;  // seconds from a dive's start
constexpr float kShakeAfter = 1;     // seconds into the roar
constexpr float kRoarTime = 1.5f;

bool Elapsed_SpecialTasks(float since, float seconds) {
    return tasks::Now() - since >= seconds;
}
}  // namespace

// --- Dive ---

void Dive::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duration", duration);
    f.Field("triggerRate", triggerRate);
    f.Field("eventID", eventID);
    f.Field("fireEventCdTime", fireEventCdTime);
}

void Dive::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // triggerRate is a fraction from 0 to 1: at 0.3 a roll of 0.5 gives up and a roll of 0.2
    // dives. A missed roll makes OnUpdate fail and leaves the event cooldown untouched.
    if (engine::Random::Range(0.0f, 1.0f) > triggerRate) {
        canTrigger = false;
        return;
    }
    canTrigger = true;
    startTime = tasks::Now();
    // The cooldown limits only the level event, not the dive. With a cooldown of 10 s and an event
    // fired at 20 s, a dive at 25 s fires none and one at 30 s fires again. The flag lets the
    // first event through however early it comes, and both values outlive a run because OnStart
    // does not reset them.
    if (eventID > 0 && (!fired_ || tasks::Now() - lastFireTime >= fireEventCdTime)) {
        fired_ = true;
        lastFireTime = tasks::Now();
        if (TaskLevel* level = TaskLevel::Instance()) level->FireEvent(eventID);
        engine::Trace::Line("battle", tasks::UnitName(agent) + " dives: level event " + std::to_string(eventID));
    }
    // The protection has a fixed length, independent of the node's duration.
    if (agent && agent->AcOwner()) agent->AcOwner()->SetInvincible(true, kInvincible_SpecialTasks);
    tasks::Enter(agent, AI_STATE::Dive);
}

TaskStatus Dive::OnUpdate() {
    if (!canTrigger) return TaskStatus::Failure;
    return Elapsed_SpecialTasks(startTime, duration) ? TaskStatus::Success : TaskStatus::Running;
}

// --- Roar ---

namespace Wexlo {

void Roar::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("roarPercent", roarPercent);
}

void Roar::OnStart() {
    _isRoaring = shaked = false;
    _roarStageTime = tasks::Now();
    // Despite its name roarPercent is compared as a fraction: 0.25 roars about one time in four,
    // and 0 never does, because the comparison is strict.
    if (engine::Random::Range(0.0f, 1.0f) < roarPercent) {
        tasks::Enter(_aiAgent.get(), AI_STATE::Roar);
        _isRoaring = true;
    }
}

TaskStatus Roar::OnUpdate() {
    if (!_isRoaring) return TaskStatus::Failure;
    roarElapse = tasks::Now() - _roarStageTime;
    // The flag keeps the shake to one per roar, as the time condition stays true on the following
    // updates.
    if (!shaked && roarElapse > kShakeAfter) {
        shaked = true;
        if (PVECameraController* camera = PVECameraController::Instance()) camera->ShakeCamera(30, 0.02f, 13, 0.9f);
    }
    if (roarElapse < kRoarTime) return TaskStatus::Running;
    // The roar is not cut short. Only after its 1.5 s do an event or the unit's death turn the
    // result into a failure.
    return !CheckEventCondition() && tasks::IsAlive(_aiAgent.get()) ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Wexlo

// --- Breaking ---

void Breaking::OnStart() {
    bState = BreakState::Enter;
    startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const ActionController* owner = agent ? agent->AcOwner() : nullptr;
    // The configured length replaces the node's, and it must be set before the panel is told, so
    // that the break time shown and the wait agree.
    if (owner && owner->ConfigData()) duration = owner->ConfigData()->strick.sDuration;
    // The cast filters out owners whose panel is missing or of another kind; they break without
    // any display.
    if (auto* panel = owner ? dynamic_cast<BossBattleInforUIAgent*>(owner->SelfUIAgent()) : nullptr)
        panel->SetBreakTime(true, duration);
    tasks::Enter(agent, AI_STATE::EnterBreaking);
}

TaskStatus Breaking::OnUpdate() {
    if (!Elapsed_SpecialTasks(startTime, duration)) return TaskStatus::Running;
    // Guards the exit so that ExitBreaking is called once per run; OnStart sets the state back to
    // Enter.
    if (bState != BreakState::Exit) {
        bState = BreakState::Exit;
        if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->ExitBreaking();
    }
    return TaskStatus::Success;
}

// --- KillSelf, Suicide ---

void KillSelf::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("attackAni", attackAni);
    f.Field("duration", duration);
}

void KillSelf::OnStart() {
    // Without the attack animation no time is noted, and the first update goes straight to the
    // killing.
    if (!attackAni) return;
    tasks::Enter(_aiAgent.get(), AI_STATE::Firing);
    _attackStageTime = tasks::Now();
}

TaskStatus KillSelf::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    // duration matters only when attackAni is set.
    if (attackAni && !Elapsed_SpecialTasks(_attackStageTime, duration)) return TaskStatus::Running;
    // The dead do not die twice.
    if (agent->StateMech().CurrentState() != AI_STATE::FloatDeath && tasks::IsAlive(agent)) agent->AcOwner()->killSelf();
    return TaskStatus::Success;
}

void Suicide::OnStart() {
    // Calls the agent's death handler directly, where KillSelf goes through the owning controller
    // and first checks that the unit is alive.
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->OnDie(true);
}

// --- SwitchWeapon ---

void SwitchWeapon::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
    f.Field("isfind", isfind);
}

void SwitchWeapon::OnStart() {
    isfind = false;
    _startTime = tasks::Now();
}

TaskStatus SwitchWeapon::OnUpdate() {
    // Events count only while the time runs; after that isfind alone decides the result.
    if (!Elapsed_SpecialTasks(_startTime, duration))
        return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
    return isfind ? TaskStatus::Success : TaskStatus::Failure;
}

// --- WeaponReload ---

void WeaponReload::OnStart() {
    _isReloading = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Reload returns the seconds to wait. Zero or less, or no agent, means there is nothing to
    // wait for, and OnUpdate reports success.
    _duration = agent ? agent->Reload() : 0;
    if (_duration > 0) {
        _startTime = tasks::Now();
        _isReloading = true;
    }
}

TaskStatus WeaponReload::OnUpdate() {
    if (!_isReloading) return TaskStatus::Success;
    // An event during the reload fails the task, but nothing here cancels the reload already
    // begun.
    if (!Elapsed_SpecialTasks(_startTime, _duration))
        return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
    return TaskStatus::Success;
}

// --- FixBomb, AvoidGrenade ---

void FixBomb::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    SharedField(f, "duration", duration);
}

void FixBomb::OnStart() {
    startTime = tasks::Now();
    tasks::Enter(_aiAgent.get(), AI_STATE::FixBomb);
}

TaskStatus FixBomb::OnUpdate() {
    // The shared duration is read on each update, so a tree that changes it during the run moves
    // the end.
    return Elapsed_SpecialTasks(startTime, duration.Get()) ? TaskStatus::Success : TaskStatus::Running;
}

void AvoidGrenade::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}
