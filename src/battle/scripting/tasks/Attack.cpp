/*
 * Runs a unit's gun attack as two nested state machines, each with its own clock. OnStart loads
 * the timings and sets _isFiring only when the agent has a target; OnUpdate then takes _atkStage
 * through the wait, the target check and, where needed, the pose change to the attacking stage.
 * There BurstStep switches the weapon on and off through startAttack and stopAttack.
 * _attackStageTime times the outer stages and _stageStartTime the bursts, so a new burst never
 * prolongs the attack. OnEnd stops the weapon and clears _isFiring. The two variants override
 * virtual steps and share this loop.
 */
#include "battle/scripting/tasks/Attack.h"

#include <algorithm>
#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/interface/AIState.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
// Evaluated during static initialisation. Because of the && chain, a Register call that yields
// false leaves the tasks after it unregistered.
const bool registered_Attack = engine::TaskRegistry::Register<Attack>("Attack") &&
                               engine::TaskRegistry::Register<Attack_Assault>("Attack_Assault") &&
                               engine::TaskRegistry::Register<Attack_Lansquent>("Attack_Lansquent");

using engine::TaskStatus;
using Stage_Attack = Attack::HAttackStage;
using Phase_Attack = Attack::BrisvelStageType;

constexpr float kWaitPose = 0.5f;      // seconds before the target is checked
constexpr float kAssaultPose = 0.1f;   // seconds the assault's pose change takes
constexpr float kLansquentPose = 0.3f;
constexpr float kMinShootingTime = 3;  // seconds
constexpr int kBurstEnergy = 100000;

float Now_Attack() {
    return engine::Time::time();
}

void ShowBanner_Attack(Wexlo::AIState state) {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(state));
}

// The banner for shooting at this target: friendly forces and the player are announced, anyone
// else is not.
void ShowTargetBanner(const Pawn* target) {
    if (target->Type() == SPawnType::FriendlyForces || target->Type() == SPawnType::Car_FriendlyForces) {
        // The match is case-sensitive and accepts the word anywhere in the object's name.
        bool police = target->gameObject()->name().find("Police") != std::string::npos;
        ShowBanner_Attack(police ? Wexlo::AIState::PoliceUnderFire : Wexlo::AIState::FriendUnderFire);
    } else if (target == Wexlo::ActorManager::Instance().LocalPlayer()) {
        ShowBanner_Attack(Wexlo::AIState::Attack);
    }
}
}  // namespace

void Attack::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
    f.Field("forceUseDuration", forceUseDuration);
}

// Null when the agent, its weapon manager or the weapon itself is absent, so callers test the
// result each time.
HWeapon* Attack::MasterWeapon() const {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    return weapons ? weapons->MasterWeapon() : nullptr;
}

float Attack::StageElapsed() const {
    return Now_Attack() - _attackStageTime;
}

// StageElapsed measures from the time stored here, so a stage that waits has to be entered through
// this method. Asking for the current stage again does not prolong its wait.
void Attack::SwitchNextStage(HAttackStage stage) {
    if (stage == _atkStage) return;
    _atkStage = stage;
    _attackStageTime = Now_Attack();
}

void Attack::OnAnimStart() {
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->StateMech().SetNextState(AI_STATE::Firing, false);
}

float Attack::StopFireIntervalOf(const Wexlo::BotAIConfig& /*config*/) const {
    // A whole number drawn from [0, 1): the next burst follows at once, the difficulty as shipped.
    return static_cast<float>(engine::Random::Range(0, 1));
}

// Leaving early, for want of an agent or a target, keeps _isFiring false, and the next OnUpdate
// then returns Failure.
void Attack::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    _isFiring = false;
    _atkStage = HAttackStage::None;
    _fireStage = BrisvelStageType::None;
    if (!agent) return;
    OnBegin();
    if (const Wexlo::BotAIConfig* config = agent->_botAIConfig) {
        // A configured time of 2 becomes 3 seconds, while 8 stays 8. The asset's own duration is
        // overwritten unless forceUseDuration is set.
        if (!forceUseDuration) duration = std::max(config->fShootingTime, kMinShootingTime);
        _fireInterval = config->fFireInterval;
        _stopFireInterval = StopFireIntervalOf(*config);
    }
    // Holds with or without a configuration: a burst of 0.2 seconds becomes 1. The pause has no
    // such floor, and without a configuration it keeps the value it had, at first 30 for the
    // standard soldier and 1 for the variants.
    _fireInterval = std::max(_fireInterval, 1.0f);
    Pawn* target = agent->Target();
    if (!target) return;
    _isFiring = true;
    OnAnimStart();
    _stageStartTime = _attackStageTime = Now_Attack();
    if (ShowsBanner()) ShowTargetBanner(target);
}

void Attack::OnBegin() {
    // A unit stands still while it shoots.
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get())
        if (BotMoveAgent* mover = agent->_botMoveAgent.get()) mover->SetMoveSpeed(0);
}

// An agent that needs no check goes straight to shooting and skips the pose stage. The assault
// inherits this step, so its own pose change is skipped in that case too.
TaskStatus Attack::CheckAttackValidStep() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (agent->NeedCheckAttackable()) {
        if (!agent->Target()) return TaskStatus::Failure;
        SwitchNextStage(HAttackStage::ChangeStandAttackPose);
    } else {
        SwitchNextStage(HAttackStage::Attacking);
    }
    return TaskStatus::Running;
}

// Only the two hoplite kinds are put into the standing pose; every other kind passes through in
// one update.
TaskStatus Attack::ChangeStandAttackPoseStep() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    SPawnType kind = agent->AcOwner()->Type();
    if (kind == SPawnType::Hoplite || kind == SPawnType::HopliteOnlyBeHitByBomb)
        agent->ChooseShootingPose(EHiddenPoseType::Stand_Shoot, true, true);
    SwitchNextStage(HAttackStage::Attacking);
    return TaskStatus::Running;
}

// Makes at most one stage change per update. The agent and its owner are tested here first, which
// is why the step methods use them without a null test.
TaskStatus Attack::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    ActionController* owner = agent ? agent->AcOwner() : nullptr;
    if (!owner || !owner->IsAlived() || !_isFiring) return TaskStatus::Failure;
    switch (_atkStage) {
        case HAttackStage::None:
            SwitchNextStage(HAttackStage::WaitAttackPose);
            return TaskStatus::Running;
        case HAttackStage::WaitAttackPose:
            if (NeedsLocalPlayer() && !Wexlo::ActorManager::Instance().LocalPlayer()) return TaskStatus::Failure;
            if (StageElapsed() > kWaitPose) SwitchNextStage(HAttackStage::CheckAttackValid);
            return TaskStatus::Running;
        case HAttackStage::CheckAttackValid: return CheckAttackValidStep();
        case HAttackStage::ChangeStandAttackPose: return ChangeStandAttackPoseStep();
        case HAttackStage::Attacking: {
            // The time is tested before the events and the target, so an event or a death seen on
            // the update that ends the time still leads to Success. The AI events are consulted in
            // this stage only, not while the pose is being taken.
            if (StageElapsed() >= duration) {
                SwitchNextStage(HAttackStage::FinishAttack);
                return TaskStatus::Running;
            }
            Pawn* target = agent->Target();
            if (CheckEventCondition() || !target || !target->IsAlived()) return TaskStatus::Failure;
            BurstStep();
            if (FinishesEarly()) SwitchNextStage(HAttackStage::FinishAttack);
            return TaskStatus::Running;
        }
        case HAttackStage::FinishAttack:
            // Set directly, since stage None reads no clock; the next switch out of it sets the
            // time.
            _atkStage = HAttackStage::None;
            return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

// Advances the burst by at most one phase per update. With bursts of 1 second, pauses of 2 and a
// duration of 5, fire runs from about 0 to 1 and from 3 to 4; the next burst would be due at 6,
// after the attack is over. The first burst starts at once, because OnStart resets the phase to
// None.
void Attack::BurstStep() {
    switch (_fireStage) {
        case BrisvelStageType::None:
            _fireStage = BrisvelStageType::Fire;
            _stageStartTime = Now_Attack();
            startAttack();
            break;
        case BrisvelStageType::Fire:
            if (Now_Attack() - _stageStartTime > _fireInterval) {
                stopAttack();
                _stageStartTime = Now_Attack();
                _fireStage = BrisvelStageType::StopFire;
            }
            break;
        case BrisvelStageType::StopFire:
            // The comparison is strict, so a pause of 0 ends on the first update at which the game
            // time has moved on.
            if (Now_Attack() - _stageStartTime > _stopFireInterval) {
                startAttack();
                _fireStage = BrisvelStageType::Fire;
                _stageStartTime = Now_Attack();
            }
            break;
    }
}

// The energy is set again at the start of every burst, before the weapon fires. A unit without
// configuration data still fires, with its energy untouched.
void Attack::StartBurstFire() {
    // Full energy for the whole burst.
    if (const auto& data = _aiAgent->AcOwner()->ConfigData()) data->sp(kBurstEnergy);
    if (HWeapon* weapon = MasterWeapon()) weapon->StartFire();
}

void Attack::StopBurstFire() {
    if (HWeapon* weapon = MasterWeapon()) weapon->StopFire(false);
}

void Attack::startAttack() {
    StartBurstFire();
    if (AniAgent* ani = _aiAgent->AniAgent()) ani->CrossFade("Base.Shot.Stand", 0.1f);
    EventDispatcher::SendEvent("ActionController_StartAttack");
}

void Attack::stopAttack() {
    StopBurstFire();
    EventDispatcher::SendEvent("ActionController_EndAttack");
}

// Called from OnEnd only when there is a weapon, hence no null test.
void Attack::ResetAim(HWeapon* weapon) {
    weapon->SetBotAimPoint(engine::Vector3(0));
    weapon->SetLaserRayAimPoint(engine::Vector3(0));
}

// The attack can end in the middle of a burst, so the weapon is stopped whatever the burst phase.
// Clearing _isFiring keeps a later OnPause(false) from starting the fire again.
void Attack::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (agent && agent->IsExecutioner()) agent->TriggerResetAni = true;
    if (HWeapon* weapon = MasterWeapon()) {
        weapon->StopFire(false);
        ResetAim(weapon);
    }
    _isFiring = false;
}

// The burst phase is left alone on a pause, so resuming can tell whether the weapon was firing.
// After a pause between two bursts nothing is restarted here; BurstStep begins the next one when
// it is due.
void Attack::OnPause(bool paused) {
    HWeapon* weapon = MasterWeapon();
    if (paused) {
        if (weapon) weapon->StopFire(false);
    } else if (_isFiring && _fireStage == BrisvelStageType::Fire) {
        OnAnimStart();
        if (weapon) weapon->StartFire();
    }
}

// --- assault ---

TaskStatus Attack_Assault::ChangeStandAttackPoseStep() {
    // Staying in the stage does not touch its clock, so this counts from the moment the target
    // check ended.
    if (StageElapsed() <= kAssaultPose) return TaskStatus::Running;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    EHiddenPoseType pose = agent->GetCurAttackPosPose();
    // An attack position overrides the agent's current pose, and the weapon hand below is updated
    // with the pose finally chosen. Without a position no animation is started.
    if (const AIAttackPosition* pos = agent->CurAtkBunker()) {
        pose = pos->hidePoseType;
        std::string state = std::string("Base.Shot.") + EHiddenPoseTypeName(pose);
        // Crouching has two shooting states, taken by chance.
        if (pose == EHiddenPoseType::Crouch && engine::Random::value() <= 0.5f) state += "1";
        if (AniAgent* ani = agent->AniAgent()) ani->CrossFade(state, 0.1f);
    }
    agent->UpdateWeaponHand(Wexlo::CheckWeaponHandType::StartShooting, pose);
    SwitchNextStage(HAttackStage::Attacking);
    return TaskStatus::Running;
}

// Asked after BurstStep on each attacking update. A true result still passes through FinishAttack,
// so the task ends in Success on the following update.
bool Attack_Assault::FinishesEarly() const {
    HWeapon* weapon = MasterWeapon();
    return BtManager::IsInBt() && weapon && weapon->IsReloading();
}

// --- lansquenet ---

float Attack_Lansquent::StopFireIntervalOf(const Wexlo::BotAIConfig& config) const {
    return config.fStopFireInterval;
}

// Leaves the laser ray's aim point as it is, unlike the standard soldier.
void Attack_Lansquent::ResetAim(HWeapon* weapon) {
    weapon->SetBotAimPoint(engine::Vector3(0));
}

// The base stops the weapon first; then Idle is requested in place of the Firing state that
// OnAnimStart asked for.
void Attack_Lansquent::OnEnd() {
    Attack::OnEnd();
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->StateMech().SetNextState(AI_STATE::Idle, false);
}

// Tests the target itself instead of asking the agent whether a check is needed. An attackable
// target is shot at from the present pose; otherwise the pose is dropped here and a new one is
// taken in the next stage.
TaskStatus Attack_Lansquent::CheckAttackValidStep() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    Pawn* target = agent->Target();
    if (!target) return TaskStatus::Failure;
    if (agent->CanTargetAttackable(target->gameObject())) {
        SwitchNextStage(HAttackStage::Attacking);
    } else {
        agent->StopShootingPose();
        SwitchNextStage(HAttackStage::ChangeStandAttackPose);
    }
    return TaskStatus::Running;
}

// Waits a little over 0.3 seconds after StopShootingPose before taking the new pose. Only no pose,
// Crouch_R and Crouch_L have a shooting pose here; any other value ends the attack with Failure.
TaskStatus Attack_Lansquent::ChangeStandAttackPoseStep() {
    if (StageElapsed() <= kLansquentPose) return TaskStatus::Running;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    switch (agent->GetCurAttackPosPose()) {
        case EHiddenPoseType::None: agent->ChooseShootingPose(EHiddenPoseType::Stand_Shoot, true, true); break;
        case EHiddenPoseType::Crouch_R: agent->ChooseShootingPose(EHiddenPoseType::Crouch_R, true, false); break;
        case EHiddenPoseType::Crouch_L: agent->ChooseShootingPose(EHiddenPoseType::Crouch_L, false, false); break;
        default: return TaskStatus::Failure;
    }
    SwitchNextStage(HAttackStage::Attacking);
    return TaskStatus::Running;
}
