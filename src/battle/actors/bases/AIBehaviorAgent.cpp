/*
 * Drives a fighter controlled by behaviour trees from spawn to removal. OnBorn sets up weapons,
 * event timers and the first tree, Update turns the aim and ticks the timers, and OnHit leads into
 * either a hurt pose or the death sequence. Player and bot events do not act at once: they arm
 * timers that CheckEventIsTrigger later tests against configured odds. Hurt, death and movement
 * code share the state machine, the current tree and two cover claims, one for the position held
 * and one for the position being approached, and these claims must be given back when the unit
 * leaves or dies.
 */
#include "battle/actors/bases/AIBehaviorAgent.h"

#include <algorithm>

#include "armory/WeaponData.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/AIWarningValueSystem.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/overlays/DamageFromIndicator.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/DropDataManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"

namespace Wexlo {
namespace {
const bool registered_AIBehaviorAgent =
    engine::ComponentRegistry::Register<AIBehaviorAgent>("Wexlo.AIBehaviorAgent");
constexpr float Forever = 9999;
constexpr float kFade_AIBehaviorAgent = 0.1f;  // body and arm cross-fades, seconds
constexpr float kExecution_AIBehaviorAgent =
    1000;                               // zone-weighted damage from which a head shot is an execution
constexpr float kPutAwayDelay = 13.5f;  // seconds from the destroy animation to hiding the body
constexpr float kPoseHold = 30;       // seconds of game time a shooting pose is kept at least
constexpr float kSearchRange_AIBehaviorAgent = 100;  // target searches
const char* const kUnitDead = "OnUnitDead";

// The kill camera waits for the last wave, except in the many-targets mode.
bool WavesDoneForCloseUp() {
    // Without a TaskLevel the waves count as unfinished, so only the MultipleHit mode can then
    // answer true.
    TaskLevel* level = TaskLevel::Instance();
    return (level && level->isAllWaveFinish) ||
           GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::MultipleHit;
}

bool NameHas_AIBehaviorAgent(const engine::SceneObject* obj, const char* part) {
    // Matches the text anywhere in the name and is case-sensitive; a null object never matches.
    return obj && obj->name().find(part) != std::string::npos;
}
}  // namespace

AIBehaviorAgent::AIBehaviorAgent() {
    // OnDie and Disabled schedule these two methods by name through Invoke, so the strings here
    // and there must stay identical.
    RegisterMethod("Disabled", [this] { Disabled(); });
    RegisterMethod("IsDestroy", [this] { IsDestroy(); });
}

void AIBehaviorAgent::Serialize(engine::Fields& f) {
    AIAgent::Serialize(f);
    f.Field("Force", Force);
    f.Ref("DestroyAni", DestroyAni);
    f.Field("holdHand", holdHand);
    f.Field("isForceCrouch", isForceCrouch);
    f.Field("isForceStand", isForceStand);
    f.Field("disappearTime", _disappearTime);
    f.Field("hurtAnimDuration", _hurtAnimDuration);
    f.Asset("bornEffect", _bornEffect);
    f.Asset("dieEffect", _dieEffect);
    f.Asset("BlinkEffect", _BlinkEffect);
}

AIWarningValueSystem& AIBehaviorAgent::WarningValueSystem() {
    if (!_warningValueSystem) {
        // Stored before Init runs, so a call back into this getter during Init gets the same
        // object and does not build a second one.
        _warningValueSystem = std::make_unique<AIWarningValueSystem>(this);
        _warningValueSystem->Init();
    }
    return *_warningValueSystem;
}

void AIBehaviorAgent::OnDestroy() {
    AIAgent::OnDestroy();
    _uiManager = nullptr;
}

void AIBehaviorAgent::Awake() {
    AIAgent::Awake();
    InitAgents();
    InitBehaviorTree();
}

void AIBehaviorAgent::InitAgents() {
    botSndEffect = GetComponent<BotSndEffect>();
    _botMoveAgent = GetComponent<BotMoveAgent>();
    // AIAgent::Awake has already made this search; it is repeated only if the manager is still
    // missing.
    if (!_weaponManager) _weaponManager = gameObject()->GetComponentInChildren<PVEWeaponManager>();
    _uiManager = PVEUIManager::Instance();
}

void AIBehaviorAgent::InitBehaviorTree() {
    _btGroups.clear();
    for (auto* tree : gameObject()->GetComponents<engine::BehaviorTree>()) {
        _btGroups.emplace(tree->group, tree);  // a second tree of a group is refused
        // Every tree is stopped, including one refused by the map above, so nothing runs until
        // StartGroupZero or EnableAI picks a tree.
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
    // Callers in this class test TreeOfGroup(0) first, so a unit without trees does not reach this
    // assertion through them.
    Assert::Be(zero != nullptr, "the bot not have one ai behavior tree");
    _curBt = zero;
    Restart();
}

void AIBehaviorAgent::OnBorn() {
    // ActiveAI(true) leads here, possibly more than once for the same object. If _deathDone stayed
    // true from an earlier life, OnDie would return at once and the unit could not die properly.
    _deathDone = false;
    addKillEnergy = false;
    _uiManager = PVEUIManager::Instance();
    ActionController* owner = AcOwner();
    if (PVEWeaponManager* wm = _weaponManager.get(); wm && owner) {
        // This kind of unit also hands over its back transform; the pointer is null when the pawn
        // has no back object.
        if (IsLansquenet()) {
            engine::SceneObject* back = owner->_back.get();
            wm->Init(owner, owner->HoldPoints(holdHand), back ? &back->transform() : nullptr);
        } else {
            wm->Init(owner, owner->HoldPoints(holdHand));
        }
    }
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) bar->CanvasTransfrom(ui->gameObject());
        bar->Init(owner);
    }
    InitWeapons();
    InitEventTimers();
    if (PVEWeaponManager* wm = _weaponManager.get()) wm->EnableMaster();
    ActionController* local = ActorManager::Instance().LocalPlayer();
    // Stays null when there is no local player or when its brain is not an AIPlayerBase.
    _localPlayer = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    _needBornAnim = owner && owner->ConfigData() && owner->ConfigData()->needBornAnim();
    // With a birth animation the tree is not started here: the unit stays in Born until OnAniOver
    // moves it to Idle and starts group 0. Without one, the tree starts right away, provided there
    // is a group 0.
    if (_needBornAnim) {
        if (auto* snd = botSndEffect.get()) snd->PlaySpawnSound();
        PlayBornEffect();
        if (auto* ani = AniAgent()) ani->CrossFade("Base.Born.Default", 0.1f);
        StateMech().SetNextState(AI_STATE::Born, false);
    } else if (TreeOfGroup(0)) {
        StartGroupZero();
    }
    if (DamageFromIndicator* arrows = DamageFromIndicator::Current()) arrows->Add(owner);
}

void AIBehaviorAgent::Reborn() {
    // Only the two once-per-life guards are reopened, so a new death and its kill energy count
    // again; weapons, timers and tree are left alone.
    _deathDone = false;
    addKillEnergy = false;
}

void AIBehaviorAgent::PlayBornEffect() {
    ActionController* owner = AcOwner();
    if (_bornEffect.empty() || !owner) return;
    engine::SceneObject* effect = PoolUtils::Spawn(_bornEffect, EPoolType::Effect);
    if (!effect) return;
    effect->transform().SetParent(&owner->transform(), false);
    // The effect lives as long as the birth animation; without configuration data the delay is 0.
    const float seconds = owner->ConfigData() ? owner->ConfigData()->BornAnimTime : 0;
    PoolUtils::Despawn(effect, seconds, EPoolType::Effect);
}

void AIBehaviorAgent::OnAniOver() {
    // The end of an animation matters only while the unit is being born or when no tree has been
    // chosen yet. Otherwise a running tree would be thrown back to Idle and restarted by any
    // finished animation.
    if (StateMech().CurrentState() != AI_STATE::Born && _curBt) return;
    if (ActionController* owner = AcOwner()) owner->SetInvincible(false, 100);
    StateMech().SetNextState(AI_STATE::Idle, false);
    if (TreeOfGroup(0)) StartGroupZero();
}

void AIBehaviorAgent::Update() {
    ActionController* owner = AcOwner();
    // A dead unit stops aiming and its event timers stop ticking.
    if (!owner || !owner->IsAlived()) return;
    if (_appearSndTime > 0) {
        // Counts down to a single sound. With 0.01 left and a frame of 0.016 the value becomes
        // -0.006 and the sound plays; the next frame fails the outer test, so it does not repeat.
        _appearSndTime -= engine::Time::deltaTime();
        if (_appearSndTime <= 0)
            if (auto* snd = botSndEffect.get()) snd->PlayAppear();
    }
    UpdateRotation();
    for (auto& t : _evtTimers) t.OnTick(0);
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
    // Unlike DisableAIBtree, this also asks the damage indicator to hide its arrows for this unit.
    if (DamageFromIndicator* arrows = DamageFromIndicator::Current()) arrows->HideAll(AcOwner());
}

void AIBehaviorAgent::EnableAI() {
    // Keeps a tree that was chosen before and falls back to group 0 otherwise. The unit must have
    // one of the two, since the pointer is used directly after the assertion.
    if (!_curBt) _curBt = TreeOfGroup(0);
    Assert::Be(_curBt.get() != nullptr, "the bot not have one ai behavior tree");
    _curBt->setEnabled(true);
    _curBt->EnableBehavior();
    if (BotMoveAgent* move = _botMoveAgent.get()) move->EnableNavMesh();
}

void AIBehaviorAgent::DisableAIBtree() {
    engine::BehaviorTree* tree = _curBt.get();
    if (!tree) return;
    engine::BehaviorManager::DisableBehavior(tree, false);
    tree->setEnabled(false);
}

void AIBehaviorAgent::DisableAI() {
    DisableAIBtree();
    if (BotMoveAgent* move = _botMoveAgent.get()) move->DisableNavMesh();
}

// --- event timers ---

HEventTimer* AIBehaviorAgent::Timer(HAIEventFlag flag) const {
    // Before InitEventTimers the vector is empty, so every flag gives null and ScheduleTimer and
    // ResetTimer quietly do nothing.
    auto i = static_cast<size_t>(flag);
    // The timers are the unit's to arm from its const queries too.
    return i < _evtTimers.size() ? const_cast<HEventTimer*>(&_evtTimers[i]) : nullptr;
}

void AIBehaviorAgent::ScheduleTimer(HAIEventFlag flag, float delay, float window, bool cyclic) {
    if (HEventTimer* t = Timer(flag)) t->ScheduleAfterDelay(delay, window, cyclic, nullptr);
}

void AIBehaviorAgent::ResetTimer(HAIEventFlag flag) {
    if (HEventTimer* t = Timer(flag)) t->Reset();
}

void AIBehaviorAgent::InitEventTimers() {
    // A fresh vector also drops the handlers of an earlier life. Adding to the old timers on a
    // second OnBorn would run each handler twice. TimerCount must cover every flag used below,
    // because those results are dereferenced without a null check.
    _evtTimers = std::vector<HEventTimer>(TimerCount);
    Timer(HAIEventFlag::PlayerCrouching)->onTimeOver += engine::Event<>::Slot([this] { UseSkillToPlayer(true); });
    Timer(HAIEventFlag::CycleUseSkill)->onTimeOver += engine::Event<>::Slot([this] { UseSkillToPlayer(false); });
    ScheduleTimer(HAIEventFlag::CycleUseSkill, 0, 10, true);
    // Every cycle of 15 asks the helper whether the unit may look for a new attack position; only
    // a yes opens the assault request, for 3.
    Timer(HAIEventFlag::CycleAssault)->onTimeOver += engine::Event<>::Slot([this] {
        if (_aiHelper && _aiHelper->CanSeekAttackBunker()) ScheduleTimer(HAIEventFlag::ActiveAssault, 0, 3);
    });
    ScheduleTimer(HAIEventFlag::CycleAssault, 0, 15, true);
}

void AIBehaviorAgent::UseSkillToPlayer(bool active) {
    // A skill prompted by the player restarts the routine cycle, so the routine attempt does not
    // follow right behind it.
    if (active)
        if (HEventTimer* cycle = Timer(HAIEventFlag::CycleUseSkill)) cycle->Restart();
    // No skill is used here; the call only opens the request that matches the unit's skill. With
    // RPG, for example, ActiveLaunchRocket is armed for 5. A skill type not listed arms nothing.
    switch (_curSkillType) {
        case SkillType::Grenade: ScheduleTimer(HAIEventFlag::ActiveThrowGrenade, 0, 5); break;
        case SkillType::Cure:
            // Healing is requested by the routine cycle alone; a crouching player does not prompt
            // it.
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
    // Events are dropped until the timers exist and once the owner is dead; a missing owner alone
    // does not block them.
    if (_evtTimers.empty() || (owner && !owner->IsAlived())) return;
    const BotAIConfig* c = _botAIConfig;
    using F = HAIEventFlag;
    switch (event) {
        // The delay is the configured reaction time, or 0 without a configuration. The window is
        // practically endless because aiming has no fixed length, so AimingEnd has to reset it.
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
            // When this timer runs out, UseSkillToPlayer(true) is called. With a configuration it
            // is cyclic, so a player who stays down keeps prompting skills until Stand resets it;
            // without one, a single window of 10 is armed.
            if (c) ScheduleTimer(F::PlayerCrouching, 0, c->fPlayerCrouchMaxTime, true);
            else ScheduleTimer(F::PlayerCrouching, 0, 10, false);
            break;
        case PlayerEvent::OrderLansquenetAttack:
            // Attack and end orders cancel each other: each case arms its own flag and resets the
            // opposite one, so both are not pending together. In the Tutorial03 scene the attack
            // order is delayed by 20.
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
            // Relies on the four InHealth events being consecutive. InHealth2 gives level 2, so
            // the flags InHealth1 and InHealth2 are armed and InHealth3 is reset; InHealth0 resets
            // all three.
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
        // For a dead owner the event only serves to hide the bar; no timer is armed.
        if (UIAgent* bar = owner->SelfUIAgent()) bar->HidePanel(false);
        return;
    }
    if (event == BotEvent::UseSkill) ScheduleTimer(HAIEventFlag::LansquenetAvoidSkill, 0, 0.5f);
}

bool AIBehaviorAgent::CheckEventIsTrigger(HAIEventFlag flag) {
    float r = engine::Random::value();
    HEventTimer* t = Timer(flag);
    // A flag whose timer is missing or not triggered ends here, before any odds are looked up.
    if (!t || !t->IsTrigger()) return false;
    const BotAIConfig* c = _botAIConfig;
    // Lies above any roll, so flags without an entry in the switch always pass once their timer
    // has triggered.
    float chance = 1.1f;  // without a configuration every reaction passes
    switch (flag) {
        case HAIEventFlag::AvoidShooting: chance = c ? c->fAvoidShootProbability : chance; break;
        case HAIEventFlag::AvoidGrenade: chance = c ? c->fAvoidGrenadeProbability : chance; break;
        case HAIEventFlag::AvoidAim: chance = c ? c->fAvoidAimingProbability : chance; break;
        case HAIEventFlag::AvoidRocket: chance = c ? c->fAvoidRocketProbability : chance; break;
        default: break;
    }
    if (!(r < chance)) {
        // A failed roll uses up the event. With a chance of 0.3, a roll of 0.6 fails and resets
        // the timer; if it stayed armed, repeated checks in the same window would soon pass and
        // the configured chance would lose its meaning.
        t->Reset();
        return false;
    }
    // A success leaves the timer armed, and the unit turns to the timer's target if it carries
    // one.
    if (Pawn* target = t->Target()) SetTarget(target);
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
        // Flags without a configured reaction time answer 0, the same as a missing configuration.
        default: return 0;
    }
}

// --- skills ---

int AIBehaviorAgent::PickSkillByWeight(const EquipSkillList& skills, int r) {
    // Walks a running total, so each skill owns a share of the range equal to its weight. Weights
    // 20, 30 and 50 give the first skill for r 0 to 19, the second for 20 to 49 and the third for
    // 50 to 99. A weight of 0 is never picked, and an empty list or an r at or beyond the total
    // gives -1. Entries must not be null.
    int sum = 0;
    for (const auto& skill : skills) {
        sum += skill->SkillWeight;
        if (sum > r) return skill->skillId;
    }
    return -1;
}

int AIBehaviorAgent::GetRandomSkillID() {
    // The list is rebuilt on every call, because which skills are usable changes during the
    // battle; it also filters out the null entries that PickSkillByWeight cannot take.
    CanUseSkill.clear();
    ActionController* owner = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    if (!owner || !owner->ConfigData() || !wm) return -1;
    for (const auto& skill : *owner->ConfigData()->skills)
        if (skill && wm->CanUseSkillById(skill->skillId)) CanUseSkill.push_back(skill);
    int total = 0;
    for (const auto& skill : CanUseSkill) total += skill->SkillWeight;
    // The upper end of the range is excluded, so with a positive total some skill is always found.
    // If nothing is usable or all weights are 0, the result is -1.
    return PickSkillByWeight(CanUseSkill, total > 0 ? engine::Random::Range(0, total) : 0);
}

engine::Routine AIBehaviorAgent::AddSkillDelay(int id, float delay) {
    while (delay > 0) {
        delay -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Id 0 still waits out the delay but gives nothing. The player is looked up only after the
    // wait, so the skill goes to whoever is the local player by then.
    if (id == 0) co_return;
    if (ActionController* player = ActorManager::Instance().LocalPlayer()) player->PickedUpSkill(id, 1);
}

void AIBehaviorAgent::Flip(bool on) {
    if (auto* ani = AniAgent()) ani->Flip(on);
}

void AIBehaviorAgent::Suicide() {
    if (ActionController* owner = AcOwner()) owner->killSelf();
}

// --- hits, damage and death ---

float AIBehaviorAgent::ZoneFactor(BodyType zone) const {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // The factor multiplies incoming damage, so 1 leaves it unchanged for missing data and for
    // zones without an entry.
    if (!data) return 1;
    switch (zone) {
        case BodyType::Head: return data->heatBeHit;
        case BodyType::Limb: return data->limbBeHit;
        case BodyType::Chest: return data->chestBeHit;
        case BodyType::Shield: return data->shieldBeHit;
        default: return 1;
    }
}

bool AIBehaviorAgent::IsLocalPlayerAgent(const Pawn* pawn) const {
    const AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    return agent && agent->IsLocalPlayer();
}

// On those stages a bomb without a bomber yields null, not the bomb's own brain. In every other
// case the attacker's own brain is credited.
Wexlo::AIAgent* AIBehaviorAgent::KillerOf(Pawn* attacker) const {
    if (!attacker) return nullptr;
    // Three stages credit a strapped bomb's kill to whoever shot the bomb.
    if (auto* bomb = dynamic_cast<BombPawnCtrl*>(attacker)) {
        using Mode = GlobalMiscData::GameMode;
        const Mode mode = GlobalMiscData::Instance()._gameMode;
        const int stage = SectionManager::Instance().CurLevelId();
        if ((mode == Mode::BlackList && stage == 200105) ||
            (mode == Mode::SinglePVE && (stage == 100513 || stage == 100820)))
            return bomb->Bomber ? bomb->Bomber->AIAgent() : nullptr;
    }
    return attacker->AIAgent();
}

bool AIBehaviorAgent::IsCloseUpKill(Pawn* attacker, bool bombInEveryMode) const {
    if (!attacker) return false;
    auto& tm = TaskManager::Instance();
    // A close-up needs three things: it has been asked for, the task phase is the last one, and at
    // least one task of the stage is complete.
    if (!tm.IsNeedClose_Up || tm.TotalTaskPhase() != tm.CurTaskPhase()) return false;
    bool done = false;
    for (const auto& task : TaskManager::CurrentStageTaskList()) done = done || (task && task->IsComplete());
    if (!done) return false;
    AIAgent* agent = attacker->AIAgent();
    PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* w = wm ? wm->MasterWeapon() : nullptr;
    // An attacker without a brain, a weapon manager or a master weapon cannot fail the bullet
    // tests below, so the close-up stands.
    if (!w) return true;
    if (w->_WeaponBulletType == WeaponBulletType::ArmorBursting ||
        w->_WeaponBulletType == WeaponBulletType::ArmorPiercing)
        return false;
    // A bomb round (the owned weapon's bullet type) ends the close-up.
    if (w->Detail() && w->Detail()->_BulletType() == static_cast<int>(BulletType::Bomb)) {
        using Mode = GlobalMiscData::GameMode;
        const Mode mode = GlobalMiscData::Instance()._gameMode;
        // OnDie passes true and OnHit passes false, so outside these two modes a bomb kill can
        // count as a close-up for the ragdoll but not for the death states.
        if (bombInEveryMode || mode == Mode::SinglePVE || mode == Mode::BlackList) return false;
    }
    return true;
}

// Applies a hit in a fixed order: damage and strike first, then a new IsAlived test that selects
// the hurt branch or the death branch. The state read at the top cannot be reused, since
// TakeDamage may have killed the unit. The attacker is remembered first because OnDie judges the
// close-up by it.
void AIBehaviorAgent::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                            const engine::Vector3& direction, BodyType zone, engine::SceneObject* part,
                            bool critical, StrikeType strikeType, float strikeAmount, bool lockBlood) {
    _Attack = attacker;
    ActionController* owner = AcOwner();
    if (!owner) return;
    if (!owner->IsAlived()) {
        OnDie(false);  // a no-op once death ran: a dead unit takes no more hits
        return;
    }
    if (UIAgent* bar = owner->SelfUIAgent()) bar->ShowPanel();
    const float weighted = damage * ZoneFactor(zone);
    // The fraction is cut off for the damage dealt, while the execution tests use the uncut value.
    // Damage 25 with a zone factor of 1.5 is 37.5, so TakeDamage receives -37.
    int d = static_cast<int>(weighted);
    AIAgent* attackerAgent = attacker ? attacker->AIAgent() : nullptr;
    const bool byLocal = IsLocalPlayerAgent(attacker);
    // Zeroed before use, so the damage text and the player's shot record show 0 for cars as well.
    if (owner->Type() == SPawnType::Car && byLocal) d = 0;
    owner->TakeDamage(attacker, static_cast<float>(-d));
    owner->TakeStrike(attacker, -strikeAmount, strikeType);
    // The hit takes its damage first; then 1.1 percent of the maximum, cut to a whole number, is
    // passed to HPChange, and invincibility follows. A maximum of 1500 gives 16.
    if (lockBlood) {
        owner->HPChange(static_cast<float>(static_cast<int>(owner->HitPoint().Max() * 0.011f)));
        owner->SetInvincible(true, 100);
    }
    // Hits strong enough for an execution show no damage number.
    if (byLocal && weighted < kExecution_AIBehaviorAgent)
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowDamageText(d, point, static_cast<int>(zone), critical);

    auto& game = PVEGameManager::Instance();
    if (owner->IsAlived()) {
        ShowHurtState(zone == BodyType::Head ? "Head" : "Body");
        game.OnGetPoint(attackerAgent, owner, BattlePointType::Hit, point);
    } else {
        // Set on both the brain and the pawn before OnKilled and OnDie run, because OnDie selects
        // the death state from these flags.
        _headshot = owner->_headshot = zone == BodyType::Head;
        _limbashot = owner->_limbashot = zone == BodyType::Limb;
        _chestshoot = owner->_chestshoot = zone == BodyType::Chest;
        CrossFade("Layer_Arm.None");
        game.OnKilled(KillerOf(attacker), owner, static_cast<int>(zone), point);
        // Asked again after OnKilled: a unit that is alive after that call skips the death
        // sequence.
        if (!owner->IsAlived()) OnDie(false);

        BattlePointType kind = BattlePointType::Kill;
        // Only a head kill can rise above a plain Kill. Damage 400 with a head factor of 2 weighs
        // 800 and scores HeadShot; 500 weighs 1000 and scores Execute, which is also reported to
        // the task manager.
        if (_headshot) {
            auto* hitZone = part ? part->GetComponent<HitTriggerAgent>() : nullptr;
            if (hitZone && hitZone->CanBreak()) hitZone->OnBroken(part->transform().position());
            if (weighted < kExecution_AIBehaviorAgent) {
                if (UIAgent* bar = owner->SelfUIAgent()) bar->ShowShootHead();
                kind = BattlePointType::HeadShot;
            } else {
                TaskEventData record;
                record.victim = owner;
                TaskManager::Instance().OnExecute(&record);
                kind = BattlePointType::Execute;
            }
        }
        game.OnGetPoint(attackerAgent, owner, kind, point);

        const bool headAnimation = _headshot && _hasHeadshotAni;
        // The body falls as a ragdoll only if no death animation will play: neither a head shot
        // animation for a head kill nor a general one. A close-up also holds the ragdoll back, but
        // kills by another unit of this class never count as one here.
        if (!headAnimation && !_hasDeadAni) {
            const bool closeUp =
                IsCloseUpKill(attacker, false) && WavesDoneForCloseUp() && !dynamic_cast<AIBehaviorAgent*>(attackerAgent);
            if (RagdollAgent* ragdoll = owner->_ragdollAgent.get(); ragdoll && !closeUp)
                ragdoll->ShowDead(part, direction, 25, point);
        }
        if (BotSndEffect* snd = botSndEffect.get()) {
            if (weighted >= kExecution_AIBehaviorAgent && _hasDeadAni && !_hasHeadshotAni)
                snd->PlayFloatSound();
            else snd->PlayDeadSound();
        }
    }
    // Checked after both branches, so a full strike breaks the unit whether or not the hit killed
    // it.
    if (owner->IsStricked()) EnterBreaking();
    if (byLocal) PVEGameManager::Instance().DataManager().OnPlayerShot(d);
}

void AIBehaviorAgent::ShowHurtState(const std::string& part) {
    SetMarksmanLaser(false);
    engine::SceneObject* self = gameObject();
    // Units whose object name contains one of these words are not interrupted by hits.
    for (const char* name : {"OX", "Riding", "Monster", "Bear"})
        if (NameHas_AIBehaviorAgent(self, name)) return;
    const AI_STATE state = StateMech().CurrentState();
    // One hurt reaction at a time. A second one would save the hurt state itself in
    // beforeHurtState, and LeaveHurtState could no longer return to what the unit was doing.
    if (state == AI_STATE::Dead || _isPlayingHurtAnim) return;
    WarningTriger = true;
    _isPlayingHurtAnim = true;
    beforeHurtState = state;
    if (state == AI_STATE::Flee || state == AI_STATE::Move)
        if (BotMoveAgent* move = _botMoveAgent.get()) move->PauseMove();
    // Stopped so the tree cannot choose new actions during the hurt pose; LeaveHurtState enables
    // it again.
    if (engine::BehaviorTree* tree = _curBt.get()) tree->DisableBehavior(true);
    CrossFade("Layer_Arm.None");
    if (state != AI_STATE::Hiding) {
        StateMech().SetNextState(part == "Head" ? AI_STATE::HeadBeHit : AI_STATE::BodyBeHit, false);
    } else if (AIAttackPosition* pos = _curAtkBunker.get()) {
        switch (pos->hidePoseType) {
            case EHiddenPoseType::Stand_R: StateMech().SetNextState(AI_STATE::Stand_R_BeHit, false); break;
            case EHiddenPoseType::Stand_L: StateMech().SetNextState(AI_STATE::Stand_L_BeHit, false); break;
            case EHiddenPoseType::Crouch: StateMech().SetNextState(AI_STATE::Crouch_BeHit, false); break;
            default: break;
        }
    }
    _hurtRoutine = StartCoroutine(LeaveHurtState());
}

void AIBehaviorAgent::SetMarksmanLaser(bool visible) {
    PVEWeaponManager* wm = _weaponManager.get();
    if (auto* rifle = dynamic_cast<Weapon_Snipe*>(wm ? wm->MasterWeapon() : nullptr)) rifle->setLaserRayVisible(visible);
}

engine::Routine AIBehaviorAgent::LeaveHurtState() {
    // Overlong times are replaced for good, not just for this hit: 3 becomes 1.5, while 1.8 is
    // kept.
    if (_hurtAnimDuration > 2) _hurtAnimDuration = 1.5f;
    co_await engine::WaitSeconds(_hurtAnimDuration);
    ActionController* owner = AcOwner();
    // The unit may have died during the wait; its tree must then stay off and its death state must
    // not be overwritten.
    if (!owner || !owner->IsAlived()) co_return;
    if (engine::BehaviorTree* tree = _curBt.get()) tree->EnableBehavior();
    BotMoveAgent* move = _botMoveAgent.get();
    switch (beforeHurtState) {
        case AI_STATE::Move:
        case AI_STATE::Flee:
            // Replace is true so the quit and enter hooks run even if the machine is already in
            // that state; movement paused by ShowHurtState resumes afterwards.
            StateMech().SetNextState(beforeHurtState, true);
            if (move) move->ContinueMove(0);
            break;
        case AI_STATE::Aim:
            StateMech().SetNextState(AI_STATE::Aim, true);
            if (IsFalcrestGun()) CrossFade("Base.Aim.Aim1");
            // Brings back the laser that ShowHurtState switched off.
            SetMarksmanLaser(true);
            break;
        case AI_STATE::Firing:
        case AI_STATE::SquatWarning:
        case AI_STATE::StandWarning:
        case AI_STATE::Defense: StateMech().SetNextState(beforeHurtState, true); break;
        default:
            // Any other earlier state, Hiding included, ends in Idle, except for objects named
            // Monk01, which keep their current state.
            if (!NameHas_AIBehaviorAgent(gameObject(), "Monk01"))
                StateMech().SetNextState(AI_STATE::Idle, false);
            break;
    }
    _isPlayingHurtAnim = false;
}

void AIBehaviorAgent::ClearBunkers() {
    // Releases both claims. A dead unit that kept them would block these positions for others,
    // since OnWillOccupyBunker refuses one that is used or reserved.
    if (AIAttackPosition* pos = _curAtkBunker.get()) pos->Clear();
    if (AIAttackPosition* pos = _curMovBunker.get()) pos->Clear();
    _curAtkBunker = nullptr;
    _curMovBunker = nullptr;
    _isEnterMoveStart = false;
}

// Runs the death sequence once per life. OnHit calls it again for hits on a dead unit, and
// _deathDone turns those calls away. At the end it schedules Disabled, which in turn schedules
// IsDestroy: with a _disappearTime of 3 the body goes 16.5 seconds after death.
void AIBehaviorAgent::OnDie(bool /*isSuicide*/) {
    ActionController* owner = AcOwner();
    if (_deathDone || !owner) return;
    _deathDone = true;
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->ShowTaskLabel();
    ClearBunkers();
    EventDispatcher::SendEvent(kUnitDead, Options{static_cast<Pawn*>(owner)});
    const ActorData* data = owner->ConfigData().get();
    // The strict comparison means a rate of 0 never drops anything, and 0.25 drops about one time
    // in four.
    if (const float r = engine::Random::value(); data && r < data->DropRate)
        DropDataManager::Instance().AddDropID(data->killDropId);

    AIAgent* attackerAgent = _Attack ? _Attack->AIAgent() : nullptr;
    // Kills by units of this class or by vehicles are not treated as close-ups.
    const bool closeUp = IsCloseUpKill(_Attack.get(), true) && !dynamic_cast<AIBehaviorAgent*>(attackerAgent) &&
                         !dynamic_cast<Vehicle*>(attackerAgent);
    auto& machine = StateMech();
    if (!closeUp) {
        // Head goes before limb and limb before chest. A close-up kill skips these states and also
        // the lock further down, so its state can still change afterwards.
        if (_headshot) machine.SetNextState(AI_STATE::HeadDead, false);
        else if (_limbashot) machine.SetNextState(AI_STATE::LArmDead, false);
        else if (_chestshoot) machine.SetNextState(AI_STATE::ChestDead, false);
    }
    if (_hasDeadAni) {
        switch (owner->Type()) {
            case SPawnType::None:
            case SPawnType::Animal: machine.SetNextState(AI_STATE::Dead, false); break;
            case SPawnType::Hostage:
                // The hostage dies in the posture it was born in: squatting if its born stage was
                // the squat idle, otherwise standing.
                machine.SetNextState(machine.HostageBornStage() == AI_STATE::Hosetage_squat_idle
                                         ? AI_STATE::Hosetage_squat_death
                                         : AI_STATE::Hosetage_stand_death,
                                     false);
                break;
            default: break;
        }
    } else {
        // Without a death animation the animation agent is switched off and onDied is raised at
        // once; a unit with one does not raise it here.
        if (auto* ani = AniAgent()) ani->Disabled();
        onDied.Raise(gameObject());
    }
    // Must come after the death states above, because a locked machine refuses SetNextState. From
    // here no late hurt or tree action can lift the unit out of death.
    if (!closeUp) machine.LockState = true;
    StopFire();
    if (TaskLevel* level = TaskLevel::Instance()) level->OnAIDead(gameObject());
    if (DamageFromIndicator* arrows = DamageFromIndicator::Current()) arrows->Remove(owner);
    if (UIAgent* bar = owner->SelfUIAgent()) bar->dieHidePanel(true);
    Invoke("Disabled", _disappearTime);
}

void AIBehaviorAgent::OnExcuteBoomDie() {
    if (!onDied.Empty()) onDied.Raise(gameObject());
}

void AIBehaviorAgent::PlayDieEffect() {
    ActionController* owner = AcOwner();
    if (_dieEffect.empty() || !owner) return;
    // The drop sound belongs to units with a general death animation but no head shot animation,
    // the same pairing that OnHit uses for the float sound.
    if (_hasDeadAni && !_hasHeadshotAni)
        if (BotSndEffect* snd = botSndEffect.get()) snd->PlayFloatDropClipSound();
    if (auto* effect = PoolUtils::Spawn(_dieEffect, owner->transform().position(), engine::Quaternion(1, 0, 0, 0),
                                        EPoolType::Effect))
        PoolUtils::Despawn(effect, 10, EPoolType::Effect);
}

void AIBehaviorAgent::Disabled() {
    // Once the end of the game has been established, the body stays: neither the destroy animation
    // nor the removal is started.
    if (TaskManager::Instance().GameOverChecked()) return;
    if (engine::Animator* ani = DestroyAni.get()) ani->setEnabled(true);
    Invoke("IsDestroy", kPutAwayDelay);
}

void AIBehaviorAgent::IsDestroy() {
    if (ActionController* owner = AcOwner()) owner->Despawn();
    gameObject()->SetActive(false);
}

void AIBehaviorAgent::collectEnergy(Pawn* attacker, float damage) {
    if (!attacker || !dynamic_cast<AIPlayerBase*>(attacker->AIAgent())) return;
    ActorData* data = attacker->ConfigData().get();
    ActionController* owner = AcOwner();
    if (!data || !owner) return;
    // A hit on a living unit earns 25 times the damage, cut to a whole number. Damage 12 gives
    // 300.
    int e = static_cast<int>(damage * 25);
    if (owner->IsAlived()) {
        data->sp(data->sp() + e);
    } else if (!addKillEnergy) {
        // Only the first hit seen after death earns the kill bonus; later hits on the body add
        // nothing. Damage 12 gives 300 + 300 = 600, or 800 with a combo above 1.
        addKillEnergy = true;
        int gain = e + 300;
        auto& game = PVEGameManager::Instance();
        if (game.IsCombo(ActorManager::Instance().LocalPlayer()) && game.DataManager()._currentCombo > 1) gain += 200;
        data->sp(data->sp() + gain);
    }
    // Applied last, so no bonus can lift the energy above its maximum.
    data->sp(std::min(data->sp(), data->totalSp()));
}

bool AIBehaviorAgent::CanStrick() const {
    ActionController* owner = AcOwner();
    return owner && owner->ConfigData() && owner->ConfigData()->strick.sType != 0;
}

int AIBehaviorAgent::GetRealDamage(int damage) const {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Only a unit whose strike gauge has given way takes the changed damage. With a factor of 1.5,
    // damage 33 becomes 49, as the fraction is cut off.
    const float factor = data && owner->IsStricked() ? data->strick.sDamageFactor : 1;
    return static_cast<int>(static_cast<float>(damage) * factor);
}

bool AIBehaviorAgent::checkThisDamageWillBeDie(float damage) {
    ActionController* owner = AcOwner();
    if (!owner) return false;
    const float armor = owner->ConfigData() ? owner->ConfigData()->armor : 0;
    // Predicts the outcome without dealing damage. Armor 2500 turns 100 into 100 * 10000 / 12500 =
    // 80; the strike factor then applies, and the answer is true if 80 or fewer hit points are
    // left and the factor is 1.
    const float d = damage * 10000 / (armor + 10000);
    return owner->HitPoint().Value() - static_cast<float>(GetRealDamage(static_cast<int>(d))) <= 0;
}

int AIBehaviorAgent::GetDeadForce(int damage) {
    // Upper limits are exclusive: 69 gives 40, 70 gives 75, 110 gives 120 and 700 gives 300.
    if (damage < 70) return 40;
    if (damage < 110) return 75;
    if (damage < 700) return 120;
    return 300;
}

// --- attack positions ---

AIAttackPosition* AIBehaviorAgent::PositionOf(const engine::SceneObject* obj) {
    return obj ? const_cast<engine::SceneObject*>(obj)->GetComponent<AIAttackPosition>() : nullptr;
}

bool AIBehaviorAgent::IsFreeOrdinary(const engine::SceneObject* obj) const {
    const AIAttackPosition* pos = PositionOf(obj);
    // Free means neither reserved by a unit on its way nor occupied; special positions are left to
    // ChooseSpecialPos. A null object or one without the component counts as not free.
    return pos && !pos->WillBeUsed() && !pos->Used() && !pos->IsSpecialPos;
}

// Advances through the position sets level by level. A unit that already holds a position of its
// current level looks from the next level on: with three sets and currentLevel 1 the search starts
// at 2. On the last level OnReachLastAttackLevel may forbid a move; otherwise the unit searches
// that same level again, either for a position nearer to the player or for a random free one.
AIAttackPosition* AIBehaviorAgent::ChooseSuitableAttackPos(bool findNearest) {
    if (!LevelInSets()) return nullptr;
    const auto& sets = spawnPos->attackPositionSets;
    const int count = static_cast<int>(sets.size());
    int level = currentLevel;
    AIAttackPosition* occupied = _curAtkBunker.get();
    if (occupied && sets[currentLevel].GetAttackPositionIndex(occupied->gameObject()) != -1) {
        if (currentLevel + 1 < count) {
            level = currentLevel + 1;
        } else {
            if (!OnReachLastAttackLevel(occupied->gameObject())) return nullptr;
            if (findNearest) {
                ActionController* player = ActorManager::Instance().LocalPlayer();
                if (!player) return nullptr;
                const engine::Vector3 target = player->transform().position();
                // Starts from the unit's own distance, so the answer is strictly closer to the
                // player than where it stands, or null. Squared distances are enough for
                // comparing.
                float best = engine::SqrMagnitude(occupied->transform().position() - target);
                AIAttackPosition* answer = nullptr;
                for (const auto& ref : sets[currentLevel].attackPositions) {
                    if (!IsFreeOrdinary(ref.get())) continue;
                    const float dist = engine::SqrMagnitude(ref->transform().position() - target);
                    if (dist < best) {
                        best = dist;
                        answer = PositionOf(ref.get());
                    }
                }
                return answer;
            }
        }
    }
    for (; level < count; ++level) {
        std::vector<AIAttackPosition*> free;
        for (const auto& ref : sets[level].attackPositions)
            if (IsFreeOrdinary(ref.get())) free.push_back(PositionOf(ref.get()));
        if (free.empty()) continue;
        // The level moves only when a position was found, so a failed search leaves the unit's
        // progress unchanged; full levels are passed over.
        currentLevel = level;
        return free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    }
    return nullptr;
}

AIAttackPosition* AIBehaviorAgent::GetAttackBunker(bool findNearest) {
    AIAttackPosition* pos = ChooseSuitableAttackPos(findNearest);
    // The helper is told only about a search that succeeded.
    if (pos && _aiHelper) _aiHelper->OnSeekAttackBunker();
    return pos;
}

bool AIBehaviorAgent::CanSeekAttackBunker() {
    return _aiHelper && _aiHelper->CanSeekAttackBunker();
}

bool AIBehaviorAgent::LevelInSets() const {
    SpawnPoint* spawn = spawnPos.get();
    // Guards the searches that index the sets by currentLevel; a missing spawn point also gives
    // false.
    return spawn && currentLevel >= 0 && currentLevel < static_cast<int>(spawn->attackPositionSets.size());
}

// Scans whole levels in the direction of step until a position fits. With three sets, from 1 and
// step -1 it looks at levels 1 and 0. A hit also moves currentLevel there, and a start outside the
// sets returns null. The spawn point must exist, so callers test LevelInSets first.
AIAttackPosition* AIBehaviorAgent::FirstPosFrom(int from, int step, bool special) {
    const auto& sets = spawnPos->attackPositionSets;
    for (int level = from; level >= 0 && level < static_cast<int>(sets.size()); level += step)
        for (const auto& ref : sets[level].attackPositions) {
            AIAttackPosition* pos = PositionOf(ref.get());
            if (!(special ? pos && pos->IsSpecialPos : IsFreeOrdinary(ref.get()))) continue;
            currentLevel = level;
            return pos;
        }
    return nullptr;
}

AIAttackPosition* AIBehaviorAgent::GetRetreatBunker() {
    // The current level is searched first, so a retreat can end at another position of the same
    // level.
    return LevelInSets() ? FirstPosFrom(currentLevel, -1, false) : nullptr;
}

AIAttackPosition* AIBehaviorAgent::GetAvoidGrenadeBunker() {
    // Starts one level ahead; on the last level nothing is left to search and the result is null.
    return LevelInSets() ? FirstPosFrom(currentLevel + 1, 1, false) : nullptr;
}

AIAttackPosition* AIBehaviorAgent::ChooseSpecialPos() {
    // Whatever its reservation: the reservation itself refuses a held one.
    return LevelInSets() ? FirstPosFrom(currentLevel, 1, true) : nullptr;
}

std::vector<engine::SceneObject*> AIBehaviorAgent::GetAllAttackPoints() const {
    std::vector<engine::SceneObject*> out;
    SpawnPoint* spawn = spawnPos.get();
    Assert::Be(spawn && !spawn->attackPositionSets.empty(), "the spawn point has no attack positions");
    for (const auto& ref : spawn->attackPositionSets.back().attackPositions) out.push_back(ref.get());
    return out;
}

engine::Vector3 AIBehaviorAgent::GetLastAttackPoint() const {
    auto points = GetAllAttackPoints();
    // Uses the last entry of the last set, so that list must be filled and its final reference
    // must be alive.
    Assert::Be(!points.empty() && points.back(), "the last attack level has no position");
    return points.back()->transform().position();
}

engine::SceneObject* AIBehaviorAgent::GetPatrolPoints() const {
    return spawnPos ? spawnPos->patrolPoints.get() : nullptr;
}

engine::SceneObject* AIBehaviorAgent::GetRoutePoints() const {
    return spawnPos ? spawnPos->routePoints.get() : nullptr;
}

engine::SceneObject* AIBehaviorAgent::GetFleePoints() const {
    return spawnPos ? spawnPos->retreatPoints.get() : nullptr;
}

bool AIBehaviorAgent::OnWillOccupyBunker(AIAttackPosition* pos) {
    if (!pos) return false;
    // A repeated claim on a position this unit has already reserved succeeds and changes nothing.
    if (pos->WillUsedObj() == gameObject()) return true;
    if (pos->Used() || pos->WillBeUsed()) return false;
    // Old claims are dropped only after the new position has proved free, so a refusal leaves the
    // unit with what it had.
    if (AIAttackPosition* held = _curMovBunker.get()) held->Clear();
    if (AIAttackPosition* held = _curAtkBunker.get()) held->Clear();
    _curMovBunker = pos;
    pos->Clear();
    pos->WillBeUsed(true);
    pos->WillUsedObj(gameObject());
    return true;
}

bool AIBehaviorAgent::OnMoveStart(AIAttackPosition* pos) {
    UpdateWeaponHand(CheckWeaponHandType::None, EHiddenPoseType::None);
    // A second start is refused until OnMoveEnd, OnCancelMove or ClearBunkers resets the flag; the
    // weapon hand above is updated even then.
    if (_isEnterMoveStart) return false;
    AIAttackPosition* occupied = _curAtkBunker.get();
    if (pos && pos == occupied) {
        _curAtkBunker = nullptr;  // forgotten, still held
    } else if (!pos || (pos->WillBeUsed() && !pos->Used())) {
        if (occupied) occupied->UnUse();
        _curAtkBunker = nullptr;
    } else {
        return false;
    }
    _isEnterMoveStart = true;
    return true;
}

void AIBehaviorAgent::OnMoveEnd(AIAttackPosition* pos) {
    // Ignores an arrival that no accepted OnMoveStart preceded.
    if (!_isEnterMoveStart) return;
    // Released before Use below: pos is often the reserved position itself, and clearing it
    // afterwards would undo the occupation.
    if (AIAttackPosition* held = _curMovBunker.get()) held->Clear();
    if (AIAttackPosition* held = _curAtkBunker.get()) held->Clear();
    _curMovBunker = nullptr;
    _curAtkBunker = pos;
    if (pos) pos->Use(AcOwner());
    _isEnterMoveStart = false;
}

void AIBehaviorAgent::OnCancleWillOccupyBunker() {
    // Gives up only the reservation; the occupied position and the movement itself are not
    // touched, unlike in OnCancelMove.
    if (AIAttackPosition* held = _curMovBunker.get()) held->Clear();
    _curMovBunker = nullptr;
}

void AIBehaviorAgent::OnCancelMove() {
    if (AIAttackPosition* held = _curAtkBunker.get()) held->UnUse();
    if (AIAttackPosition* held = _curMovBunker.get()) held->UnUse();
    _curAtkBunker = nullptr;
    _curMovBunker = nullptr;
    if (BotMoveAgent* move = _botMoveAgent.get()) move->StopMove();
    // Without this reset the next OnMoveStart would be refused.
    _isEnterMoveStart = false;
}

// --- poses ---

void AIBehaviorAgent::CrossFade(const std::string& state) {
    if (auto* ani = AniAgent()) ani->CrossFade(state, kFade_AIBehaviorAgent);
}

EHiddenPoseType AIBehaviorAgent::GetCurAttackPosPose() const {
    const AIAttackPosition* pos = _curAtkBunker.get();
    return pos ? pos->hidePoseType : EHiddenPoseType::None;
}

void AIBehaviorAgent::Hide() {
    ActionController* owner = AcOwner();
    // These two kinds never play a hiding pose, even when they stand at a position that has one.
    if (owner && (owner->Type() == SPawnType::Hoplite || owner->Type() == SPawnType::HopliteOnlyBeHitByBomb))
        return;
    const EHiddenPoseType pose = GetCurAttackPosPose();
    if (pose != EHiddenPoseType::None) {
        // The state name is built from the pose name, so the animator needs a Base.Hide state for
        // every pose a position can use.
        CrossFade(std::string("Base.Hide.") + EHiddenPoseTypeName(pose));
        UpdateWeaponHand(CheckWeaponHandType::Hiding, pose);
    } else {
        CrossFade("Base.Hide.None");
    }
}

void AIBehaviorAgent::UpdateWeaponHand(CheckWeaponHandType check, EHiddenPoseType pose) {
    if (!_weaponManager) return;
    // A check of None ignores the pose and always switches, which is how OnMoveStart resets the
    // hand.
    if (check != CheckWeaponHandType::None &&
        (pose == EHiddenPoseType::Stand_Shoot || pose == EHiddenPoseType::Crouch))
        return;  // these poses shoot from where the weapon already is
    _weaponManager->SwitchHand(true);
}

bool AIBehaviorAgent::ChooseShootingPose(EHiddenPoseType pose, bool /*right*/, bool forceStand) {
    const float now = engine::Time::time();
    // Keeps units from changing pose too often. After a change at time 100, a request at 120
    // returns false and one at 130 is accepted.
    if (now - changeTime < kPoseHold) return false;
    std::string state;
    switch (pose) {
        case EHiddenPoseType::None:
            // Outside cover, forceStand beats both settings and isForceCrouch beats isForceStand.
            // With none of them set, standing and crouching are equally likely.
            if (!forceStand && isForceCrouch) state = "Base.Shot.Crouch";
            else if (!forceStand && !isForceStand)
                state = engine::Random::Range(0, 2) == 0 ? "Base.Shot.Stand" : "Base.Shot.Crouch";
            else state = "Base.Shot.Stand";
            break;
        case EHiddenPoseType::Stand_Shoot: state = "Base.Shot.Stand"; break;
        case EHiddenPoseType::Crouch_L:
        case EHiddenPoseType::Stand_L: state = "Base.Shot.Crouch_L"; break;
        case EHiddenPoseType::Crouch_R:
        case EHiddenPoseType::Stand_R: state = "Base.Shot.Crouch_R"; break;
        // No new animation is played, yet the weapon hand is still updated and the hold time
        // starts again.
        case EHiddenPoseType::Crouch: break;
    }
    if (!state.empty()) CrossFade(state);
    UpdateWeaponHand(CheckWeaponHandType::StartShooting, pose);
    changeTime = now;
    return true;
}

void AIBehaviorAgent::OnReloadStart(HWeapon* /*weapon*/) {
    auto* ani = AniAgent();
    const EHiddenPoseType pose = GetCurAttackPosPose();
    if (ani) {
        // Shotguns reloading in cover use an arm animation named after the pose; all other cases
        // share the plain reload. Movement pauses until OnReloadOver.
        if (pose != EHiddenPoseType::None && IsShotGun())
            ani->CrossFade(std::string("Layer_Arm.") + EHiddenPoseTypeName(pose), kFade_AIBehaviorAgent);
        else
            ani->CrossFade("Layer_Arm.Reload", kFade_AIBehaviorAgent);
    }
    if (BotMoveAgent* move = _botMoveAgent.get()) move->PauseMove();
}

void AIBehaviorAgent::OnReloadOver(HWeapon* /*weapon*/) {
    CrossFade("Layer_Arm.None");
    if (BotMoveAgent* move = _botMoveAgent.get()) move->ContinueMove(0);
}

float AIBehaviorAgent::Reload() {
    HWeapon* w = MasterWeapon();
    if (!w) return 0;
    w->Reload();
    // Read after the reload has begun; 0 means there is no master weapon.
    return w->CurrReloadTime();
}

// --- weapon kind ---

HWeapon* AIBehaviorAgent::MasterWeapon() const {
    PVEWeaponManager* wm = _weaponManager.get();
    return wm ? wm->MasterWeapon() : nullptr;
}

bool AIBehaviorAgent::MasterWeaponIs(WeaponType type) const {
    HWeapon* w = MasterWeapon();
    return w && w->_type == static_cast<int>(type);
}

// The marksman's tells (sweep, aim pose) go with shotguns as well, as the units were tuned.
bool AIBehaviorAgent::IsFalcrestGun() const {
    return MasterWeaponIs(WeaponType::Snipe) || MasterWeaponIs(WeaponType::Shotgun);
}

bool AIBehaviorAgent::IsMachineGun() const {
    return MasterWeaponIs(WeaponType::MachineGun);
}

bool AIBehaviorAgent::IsShotGun() const {
    return MasterWeaponIs(WeaponType::Shotgun);
}

bool AIBehaviorAgent::IsAssaultGun() const {
    return MasterWeaponIs(WeaponType::Rifle);
}

// --- targets and aiming ---

void AIBehaviorAgent::SetTarget(Pawn* target) {
    Target(target);
    // The brain and its weapon must share one target, so a null target clears the weapon's as
    // well.
    if (HWeapon* w = MasterWeapon()) w->SetTarget(target ? target->gameObject() : nullptr);
}

void AIBehaviorAgent::OnStartAim() {
    Pawn* target = Target();
    if (!target) return;
    engine::Vector3 aim;
    if (dynamic_cast<AIPlayerBase*>(target->AIAgent())) {
        AIAgent* player = target->AIAgent();
        PVEWeaponManager* pwm = player ? player->_weaponManager.get() : nullptr;
        HWeapon* scope = pwm ? pwm->MasterWeapon() : nullptr;
        // A player with a weapon who is not aiming is targeted at the first point. A player who is
        // aiming, or has no weapon, is targeted at the second, lowered by 0.01. If the point is
        // missing, the pawn's own position is used.
        if (scope && !scope->IsAiming()) {
            engine::Transform* point = target->GetPosByBodyPart(BodyPart::AIMING_POINT1);
            aim = point ? point->position() : target->transform().position();
        } else {
            engine::Transform* point = target->GetPosByBodyPart(BodyPart::AIMING_POINT2);
            aim = (point ? point->position() : target->transform().position()) - engine::Vector3(0, 0.01f, 0);
        }
    } else {
        auto* ac = dynamic_cast<ActionController*>(target);
        engine::SceneObject* head = ac ? ac->_head.get() : nullptr;
        // Other targets are aimed at just above the head object, or 1 above their origin if they
        // have none.
        aim = head ? head->transform().position() + engine::Vector3(0, 0.05f, 0)
                   : target->transform().position() + engine::Vector3(0, 1, 0);
    }
    if (HWeapon* w = MasterWeapon()) {
        w->SetBotAimPoint(aim);
        w->SetLaserRayAimPoint(aim);
    }
}

void AIBehaviorAgent::UpdateRotation() {
    auto* ani = AniAgent();
    if (!ani) return;
    const AI_STATE state = StateMech().CurrentState();
    Pawn* target = Target();
    engine::SceneObject* targetObj = target ? target->gameObject() : nullptr;
    float h = 0, v = 0;
    if (state == AI_STATE::Detecting && IsFalcrestGun()) {
        // Only the vertical angle is used, as the sweep replaces the horizontal one. The call
        // still turns the body when the target lies outside the view.
        IsTargetInVision(targetObj, h, v, true);
        ani->AngleVertical = v;
        _curDetectVal += _deltaDetectVal;
        // Reverses the sweep past either limit. With a step of 0.5, a value of 2.5 goes to 3.0,
        // the step becomes -0.5 and the next frame is back at 2.5.
        if (_curDetectVal < -2.5f || _curDetectVal > 2.5f) _deltaDetectVal = -_deltaDetectVal;
        ani->AngleHorizontal = _curDetectVal;
    } else if (state == AI_STATE::Detecting || state == AI_STATE::Firing || state == AI_STATE::Aim) {
        // For a target out of view the angles keep their last values, and the call turns the body
        // towards it for the following frames.
        if (targetObj && IsTargetInVision(targetObj, h, v, true)) {
            ani->AngleHorizontal = h;
            ani->AngleVertical = v;
        }
    }
}

// Splits the line from eye to target into forward, up and right parts and turns these into two
// angles, positive to the right and upwards. A target 10 ahead, 5 to the right and 2 below gives h
// of about 26.6 and v of about -11.3. At 12 to the right, h would be about 50.2, beyond the limit
// of 45: both angles return as 0, the result is false, and with turn set the body looks at the
// target.
bool AIBehaviorAgent::IsTargetInVision(engine::SceneObject* target, float& h, float& v, bool turn) {
    h = v = 0;
    ActionController* owner = AcOwner();
    if (!target || !owner) return false;
    engine::SceneObject* eyeBone = owner->_head ? owner->_head.get() : owner->_spine.get();
    const engine::Vector3 eye = eyeBone ? eyeBone->transform().position() : owner->transform().position();
    engine::Vector3 aim = target->transform().position();
    if (auto* ac = target->GetComponent<ActionController>(); ac && ac->_head) {
        aim = ac->_head->transform().position() - engine::Vector3(0, 0.4f, 0);
        // Depends on this unit's own kind, not the target's: an executioner aims 1.2 lower still.
        if (IsExecutioner()) aim.y -= 1.2f;
    }
    const engine::Vector3 d = aim - eye;
    const engine::Transform& self = transform();
    const engine::Vector3 forward = owner->transform().forward();
    const engine::Vector3 f = engine::Project(d, forward);
    // A negative value means the target is behind, where the angles below would look the same as
    // for one in front.
    if (engine::Dot(f, forward) >= 0) {
        const engine::Vector3 u = engine::Project(d, self.up());
        const engine::Vector3 r = engine::Project(d, self.right());
        v = engine::Angle(f, f + u);
        h = engine::Angle(f, f + r);
        if (h <= 45 && v <= 45) {
            // The signs are applied only after the limit test, which needs plain sizes.
            if (engine::Dot(u, self.up()) < 0) v = -v;
            if (engine::Dot(r, self.right()) < 0) h = -h;
            return true;
        }
    }
    h = v = 0;
    if (turn) transform().LookAt(target->transform().position());
    return false;
}

bool AIBehaviorAgent::IsTargetInRight(engine::SceneObject* target, engine::Transform* pos) const {
    ActionController* owner = AcOwner();
    if (!target || !owner) return false;
    const engine::Vector3 forward = pos ? pos->forward() : transform().forward();
    const engine::Vector3 d = target->transform().position() - owner->transform().position();
    // The sideways part of a cross product on the ground plane, ignoring height. Facing (0,0,1)
    // with the target at offset (3,0,5) gives 3, so it is on the right; a target straight ahead
    // gives 0 and counts as not right. A given pos changes only the facing, not the point measured
    // from.
    return forward.z * d.x - forward.x * d.z > 0;
}

Pawn* AIBehaviorAgent::GetNearnestPawnByType(SPawnType kind) const {
    ActionController* self = AcOwner();
    if (!self) return nullptr;
    const engine::Vector3 here = self->transform().position();
    for (const auto& ref : Pawn::AlivedPawns()) {
        Pawn* pawn = ref.get();
        // Pawns of the same faction are skipped, but a unit of faction 0 has no allies and
        // considers everyone.
        if (!pawn || (self->faction() != 0 && pawn->faction() == self->faction())) continue;
        if (pawn->Type() != kind) continue;
        if (engine::Distance(pawn->transform().position(), here) >= kSearchRange_AIBehaviorAgent) continue;
        auto* ac = dynamic_cast<ActionController*>(pawn);
        // Returns the first fitting pawn in list order within the range. Characters in custody and
        // the unit itself are passed over, while vehicles need only match kind, faction and
        // distance.
        if (ac && ac != self && !ac->InCustody) return pawn;
        if (dynamic_cast<VehicleController*>(pawn)) return pawn;
    }
    return nullptr;
}

}  // namespace Wexlo
