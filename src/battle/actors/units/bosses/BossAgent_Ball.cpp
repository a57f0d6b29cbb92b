/*
 * Runs a boss built directly on the behaviour agent, borrowing BossAgent's static helpers for the
 * living list, the bar, the skill cycle and the kill-all. Its weapon setup decides how it dies,
 * because the number of skill routines tells whether the other enemies fall with it. Being hurt
 * switches off the current tree and schedules LeaveHurtState, which switches it on again. The
 * unit-death handler rearms the skill-interrupt timer once RegEvent has been called.
 */
#include "battle/actors/units/bosses/BossAgent_Ball.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/bosses/BossAgent.h"
#include "battle/interface/UIAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

using Wexlo::GROUP_ID;

namespace {
const bool registered_BossAgent_Ball = engine::ComponentRegistry::Register<BossAgent_Ball>("BossAgent_Ball");
constexpr float kFade_BossAgent_Ball = 0.1f;
constexpr float kInterruptPeriod = 10;  // seconds
}  // namespace

void BossAgent_Ball::Awake() {
    _groupId = GROUP_ID::Enemy;
    AIBehaviorAgent::Awake();
    // EnterHurtState invokes this method by name, so the two strings must stay the same.
    RegisterMethod("LeaveHurtState", [this] { LeaveHurtState(); });
}

void BossAgent_Ball::OnBorn() {
    BossAgent::JoinAlivedPawns(*this);
    AIBehaviorAgent::OnBorn();
    // Passing false leaves the strike kind off the bar; name, level, colour and icon are still
    // shown.
    BossAgent::ShowBossLabel(*this, false);
}

void BossAgent_Ball::InitWeapons() {
    AIBehaviorAgent::InitWeapons();
    ActionController* owner = AcOwner();
    std::shared_ptr<ActorData> data = owner ? owner->ConfigData() : nullptr;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!data || !wm || !data->skills) return;
    std::vector<std::shared_ptr<EquipSkill>> copy(data->skills->begin(), data->skills->end());
    // These routines also count in OnDie, so changing the skill list can change whether the other
    // enemies survive the ball.
    wm->InitBotSkill(copy, static_cast<int>(data->skillPower));
}

void BossAgent_Ball::InitEventTimers() {
    AIBehaviorAgent::InitEventTimers();
    BossAgent::InitBossSkillTimers(*this);
}

void BossAgent_Ball::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    switch (state) {
        case AI_STATE::Idle:
        case AI_STATE::Hiding:
            if (ani) ani->CrossFade("Base.Idle.Default", kFade_BossAgent_Ball);
            break;
        case AI_STATE::Move:
            if (ani) ani->CrossFade("Base.Move.Default", kFade_BossAgent_Ball);
            if (BotSndEffect* snd = botSndEffect.get()) snd->PlayStep();
            break;
        case AI_STATE::Firing:
            if (ani) ani->CrossFade("Base.Attack.Default", kFade_BossAgent_Ball);
            break;
        case AI_STATE::Detecting:
        case AI_STATE::Aim:
            // Without a target the ball keeps its present facing.
            if (Pawn* target = Target()) transform().LookAt(target->transform().position());
            break;
        default: break;
    }
}

void BossAgent_Ball::OnDie(bool isSuicide) {
    // Taken before the base call so that a repeated death sends no second event and starts no
    // second kill-all.
    const bool first = !DeathDone();
    AIBehaviorAgent::OnDie(isSuicide);
    if (ActionController* owner = AcOwner()) {
        auto& alive = Pawn::AlivedPawns();
        // Must come before the kill-all, which would otherwise find the ball itself in the list.
        alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
    }
    if (!first) return;
    EventDispatcher::SendEvent("SomeEnemyDead", Options{static_cast<Wexlo::AIAgent*>(this)});
    PVEWeaponManager* wm = _weaponManager.get();
    // With one routine the ball dies alone; with two or more the spawner stops and the living
    // enemies die too.
    if (wm && wm->SkillList().size() >= 2) BossAgent::KillEveryOtherEnemy();
}

void BossAgent_Ball::RegEvent() {
    EventDispatcher::RegEvent("OnUnitSpawn", engine::Handler::Of(this, &BossAgent_Ball::OnUnitSpawn));
    EventDispatcher::RegEvent("OnUnitDie", engine::Handler::Of(this, &BossAgent_Ball::OnUnitDie));
}

void BossAgent_Ball::UnRegEvent() {
    // The handler is built anew here, so object and method must be the same pair that RegEvent
    // used for the removal to match.
    EventDispatcher::UnRegEvent("OnUnitSpawn", engine::Handler::Of(this, &BossAgent_Ball::OnUnitSpawn));
    EventDispatcher::UnRegEvent("OnUnitDie", engine::Handler::Of(this, &BossAgent_Ball::OnUnitDie));
}

MaybeOptions BossAgent_Ball::OnUnitSpawn(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    return std::nullopt;
}

MaybeOptions BossAgent_Ball::OnUnitDie(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    // Each death starts the ten-second period over: after deaths at 0 and 4 seconds, it is counted
    // from 4.
    if (HEventTimer* t = Timer(HAIEventFlag::SkillInterrupt)) {
        t->Reset();
        t->ScheduleAfterDelay(0, kInterruptPeriod, true, nullptr);
        t->Enable(true);
        t->Restart();
    }
    return std::nullopt;
}

void BossAgent_Ball::EnterHurtState() {
    // A second hit during the reaction neither restarts the clip nor schedules another end.
    if (bossAgent_isPlayingHurtAnim) return;
    if (engine::BehaviorTree* tree = CurBt()) {
        engine::BehaviorManager::DisableBehavior(tree, true);
        tree->setEnabled(false);
    }
    bossAgent_isPlayingHurtAnim = true;
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Hurt.Default", kFade_BossAgent_Ball);
    Invoke("LeaveHurtState", bossAgent_hurtAnimDuration);
}

void BossAgent_Ball::LeaveHurtState() {
    // The current tree is asked for again, so if it was changed during the reaction, the new one
    // is enabled.
    if (engine::BehaviorTree* tree = CurBt()) {
        tree->setEnabled(true);
        tree->EnableBehavior();
    }
    bossAgent_isPlayingHurtAnim = false;
    const AI_STATE state = StateMech().CurrentState();
    // The idle clip is limited to a resting ball with no skill running, so it does not cut into a
    // move, attack or skill animation.
    if (!_onSkill && (state == AI_STATE::Idle || state == AI_STATE::Hiding))
        if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Idle.Default", kFade_BossAgent_Ball);
}
