/*
 * Drives the boss fight from its hit handler: a hit goes through the base first, then the health
 * that is left decides whether the next tree takes over. `_stepAI` only moves upward, from 0 to 2,
 * and one hit advances it by at most one step.
 */
#include "battle/actors/units/bosses/AIBoss_Eye.h"

#include "battle/actors/units/bosses/BossSceneLookup.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/interface/UIAgent.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_AIBoss_Eye = engine::ComponentRegistry::Register<AIBoss_Eye>("AIBoss_Eye");
constexpr float kFirstStepRate = 0.15f;  // share of the maximum health
}  // namespace

void AIBoss_Eye::Awake() {
    _groupId = Wexlo::GROUP_ID::Enemy;
    BotAgent::Awake();
}

void AIBoss_Eye::OnBorn() {
    BotAgent::OnBorn();
    ActionController* owner = AcOwner();
    if (!owner) return;
    owner->_hitPoint.SetMinValue(1);
    if (UIAgent* panel = owner->SelfUIAgent()) panel->ShowPanel();
}

void AIBoss_Eye::InitEventTimers() {
    BotAgent::InitEventTimers();
    if (!_botAIConfig) return;
    if (HEventTimer* t = Timer(HAIEventFlag::CycleAssault)) t->Enable(true);
}

void AIBoss_Eye::ChangeToAI(int group) {
    DisableAIBtree();
    CurBt(TreeOfGroup(group));
}

void AIBoss_Eye::OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
                       Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType /*strikeType*/,
                       float /*strikeAmount*/, bool lockBlood) {
    if (_stepAI == 2) return;
    // The lock is spent on the first hit that would kill; later ones rely on the minimum value of
    // 1 set in OnBorn.
    if (checkThisDamageWillBeDie(damage) && !hasSetInvincibale) {
        hasSetInvincibale = true;
        lockBlood = true;
    }
    BotAgent::OnHit(attacker, damage, point, direction, zone, part, critical, StrikeType::None, 0, lockBlood);
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived()) return;
    const HAttribute& hp = owner->HitPoint();
    // With a maximum of 1000, 149 left gives 0.149 and passes, 150 does not. A boss in Move stays
    // in step 0 until a later hit finds it in another state.
    if (_stepAI == 0 && hp.Value() / hp.Max() < kFirstStepRate && StateMech().CurrentState() != AI_STATE::Move) {
        _stepAI = 1;
        engine::Trace::Line("battle", "boss " + gameObject()->name() + " step 1");
        ChangeToAI(1);
        // The variable goes on the tree ChangeToAI has just made current, before Restart runs it.
        bosses::SetObjectIfPresent(CurBt(), "AttackPos", engine::SceneObject::Find("BossBornPoint"));
        Restart();
    } else if (_stepAI == 1 && hp.Value() < 2) {
        _stepAI = 2;
        engine::Trace::Line("battle", "boss " + gameObject()->name() + " step 2");
        ChangeToAI(2);
        Restart();
    }
}
