/*
 * Plays one of five scenes, chosen by Anim, on the first unit that arrives. Walk and Run just
 * change speed and animation, while the other three hold the unit by pausing its mover and
 * disabling its tree. A coroutine waits out the scene and ends in Resume, which undoes the hold at
 * the pace AnimNext selects. The unit, its animator and the current target are kept as Refs and
 * looked up again after a wait, because they may vanish during it.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Monk.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/stage/ActorData.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_Monk =
    engine::ComponentRegistry::Register<WayPointTrigger_Monk>("WayPointTrigger_Monk");

constexpr float kFade_WayPointTrigger_Monk = 0.1f;
constexpr float kKill = 10000;

float Speed_WayPointTrigger_Monk(const Wexlo::AIBehaviorAgent& unit, bool hurried) {
    const ActionController* owner = unit.AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Without config data the result is 0, and the callers pass that on as the move speed.
    return data ? (hurried ? data->speed2 : data->speed) : 0;
}

// The unit stops where it stands and its tree waits.
void Hold_WayPointTrigger_Monk(Wexlo::AIBehaviorAgent& unit) {
    if (BotMoveAgent* move = unit._botMoveAgent.get()) move->PauseMove();
    if (engine::BehaviorTree* tree = unit.CurBt()) tree->DisableBehavior(true);
}

bool Alive(const Pawn* pawn) { return pawn && pawn->IsAlived(); }
}  // namespace

bool WayPointTrigger_Monk::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    // While the first unit exists, a later arrival replays the scene on it and not on the new
    // sender.
    if (!_enemy) {
        _enemy = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
        _animator = sender ? sender->GetComponent<engine::Animator>() : nullptr;
    }
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (!unit) return true;
    switch (Anim) {
        case AnimMonk::Idle:
            Fade("Base.Idle");
            Hold_WayPointTrigger_Monk(*unit);
            // The coroutine returns at its first wait, so OnTrigger does not block; the rest runs
            // when the time is up.
            StartCoroutine(PauseFor(IdleTime));
            break;
        case AnimMonk::Walk: Walk(); break;
        case AnimMonk::Run: Run(); break;
        case AnimMonk::Defense:
            Hold_WayPointTrigger_Monk(*unit);
            Fade("Base.Defense");
            unit->StateMech().SetStateDirect(AI_STATE::Defense);
            StartCoroutine(PauseFor(DefenseTime));
            break;
        case AnimMonk::Attack: StartCoroutine(AttackCycle()); break;
    }
    return true;
}

void WayPointTrigger_Monk::Fade(const char* state) {
    if (engine::Animator* animator = _animator.get())
        animator->CrossFadeInFixedTime(state, kFade_WayPointTrigger_Monk);
}

void WayPointTrigger_Monk::Walk() {
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (!unit) return;
    if (BotMoveAgent* move = unit->_botMoveAgent.get())
        move->SetMoveSpeed(Speed_WayPointTrigger_Monk(*unit, false));
    Fade("Base.Walk");
}

void WayPointTrigger_Monk::Run() {
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (!unit) return;
    if (BotMoveAgent* move = unit->_botMoveAgent.get())
        move->SetMoveSpeed(Speed_WayPointTrigger_Monk(*unit, true));
    Fade("Base.Run");
}

// Pace and animation are set before the tree and the mover start again, so the unit sets off at
// its new speed.
void WayPointTrigger_Monk::Resume() {
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (!unit) return;
    AnimNext == NextAnimMonk::Run ? Run() : Walk();
    if (engine::BehaviorTree* tree = unit->CurBt()) tree->EnableBehavior();
    if (BotMoveAgent* move = unit->_botMoveAgent.get()) move->ContinueMove(0);
}

engine::Routine WayPointTrigger_Monk::PauseFor(float seconds) {
    co_await engine::WaitSeconds(seconds);
    Resume();
}

void WayPointTrigger_Monk::ChooseTarget() {
    // A target that is still alive is kept, so successive blows fall on the same pawn; a dead or
    // vanished one is replaced.
    if (Alive(_target.get())) return;
    _target = nullptr;
    // Not checked for null here: AttackCycle has just done so, with no wait in between.
    Wexlo::AIBehaviorAgent* unit = _enemy.get();
    if (auto* found = dynamic_cast<Pawn*>(unit->SeekEnemy())) {
        _target = found;
        unit->SetTarget(found);
    } else {
        engine::Log::Warning("monk point " + name() + ": " + unit->gameObject()->name() + " finds no enemy");
    }
}

// Each pass is one blow: choose a target, hold, play the attack, wait a second, then apply the
// hit. With AttackCount 2, the first pass raises the count to 1 and loops; the second raises it to
// 2, kills the target about two seconds after the start and resumes the route.
engine::Routine WayPointTrigger_Monk::AttackCycle() {
    for (;;) {
        Wexlo::AIBehaviorAgent* unit = _enemy.get();
        if (!unit) co_return;
        ChooseTarget();
        Hold_WayPointTrigger_Monk(*unit);
        Fade("Base.Attack");
        co_await engine::WaitSeconds(1);
        Pawn* target = _target.get();
        // Covers both a search that found nobody and a unit or target lost during the wait. Resume
        // checks the unit itself, so calling it is fine when that is what disappeared.
        if (!_enemy || !target) {
            Resume();
            co_return;
        }
        if (Wexlo::AIAgent* agent = target->AIAgent()) {
            // The victim is held as well, so that its own tree and mover do not carry it off
            // between blows.
            if (auto* brain = dynamic_cast<Wexlo::AIBehaviorAgent*>(agent)) Hold_WayPointTrigger_Monk(*brain);
            agent->EnterHurtState(nullptr);
        }
        ++curAtkCount;
        engine::Trace::Line("battle", "monk " + _enemy->gameObject()->name() + " blow " + std::to_string(curAtkCount) +
                                          " on " + target->gameObject()->name());
        // The count is raised before this test, so an AttackCount of 1 or less still gives one
        // blow. Because the count carries over, a later cycle on this point reaches the limit at
        // its first blow.
        if (curAtkCount < AttackCount) continue;
        // The hurt state above may already have been entered by a dying pawn, so the final hit
        // goes to a living one.
        if (target->IsAlived()) target->OnHit(kKill);
        Resume();
        co_return;
    }
}

void WayPointTrigger_Monk::Serialize(engine::Fields& f) {
    f.Field("Anim", Anim);
    f.Field("IdleTime", IdleTime);
    f.Field("DefenseTime", DefenseTime);
    f.Field("AttackCount", AttackCount);
    f.Field("AnimNext", AnimNext);
    f.Field("attackTime", attackTime);
}
