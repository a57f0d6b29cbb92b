#include "battle/actors/bases/AIBehaviorAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/stage/ActorData.h"
#include "core/Assert.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace Wexlo {
namespace {
const bool registered = engine::ComponentRegistry::Register<AIBehaviorAgent>("Wexlo.AIBehaviorAgent");
constexpr float Forever = 9999;
}  // namespace

void AIBehaviorAgent::Awake() {
    AIAgent::Awake();
    InitAgents();
    InitBehaviorTree();
}

void AIBehaviorAgent::InitAgents() {
    botSndEffect = GetComponent<BotSndEffect>();
    // placeholder: the weapon manager, movement agent and interface root come with their subsystems.
}

void AIBehaviorAgent::InitBehaviorTree() {
    _btGroups.clear();
    for (auto* tree : gameObject()->GetComponents<engine::BehaviorTree>()) {
        _btGroups.emplace(tree->group, tree);  // a second tree of a group is refused
        tree->DisableBehavior(false);
    }
}

void AIBehaviorAgent::CurBt(engine::BehaviorTree* tree) {
    _curBt = tree;
}

engine::BehaviorTree* AIBehaviorAgent::TreeOfGroup(int group) const {
    auto it = _btGroups.find(group);
    return it == _btGroups.end() ? nullptr : it->second.get();
}

void AIBehaviorAgent::StartGroupZero() {
    engine::BehaviorTree* zero = TreeOfGroup(0);
    Assert::Be(zero != nullptr, "the bot not have one ai behavior tree");
    _curBt = zero;
    Restart();
}

void AIBehaviorAgent::OnBorn() {
    InitWeapons();
    InitEventTimers();
    ActionController* owner = AcOwner();
    _needBornAnim = owner && owner->ConfigData() && owner->ConfigData()->needBornAnim();
    if (_needBornAnim) {
        if (auto* snd = botSndEffect.get()) snd->PlaySpawnSound();
        if (auto* ani = AniAgent()) ani->CrossFade("Base.Born.Default", 0.1f);
        StateMech().SetNextState(AI_STATE::Born, false);
    } else if (TreeOfGroup(0)) {
        StartGroupZero();
    }
}

void AIBehaviorAgent::OnAniOver() {
    if (StateMech().CurrentState() != AI_STATE::Born && _curBt) return;
    if (ActionController* owner = AcOwner()) owner->SetInvincible(false, 100);
    StateMech().SetNextState(AI_STATE::Idle, false);
    if (TreeOfGroup(0)) StartGroupZero();
}

void AIBehaviorAgent::Update() {
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived()) return;
    if (_appearSndTime > 0) {
        _appearSndTime -= engine::Time::deltaTime();
        if (_appearSndTime <= 0)
            if (auto* snd = botSndEffect.get()) snd->PlayAppear();
    }
    // placeholder: UpdateRotation comes with targets and aiming.
    for (auto& t : _evtTimers) t->OnTick(0);
}

void AIBehaviorAgent::Restart() {
    engine::BehaviorTree* tree = _curBt.get();
    if (!tree) return;
    tree->DisableBehavior(false);
    engine::BehaviorManager::RestartBehavior(tree);
    tree->EnableBehavior();
}

void AIBehaviorAgent::StopBT() {
    engine::BehaviorTree* tree = _curBt.get();
    if (!tree) return;
    tree->setEnabled(false);
    tree->DisableBehavior(false);
    // placeholder: the damage-direction marks are hidden with the battle interface.
}

void AIBehaviorAgent::EnableAI() {
    if (!_curBt) _curBt = TreeOfGroup(0);
    Assert::Be(_curBt.get() != nullptr, "the bot not have one ai behavior tree");
    _curBt->setEnabled(true);
    _curBt->EnableBehavior();
    // placeholder: the navigation mesh is switched on with the movement agents.
}

void AIBehaviorAgent::DisableAIBtree() {
    engine::BehaviorTree* tree = _curBt.get();
    if (!tree) return;
    engine::BehaviorManager::DisableBehavior(tree, false);
    tree->setEnabled(false);
}

void AIBehaviorAgent::DisableAI() {
    DisableAIBtree();
    // placeholder: the navigation mesh is switched off with the movement agents.
}

// --- event timers ---

HEventTimer* AIBehaviorAgent::Timer(HAIEventFlag flag) const {
    auto i = static_cast<size_t>(flag);
    return i < _evtTimers.size() ? _evtTimers[i].get() : nullptr;
}

void AIBehaviorAgent::ScheduleTimer(HAIEventFlag flag, float delay, float window, bool cyclic) {
    if (HEventTimer* t = Timer(flag)) t->ScheduleAfterDelay(delay, window, cyclic, nullptr);
}

void AIBehaviorAgent::ResetTimer(HAIEventFlag flag) {
    if (HEventTimer* t = Timer(flag)) t->Reset();
}

void AIBehaviorAgent::InitEventTimers() {
    _evtTimers.clear();
    for (int i = 0; i < TimerCount; ++i) _evtTimers.push_back(std::make_shared<HEventTimer>());
    Timer(HAIEventFlag::PlayerCrouching)->onTimeOver += engine::Event<>::Slot([this] { UseSkillToPlayer(true); });
    Timer(HAIEventFlag::CycleUseSkill)->onTimeOver += engine::Event<>::Slot([this] { UseSkillToPlayer(false); });
    ScheduleTimer(HAIEventFlag::CycleUseSkill, 0, 10, true);
    Timer(HAIEventFlag::CycleAssault)->onTimeOver += engine::Event<>::Slot([this] {
        if (_aiHelper && _aiHelper->CanSeekAttackBunker()) ScheduleTimer(HAIEventFlag::ActiveAssault, 0, 3);
    });
    ScheduleTimer(HAIEventFlag::CycleAssault, 0, 15, true);
}

void AIBehaviorAgent::UseSkillToPlayer(bool active) {
    if (active)
        if (HEventTimer* cycle = Timer(HAIEventFlag::CycleUseSkill)) cycle->Restart();
    switch (_curSkillType) {
        case SkillType::Grenade: ScheduleTimer(HAIEventFlag::ActiveThrowGrenade, 0, 5); break;
        case SkillType::Cure:
            if (!active) ScheduleTimer(HAIEventFlag::ActiveThrowMedicKit, 0, 5);
            break;
        case SkillType::RPG: ScheduleTimer(HAIEventFlag::ActiveLaunchRocket, 0, 5); break;
        case SkillType::CallUAV: ScheduleTimer(HAIEventFlag::ActiveUseSkill, 0, 5); break;
        case SkillType::UAV_RPG: ScheduleTimer(HAIEventFlag::ActiveLaunchDoubleRocket, 0, 5); break;
        default: break;
    }
}

void AIBehaviorAgent::OnPlayerEvent(AIPlayerBase* /*player*/, PlayerEvent event) {
    ActionController* owner = AcOwner();
    if (_evtTimers.empty() || (owner && !owner->IsAlived())) return;
    const BotAIConfig* c = _botAIConfig;
    using F = HAIEventFlag;
    switch (event) {
        case PlayerEvent::AimingStart: ScheduleTimer(F::AvoidAim, c ? c->fAvoidAimingReactionTime : 0, Forever); break;
        case PlayerEvent::AimingEnd: ResetTimer(F::AvoidAim); break;
        case PlayerEvent::StartShootting:
            ScheduleTimer(F::AvoidShooting, c ? c->fAvoidShootReactionTime : 0, 5);
            break;
        case PlayerEvent::ShootingSound: ScheduleTimer(F::PlayerAttack, 0, 5); break;
        case PlayerEvent::ThrowGrenade:
            ScheduleTimer(F::AvoidGrenade, c ? c->fAvoidGrenadeReactionTime : 0, 2);
            break;
        case PlayerEvent::LaunchRocket: ScheduleTimer(F::AvoidRocket, c ? c->fAvoidRocketReactionTime : 0, 2); break;
        case PlayerEvent::Stand: ResetTimer(F::PlayerCrouching); break;
        case PlayerEvent::Crouch:
            if (c) ScheduleTimer(F::PlayerCrouching, 0, c->fPlayerCrouchMaxTime, true);
            else ScheduleTimer(F::PlayerCrouching, 0, 10, false);
            break;
        case PlayerEvent::OrderLansquenetAttack:
            ScheduleTimer(F::OrderLansquenetAttack, engine::SceneManager::ActiveSceneName() == "Tutorial03" ? 20 : 0,
                          10);
            ResetTimer(F::EndLansquenetAttack);
            break;
        case PlayerEvent::EndLansquenetAttack:
            ScheduleTimer(F::EndLansquenetAttack, 0, Forever);
            ResetTimer(F::OrderLansquenetAttack);
            break;
        case PlayerEvent::InHealth0:
        case PlayerEvent::InHealth1:
        case PlayerEvent::InHealth2:
        case PlayerEvent::InHealth3: {
            int level = static_cast<int>(event) - static_cast<int>(PlayerEvent::InHealth0);
            const F health[] = {F::InHealth1, F::InHealth2, F::InHealth3};
            for (int i = 0; i < 3; ++i) {
                if (i < level) ScheduleTimer(health[i], 0, Forever);
                else ResetTimer(health[i]);
            }
            break;
        }
        case PlayerEvent::LansquenetSwitchSkillWeapon: ScheduleTimer(F::OrderLansquenetSwitchSkillWeapon, 0, 10); break;
        case PlayerEvent::TrigerWarning: ScheduleTimer(F::PlayerTrigerWarning, 0, 5); break;
        default: break;
    }
}

void AIBehaviorAgent::OnBotEvent(BotEvent event) {
    if (_evtTimers.empty()) return;
    ActionController* owner = AcOwner();
    if (owner && !owner->IsAlived()) {
        // placeholder: the head-up bar is hidden with the battle interface.
        return;
    }
    if (event == BotEvent::UseSkill) ScheduleTimer(HAIEventFlag::LansquenetAvoidSkill, 0, 0.5f);
}

bool AIBehaviorAgent::CheckEventIsTrigger(HAIEventFlag flag) {
    float r = engine::Random::value();
    HEventTimer* t = Timer(flag);
    if (!t || !t->IsTrigger()) return false;
    const BotAIConfig* c = _botAIConfig;
    float chance = 1.1f;  // without a configuration every reaction passes
    switch (flag) {
        case HAIEventFlag::AvoidShooting: chance = c ? c->fAvoidShootProbability : chance; break;
        case HAIEventFlag::AvoidGrenade: chance = c ? c->fAvoidGrenadeProbability : chance; break;
        case HAIEventFlag::AvoidAim: chance = c ? c->fAvoidAimingProbability : chance; break;
        case HAIEventFlag::AvoidRocket: chance = c ? c->fAvoidRocketProbability : chance; break;
        default: break;
    }
    if (!(r < chance)) {
        t->Reset();
        return false;
    }
    if (Pawn* target = t->Target()) Target(target);  // placeholder: SetTarget comes with targets
    return true;
}

float AIBehaviorAgent::GetReactionTime(HAIEventFlag flag) const {
    const BotAIConfig* c = _botAIConfig;
    if (!c) return 0;
    switch (flag) {
        case HAIEventFlag::AvoidShooting: return c->fAvoidShootReactionTime;
        case HAIEventFlag::AvoidGrenade: return c->fAvoidGrenadeReactionTime;
        case HAIEventFlag::AvoidAim: return c->fAvoidAimingReactionTime;
        case HAIEventFlag::AvoidRocket: return c->fAvoidRocketReactionTime;
        default: return 0;
    }
}

}  // namespace Wexlo
