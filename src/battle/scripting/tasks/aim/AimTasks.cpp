/*
 * Holds a unit in its aim for a set time before the tree moves on. Each task notes the clock in
 * OnStart and measures against it in OnUpdate. The scoped-rifle aim also puts up a laser and
 * direction arrows, and its snipe reference tells OnEnd whether there is something to take down.
 * The ninja's turn and the plain delay leave nothing to undo.
 */
#include "battle/scripting/tasks/aim/AimTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/interface/overlays/DamageFromIndicator.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
// Initialised for its side effect when the program loads. The && chain stops at the first
// registration that returns false, so the ones after it would not be made.
const bool registered_AimTasks = engine::TaskRegistry::Register<Aiming>("Aiming") &&
                                 engine::TaskRegistry::Register<AimingNinjia>("AimingNinjia") &&
                                 engine::TaskRegistry::Register<DelayAiming>("DelayAiming");

using engine::TaskStatus;
constexpr float kNinjaAim = 0.1f;  // seconds

DamageFromIndicator* Arrows() {
    PVEUIManager* ui = PVEUIManager::Instance();
    return ui ? ui->gameObject()->GetComponentInChildren<DamageFromIndicator>(true) : nullptr;
}

// A null weapon or one of another class fails the cast and is passed over, so callers need not
// test first.
void ShowLaser(HWeapon* weapon, bool visible) {
    if (auto* snipe = dynamic_cast<Weapon_Snipe*>(weapon)) snipe->setLaserRayVisible(visible);
}
}  // namespace

// --- Aiming ---

void Aiming::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    startTime = tasks::Now();
    // Cleared on every run: a run without a scoped rifle must not make OnEnd hide effects it never
    // showed.
    snipe = nullptr;
    if (!agent) return;
    // Without a row the duration keeps its earlier value, 3 at first.
    if (const Wexlo::BotAIConfig* config = agent->_botAIConfig) duration = config->fAimmingTime;
    tasks::Enter(agent, AI_STATE::Aim);
    agent->OnStartAim();
    HWeapon* weapon = agent->MasterWeapon();
    if (weapon && weapon->IsSnipeGun()) {
        if (AniAgent* ani = agent->AniAgent())
            if (engine::Animator* animator = ani->animator.get()) animator->CrossFadeInFixedTime("Base.Aim.Aim1", 0.1f);
        snipe = weapon;
        ShowLaser(weapon, true);
        if (!flag) {
            tasks::ShowBanner(Wexlo::AIState::Warning);
            flag = true;
        }
        if (DamageFromIndicator* arrows = Arrows()) arrows->ShowDirect();
        if (agent->_groupId == Wexlo::GROUP_ID::Enemy)
            if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
                se->PlaySceneSEBySoundType(SceneSoundEffect::FalcrestAimSE);
        engine::Trace::Line("battle", tasks::UnitName(agent) + " aims the scoped rifle: Warning");
    }
    agent->StateMech().SetStateDirect(AI_STATE::Aim);
}

TaskStatus Aiming::OnUpdate() {
    // Time is tested before the interrupting events, so an aim that is due succeeds even if an
    // event arrives in the same update. With a duration of 2 begun at 10, an event at 11.9 fails
    // the run, at 12 it no longer can.
    if (tasks::Now() - startTime >= duration) return TaskStatus::Success;
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
}

void Aiming::OnEnd() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (agent) agent->OnEndAim();
    if (!snipe) return;
    // Uses the rifle noted at the start, not the current master weapon, so the laser goes off even
    // if the unit has changed weapons.
    ShowLaser(snipe.get(), false);
    if (DamageFromIndicator* arrows = Arrows()) arrows->HideAll(agent ? agent->AcOwner() : nullptr);
}

// --- AimingNinjia ---

void AimingNinjia::OnStart() {
    startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    Pawn* target = agent ? agent->Target() : nullptr;
    if (!target) return;  // nothing to face: the short aim still runs its course
    engine::Transform* me = agent->cachedTr();
    engine::Vector3 to = target->gameObject()->transform().position() - me->position();
    // A unit standing exactly on its target gives a zero vector, which has no direction to look
    // along; it keeps its rotation.
    if (engine::SqrMagnitude(to) > 0) me->setRotation(engine::LookRotation(to));
}

TaskStatus AimingNinjia::OnUpdate() {
    return tasks::Now() - startTime >= kNinjaAim ? TaskStatus::Success : TaskStatus::Running;
}

// --- DelayAiming ---

void DelayAiming::OnStart() {
    startTime = tasks::Now();
    if (const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get())) duration = config->fAimingDelay;
}

TaskStatus DelayAiming::OnUpdate() {
    return tasks::Now() - startTime >= duration ? TaskStatus::Success : TaskStatus::Running;
}
