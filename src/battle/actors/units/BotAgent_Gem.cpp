/*
 * Runs the gem carrier from its birth to its burst. Birth hands the scene's GemDeadPoint object to
 * the behaviour tree as AttackPos. Both ways of dying go through OnDie, which shows the same burst
 * and tells them apart by isSuicide alone.
 */
#include "battle/actors/units/BotAgent_Gem.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/units/TreeVariables.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_BotAgent_Gem = engine::ComponentRegistry::Register<BotAgent_Gem>("BotAgent_Gem");
constexpr float kBurstSeconds = 5;
}

void BotAgent_Gem::Awake() {
    _groupId = Wexlo::GROUP_ID::Enemy;
    BotAgent::Awake();
}

void BotAgent_Gem::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("_explodeEffect", _explodeEffect);
}

void BotAgent_Gem::OnBorn() {
    BotAgent::OnBorn();
    unitvars::SetObject(CurBt(), "AttackPos", engine::SceneObject::Find("GemDeadPoint"));
}

void BotAgent_Gem::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    if (!ani) return;
    switch (state) {
        case AI_STATE::Idle:
        case AI_STATE::Std:
        case AI_STATE::Hiding: ani->CrossFade("Base.Idle.Default", 0.1f); break;
        case AI_STATE::Move: ani->CrossFade("Base.Move.Default", 0.1f); break;
        default: break;
    }
}

void BotAgent_Gem::OnDie(bool isSuicide) {
    // The base gets false even when the carrier burst by itself; the real flag serves the log line
    // and the objective below.
    BotAgent::OnDie(false);
    Disabled();
    ShowBombEffect();
    engine::Trace::Line("battle", "gem carrier " + gameObject()->name() + (isSuicide ? " bursts" : " shot"));
    // A burst ends here; a carrier that was shot goes on to report itself as the victim. The
    // record is a local, so the pointer passed on is good only during the call.
    if (isSuicide) return;
    TaskEventData record;
    record.victim = AcOwner();
    TaskManager::Instance().OnGemSkill(&record);
}

void BotAgent_Gem::ShowBombEffect() {
    if (_explodeEffect.empty()) return;
    ActionController* owner = AcOwner();
    engine::SceneObject* head = owner ? owner->_head.get() : nullptr;
    // The burst sits at the owner's head; with no owner or no head it falls back to the unit's own
    // position.
    const engine::Vector3 at = head ? head->transform().position() : transform().position();
    if (engine::SceneObject* burst = PoolUtils::Spawn(_explodeEffect, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(burst, kBurstSeconds, EPoolType::Effect);
}
