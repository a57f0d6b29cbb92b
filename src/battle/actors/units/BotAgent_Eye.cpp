/*
 * Runs an enemy soldier that stays in its Born state until the birth animation ends and only then
 * starts its behaviour tree. It keeps the base soldier's set-up but replaces the timers:
 * assaulting and reacting to crouching are off, and a repeating cycle opens a skill window aimed
 * at the local player. Its death is also announced as an event.
 */
#include "battle/actors/units/BotAgent_Eye.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BotAgent_Eye = engine::ComponentRegistry::Register<BotAgent_Eye>("BotAgent_Eye");
}

void BotAgent_Eye::Awake() {
    _groupId = Wexlo::GROUP_ID::Enemy;
    BotAgent::Awake();
}

void BotAgent_Eye::OnAniOver() {
    // Other animations end here too; only the birth one may start the tree, or each later end
    // would restart it.
    if (StateMech().CurrentState() != AI_STATE::Born) return;
    StateMech().SetNextState(AI_STATE::Idle, false);
    if (engine::BehaviorTree* tree = TreeOfGroup(0)) {
        CurBt(tree);
        tree->Restart();
    }
}

void BotAgent_Eye::InitEventTimers() {
    BotAgent::InitEventTimers();
    if (!_botAIConfig) return;
    // Runs after the base has scheduled its timers, so these stay off.
    for (HAIEventFlag off : {HAIEventFlag::CycleAssault, HAIEventFlag::PlayerCrouching})
        if (HEventTimer* t = Timer(off)) {
            t->Reset();
            t->Enable(false);
        }
    if (HEventTimer* t = Timer(HAIEventFlag::CycleUseSkill)) {
        t->Reset();
        t->ScheduleAfterDelay(0, _botAIConfig->fCycleUseSkillInterval, true, nullptr);
        t->Enable(true);
        t->Restart();
        t->onTimeOver += engine::Event<>::Slot([this] { OnCycleUseSkill(); });
    }
}

void BotAgent_Eye::OnCycleUseSkill() {
    HEventTimer* t = Timer(HAIEventFlag::ActiveUseSkill);
    if (!t) return;
    t->Reset();
    t->ScheduleAfterDelay(0, 10, true, nullptr);
    t->Enable(true);
    t->Restart();
    // Looked up anew each cycle, so a replaced player object is picked up.
    t->Target(Wexlo::ActorManager::Instance().LocalPlayer());
}

void BotAgent_Eye::OnDie(bool isSuicide) {
    if (ActionController* owner = AcOwner()) {
        auto& alive = Pawn::AlivedPawns();
        // Runs on each call, whereas the base's own removal is skipped once death is done.
        alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
    }
    BotAgent::OnDie(isSuicide);
    // As an agent, the form every listener reads option 0 in.
    EventDispatcher::SendEvent("SomeEnemyDead", Options{static_cast<Wexlo::AIAgent*>(this)});
}
