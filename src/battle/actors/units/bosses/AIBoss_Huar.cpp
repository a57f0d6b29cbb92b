/*
 * Takes the boss from birth through a taunt and three health stages to a blast. Born and
 * Provocation follow each other as their animations end, and only then does the first tree start;
 * after that Update compares health with the stage limits. The endings meet in ShowBoomEffect,
 * where `_isBoomed` lets the blast happen once: the route's end and the countdown also kill the
 * player, while OnDie takes the other enemies instead.
 */
#include "battle/actors/units/bosses/AIBoss_Huar.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/actors/units/bosses/BossAgent.h"
#include "battle/actors/units/bosses/BossSceneLookup.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_AIBoss_Huar = engine::ComponentRegistry::Register<AIBoss_Huar>("AIBoss_Huar");
constexpr float kFade_AIBoss_Huar = 0.1f;
constexpr float kDefaultCountdown_AIBoss_Huar = 15;  // seconds
constexpr float kKillDamage = 10000;

}  // namespace

void AIBoss_Huar::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("changeToStage2HpRate", changeToStage2HpRate);
    f.Field("changeToStage3HpRate", changeToStage3HpRate);
    f.Asset("boomEffect", boomEffect);
}

void AIBoss_Huar::OnBorn() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    // The base's OnBorn is not called, so joining the living pawns, arming and timers are done
    // here step by step. The weapon manager gets its owner and hold point before InitWeapons, and
    // the master is enabled after it.
    BossAgent::JoinAlivedPawns(*this);
    owner->SetInvincible(true, 100);
    if (PVEWeaponManager* wm = _weaponManager.get()) wm->Init(owner, owner->HoldPoints(holdHand));
    UIAgent* bar = owner->SelfUIAgent();
    if (bar) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) bar->CanvasTransfrom(ui->gameObject());
        bar->Init(owner);
    }
    InitWeapons();
    InitEventTimers();
    if (PVEWeaponManager* wm = _weaponManager.get()) wm->EnableMaster();
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    _localPlayer = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    BossAgent::ShowBossLabel(*this, true);
    StateMech().SetNextState(AI_STATE::Born, false);
    if (bar) {
        bar->InitRoundIndicator();
        _indicator = bar->RoundIndicator();
        if (RoundIndicator* r = _indicator.get()) {
            // The countdown may finish after the boss is gone; the reference then yields null and
            // nothing happens.
            engine::Ref<AIBoss_Huar> self = this;
            _finishHandler = r->AddOnFinished([self] {
                if (AIBoss_Huar* h = self.get()) h->TimeOverHandler();
            });
        }
    }
    _curBehaviorState = BehaviorState::Stage1;
    // No tree may run during birth and taunt; StartGroupZero starts the first once the taunt ends.
    if (_curBt) DisableAIBtree();
}

void AIBoss_Huar::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    switch (state) {
        case AI_STATE::Roar:
            if (BotSndEffect* snd = botSndEffect.get()) snd->playCreazySound(0);
            if (ani) ani->CrossFade("Base.Roar", kFade_AIBoss_Huar);
            break;
        case AI_STATE::Provocation:
            if (ani) ani->CrossFade("Base.Provocation", kFade_AIBoss_Huar);
            break;
        case AI_STATE::Born:
            if (BotSndEffect* snd = botSndEffect.get()) snd->PlaySpawnSound();
            if (ani) ani->CrossFade("Base.Born", kFade_AIBoss_Huar);
            break;
        default: break;
    }
    BotAgent::OnTaskEnter(state);
}

void AIBoss_Huar::OnAniOver() {
    switch (StateMech().CurrentState()) {
        case AI_STATE::Roar: _isRoarAniEnd = true; break;
        case AI_STATE::Provocation:
            // The invincibility from OnBorn is lifted in the same step that starts the fight, so
            // the boss does not stand open to damage while its tree is off.
            if (ActionController* owner = AcOwner()) owner->SetInvincible(false, 100);
            StartGroupZero();
            break;
        case AI_STATE::Born: StateMech().SetNextState(AI_STATE::Provocation, false); break;
        default: break;
    }
}

void AIBoss_Huar::Update() {
    AIBehaviorAgent::Update();
    CheckStage();
}

void AIBoss_Huar::CheckStage() {
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived() || _isBoomed) return;
    const float rate = bosses::HealthRate(owner);
    if (_curBehaviorState == BehaviorState::Stage1) {
        // With a maximum of 1000, 500 left enters stage 2. A drop from 600 to 50 still passes
        // through stage 2, and the next Update looks at the stage 3 limit.
        if (rate <= changeToStage2HpRate) ChangeBehaviorState(BehaviorState::Stage2);
    } else if (_curBehaviorState == BehaviorState::Stage2 && rate <= changeToStage3HpRate) {
        // The roar comes before stage 3: its state is requested with the tree disabled until
        // OnAniOver sets `_isRoarAniEnd`, and the next check makes the change.
        if (!_isRoarAniEnd) {
            DisableAIBtree();
            StateMech().SetNextState(AI_STATE::Roar, false);
        } else {
            // Set only here, so a path end reached in an earlier stage does not blow up the boss.
            _isInMoveToBoom = true;
            ChangeBehaviorState(BehaviorState::Stage3);
        }
    }
}

void AIBoss_Huar::ChangeBehaviorState(BehaviorState stage) {
    if (stage == _curBehaviorState) return;
    _curBehaviorState = stage;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " stage " +
                                      std::to_string(static_cast<int>(stage) + 1));
    OnChangeBehavior();
    DisableAIBtree();
    // The stage's number doubles as its tree group, 0 to 2; reordering the enum would pick other
    // trees.
    CurBt(TreeOfGroup(static_cast<int>(stage)));
    if (stage == BehaviorState::Stage3) bosses::SetObjectIfPresent(CurBt(), "Route", engine::SceneObject::Find("Route"));
    Restart();
}

void AIBoss_Huar::OnWayPointTrigger(WayPointTriggerType type, WayPoint* /*wayPoint*/, const Options& options) {
    if (type == WayPointTriggerType::StartTimmer) {
        RoundIndicator* r = _indicator.get();
        if (!r) return;
        float seconds = kDefaultCountdown_AIBoss_Huar;
        // A first option that is not a float makes any_cast return null, so the 15 seconds stay.
        if (!options.empty())
            if (const float* s = std::any_cast<float>(&options.front())) seconds = *s;
        r->Show();
        r->Begin(seconds);
    } else if (type == WayPointTriggerType::MovePathEnd && _isInMoveToBoom) {
        BoomToDie();
    }
}

void AIBoss_Huar::BoomToDie() {
    if (_isBoomed) return;
    ShowBoomEffect();
    KillPlayer();
}

void AIBoss_Huar::ShowBoomEffect() {
    if (_isBoomed) return;
    // Raised before the blast so that repeated calls, OnDie's included, return early; CheckStage
    // stops on it too.
    _isBoomed = true;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " blows up");
    const engine::Vector3 at = transform().position();
    gameObject()->SetActive(false);
    if (boomEffect.empty()) return;
    if (engine::SceneObject* fx = PoolUtils::Spawn(boomEffect, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(fx, 1.5f, EPoolType::Effect);
}

void AIBoss_Huar::KillPlayer() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!local || !local->IsAlived()) return;
    local->OnHit(AcOwner(), kKillDamage, transform().position(), engine::Vector3(0), Wexlo::BodyType::Chest, nullptr,
                 false);
    // A boss stage keeps the player at 1 hit point against hits; the blast is not one of them.
    if (local->IsAlived()) {
        // The floor must drop to 0 first, or taking off the full maximum would still leave the
        // player at the floor.
        local->_hitPoint.SetMinValue(0);
        local->HPChange(-local->HitPoint().Max());
        local->killSelf();
    }
}

void AIBoss_Huar::OnDie(bool isSuicide) {
    const bool first = !DeathDone();
    BotAgent::OnDie(isSuicide);
    if (!first) return;
    ShowBoomEffect();
    if (RoundIndicator* r = _indicator.get()) {
        // The countdown loses its callback before it is cancelled, so it cannot call back into the
        // dead boss.
        r->RemoveOnFinished(_finishHandler);
        r->Cancel();
    }
    _finishHandler = 0;
    MakeAllBotsDie();
}

void AIBoss_Huar::MakeAllBotsDie() {
    BossAgent::KillEveryOtherEnemyOutsideChallenge();
}
