/*
 * Drives a soldier bot from birth to removal. Birth settles its side, puts its controller on the
 * shared list of living pawns and fills its name bar and props; separate set-up steps then give it
 * speed, a gun, skills and timers. After that the AI state machine leads: entering a state picks
 * an animation, and leaving an aiming state undoes the chest rotation. Delayed steps such as
 * bleeding or the aim-and-shoot sequence are started by name, so they depend on the names
 * registered in Awake. Death, destruction and the end of battle each drop the game-end
 * subscription, and the first two also clear the living list.
 */
#include "battle/actors/units/BotAgent.h"

#include <algorithm>
#include <charconv>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/actors/units/UnitSetUp.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/GlobalHitRateManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "resources/PoolUtils.h"

using Wexlo::GROUP_ID;

namespace {
// The initialiser runs for its side effect of registering the class under this text name; the bool
// only gives the call a place to happen.
const bool registered_BotAgent = engine::ComponentRegistry::Register<BotAgent>("BotAgent");

constexpr float kFade_BotAgent = 0.1f;
constexpr float kPoseChangeGap = 30;  // seconds of game time between random shooting poses
// A path from the bot's own transform down to the bone, matched name by name. A model with another
// skeleton yields no bone, and ShowBleed then uses the bot's own position.
constexpr const char* kBleedBone =
    "Dummy001/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle";
constexpr int kBriefcaseStage = 100101;

// Does nothing when either end is missing, so callers can pass a failed spawn or an absent bone
// straight in. Position, rotation and scale are all written after the parenting because they are
// relative to the new parent, and a pooled prop may still carry the values of its last use.
void Attach_BotAgent(engine::SceneObject* prop, engine::Transform* parent, const engine::Vector3& euler,
                     float scale) {
    if (!prop || !parent) return;
    prop->transform().SetParent(parent, false);
    prop->transform().setLocalPosition(engine::Vector3(0));
    prop->transform().setLocalRotation(engine::Euler(euler));
    prop->transform().setLocalScale(engine::Vector3(scale));
}

bool IsGve() {
    return GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::GVE;
}
}  // namespace

// --- creation and birth ---

void BotAgent::Awake() {
    // A provisional side for the base's Awake; OnBorn decides again once the controller's type can
    // be asked.
    _groupId = GROUP_ID::Enemy;
    AIBehaviorAgent::Awake();
    // Removal elsewhere builds a handler from the same object and method, so both must stay the
    // same for the subscription to be found again.
    PVEGameEvents::Instance().OnGameEnd += engine::Handler::Of(this, &BotAgent::OnGameEnd);
    if (!_aiAgent) _aiAgent = GetComponent<Wexlo::AIBehaviorAgent>();
    // Invoke and InvokeRepeating refer to these methods by text. The strings must match those used
    // at the calls exactly; the compiler cannot catch a renamed method here.
    RegisterMethod("ShowBleed", [this] { ShowBleed(); });
    RegisterMethod("AimTarget", [this] { AimTarget(); });
    RegisterMethod("KillInformer", [this] { KillInformer(); });
    RegisterMethod("Stay", [this] { Stay(); });
    RegisterMethod("OnTakeOffFinish", [this] { OnTakeOffFinish(); });
    RegisterMethod("FlushHitChance", [this] { FlushHitChance(); });
}

// A bot without a controller counts as None, which the switches and comparisons below treat as an
// ordinary enemy.
SPawnType BotAgent::Kind() const {
    ActionController* owner = AcOwner();
    return owner ? owner->Type() : SPawnType::None;
}

void BotAgent::OnBorn() {
    ActionController* owner = AcOwner();
    // The side is settled before the base's OnBorn runs. The four listed kinds are on the player's
    // side; a new friendly kind must be added here or it is born an enemy.
    switch (Kind()) {
        case SPawnType::Hostage:
        case SPawnType::FriendlyForces:
        case SPawnType::People:
        case SPawnType::Informer: _groupId = GROUP_ID::FriendlyForces; break;
        default: _groupId = GROUP_ID::Enemy; break;
    }
    if (owner) {
        // The list is shared by all pawns and holds plain pointers. The search keeps a bot that is
        // born again from being listed twice, and LeaveAlivedPawns must take it out before its
        // controller goes away.
        auto& alive = Pawn::AlivedPawns();
        if (std::find(alive.begin(), alive.end(), owner) == alive.end()) alive.push_back(owner);
    }
    if (Kind() == SPawnType::Hostage) {
        StateMech().SetNextState(AI_STATE::Hosetage_squat_idle, false);
        StateMech().HostageBornStage(AI_STATE::Hosetage_squat_idle);
    }
    // Two conditions must meet: the object's name contains "Official" and the current level is the
    // briefcase stage. Renaming the prefab would silently drop the prop.
    if (owner && gameObject()->name().find("Official") != std::string::npos &&
        SectionManager::Instance().CurLevelId() == kBriefcaseStage) {
        engine::SceneObject* hand = owner->_leftHand.get();
        Attach_BotAgent(PoolUtils::Spawn("PVE/Prop/Briefcase", EPoolType::Default),
                        hand ? &hand->transform() : nullptr, {334, 97, 111}, 1);
    }
    AIBehaviorAgent::OnBorn();
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr)
        if (const ActorData* data = owner->ConfigData().get()) {
            // The record's name is a key for the localization table, not text to show directly.
            bar->SetBotName(Wexlo::Localization::GetText(data->name), data->level, data->titleColor);
            bar->SetBotIcon(data->icon);
            bar->GetBossProperty(data->strick.sType);
        }
    // Looked up once here and kept, so that ShowBleed need not search the skeleton at death.
    engine::Transform* bone = transform().Find(kBleedBone);
    bleedPosition = bone ? bone->gameObject() : nullptr;
    // Each link of the chain may be missing, for instance when no local player exists yet;
    // playerWeapon is then null, and it is not refreshed later in this class.
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* localAgent = local ? local->AIAgent() : nullptr;
    PVEWeaponManager* lwm = localAgent ? localAgent->_weaponManager.get() : nullptr;
    playerWeapon = lwm ? lwm->MasterWeapon() : nullptr;
    AddHat();
    AddBackPack();
}

void BotAgent::AddHat() {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Zero in the record means no hat. Otherwise the number becomes part of the prefab path: head
    // 7 gives "PVE/Prop/Hat_7", or "PVE/GVEProp/Part_7" in GVE mode, so a matching prefab must
    // exist for each number used.
    if (!data || data->head == 0) return;
    const std::string path = (IsGve() ? "PVE/GVEProp/Part_" : "PVE/Prop/Hat_") + std::to_string(data->head);
    engine::SceneObject* head = owner->_head.get();
    Attach_BotAgent(PoolUtils::Spawn(path, EPoolType::Default), head ? &head->transform() : nullptr,
                    {270, 90, 0}, 1.1f);
}

void BotAgent::AddBackPack() {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Works like the hat, with zero for no pack. In GVE mode hats and packs share the "Part_"
    // prefix, so their numbers come from one common range there.
    if (!data || data->back == 0) return;
    const std::string path = (IsGve() ? "PVE/GVEProp/Part_" : "PVE/Prop/BackPack_") + std::to_string(data->back);
    engine::SceneObject* back = owner->_back.get();
    // Pack 35 is modelled lying on its side.
    const engine::Vector3 euler = data->back == 35 ? engine::Vector3(-180, 0, 90) : engine::Vector3(270, 90, 0);
    Attach_BotAgent(PoolUtils::Spawn(path, EPoolType::Default), back ? &back->transform() : nullptr, euler,
                    1);
}

void BotAgent::OnDestroy() {
    // Repeats what OnDie did for a bot that died, and is the only clean-up for one destroyed
    // alive. Both removals go before the base's OnDestroy, while the controller can still be asked
    // for.
    LeaveAlivedPawns();
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &BotAgent::OnGameEnd);
    AIBehaviorAgent::OnDestroy();
}

void BotAgent::LeaveAlivedPawns() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    auto& alive = Pawn::AlivedPawns();
    // Removes every entry equal to this controller and leaves the list as it is when there is
    // none, so calling it twice does no harm.
    alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
}

void BotAgent::InitBot() {
    AIBehaviorAgent::InitBot();
    // The helper gets the same configuration pointer the bot uses, not a copy, so both see the
    // same values.
    _aiHelper = std::make_shared<HAIConfigHelper>();
    _aiHelper->aiConfig = _botAIConfig;
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (BotMoveAgent* move = _botMoveAgent.get(); move && data) move->SetMoveSpeed(data->speed);
}

void BotAgent::InitWeapons() {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Without a record the id is 0, and ArmWith then returns before touching anything. The bot
    // goes to Idle in either case.
    ArmWith(data ? units::DrawBotGun(*data) : 0);
    StateMech().SetNextState(AI_STATE::Idle, false);
}

void BotAgent::ArmWith(int weaponId) {
    ActionController* owner = AcOwner();
    std::shared_ptr<ActorData> data = owner ? owner->ConfigData() : nullptr;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!data || !wm) return;
    // An id of 0 skips only the gun; the skills below are still set up, so an unarmed bot can have
    // them.
    if (weaponId != 0) units::CreateBotGun(*wm, *data, weaponId);
    if (data->skills) {
        // A new vector of the same shared pointers: the weapon manager can reorder or shorten its
        // list without changing the record, but the skill objects themselves stay shared with
        // every bot using that record.
        std::vector<std::shared_ptr<EquipSkill>> copy(data->skills->begin(), data->skills->end());
        wm->InitBotSkill(copy, static_cast<int>(data->skillPower));
    }
    // The first skill in the manager's list becomes the current type. With no skills, or a first
    // one without base data, _curSkillType keeps its earlier value.
    if (!wm->SkillList().empty())
        if (const HSkillRoutine* first = wm->SkillList().front().get(); first && first->_skillBaseData)
            _curSkillType = static_cast<SkillType>(first->_skillBaseData->type);
}

void BotAgent::InitEventTimers() {
    // The base goes first, so the timers set below override whatever it scheduled under the same
    // flags.
    AIBehaviorAgent::InitEventTimers();
    const Wexlo::BotAIConfig* c = _botAIConfig;
    if (!c) return;
    ScheduleTimer(HAIEventFlag::CycleUseSkill, 0, c->fCycleUseSkillInterval, true);
    if (IsMachineGun()) {
        // A machine gunner holds its position.
        if (HEventTimer* t = Timer(HAIEventFlag::CycleAssault)) {
            // Reset and then disabled, so that an assault cycle started by the base cannot send
            // the gunner off to another bunker.
            t->Reset();
            t->Enable(false);
        }
    } else {
        ScheduleTimer(HAIEventFlag::CycleAssault, 0, c->fSeekAttackBunkerInterval, true);
    }
}

// --- states and animation ---

std::string BotAgent::Numbered(const std::string& prefix, int n) {
    // The upper bound is excluded: Numbered("Base.Dead.death_head", 3) gives death_head0,
    // death_head1 or death_head2. The count at each call must match the animator's states,
    // numbered from 0 without gaps.
    return prefix + std::to_string(engine::Random::Range(0, n));
}

void BotAgent::HurtPose(const char* attackClip, const char* attackState, const char* idleClip,
                        const char* idleState) {
    ::AniAgent* ani = AniAgent();
    if (!ani) return;
    // One draw picks both the clip and the state, so the stored duration belongs to the animation
    // that plays. The clip name and the state name differ, which is why callers pass both.
    const bool attack = engine::Random::Range(0, 2) == 0;
    _hurtAnimDuration = ani->GetPlayTimeLength(attack ? attackClip : idleClip);
    ani->CrossFade(attack ? attackState : idleState, kFade_BotAgent);
}

// Maps each AI state to an animator state. A state without a case, or one whose condition fails,
// leaves the running animation alone. The state names are plain text and must match the
// animator's.
void BotAgent::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    if (!ani) return;
    const SPawnType kind = Kind();
    // Appended to the environment animations below: civilian type 2 idles in
    // "Base.Environment.Idle2". Without a configuration, variant 0 is used.
    const int civilian = _botAIConfig ? _botAIConfig->fCivilianType : 0;
    auto fade = [ani](const std::string& s, float t = kFade_BotAgent) { ani->CrossFade(s, t); };
    switch (state) {
        case AI_STATE::Idle:
            if (kind == SPawnType::TargetKill || kind == SPawnType::People)
                fade("Base.Environment.Idle" + std::to_string(civilian));
            else
                fade("Base.Idle");
            break;
        case AI_STATE::Std:
        case AI_STATE::Bazooka: fade("Base.Hide.Stand_Shoot"); break;
        case AI_STATE::Hiding: Hide(); break;
        case AI_STATE::Move:
            // While climbing, the climb keeps its own animation; the two hurt states below make
            // the same exception.
            if (!OnClimb) fade("Base.Move.Default");
            break;
        case AI_STATE::AttackMove: fade("Base.Move.Attack"); break;
        case AI_STATE::HeadDead: fade(Numbered("Base.Dead.death_head", 3)); break;
        case AI_STATE::RArmDead: fade(Numbered("Base.Dead.death_arm_R", 2)); break;
        case AI_STATE::LArmDead: fade(Numbered("Base.Dead.death_arm_L", 2)); break;
        case AI_STATE::LLegDead: fade(Numbered("Base.Dead.death_leg_L", 2)); break;
        case AI_STATE::RLegDead: fade(Numbered("Base.Dead.death_leg_R", 2)); break;
        case AI_STATE::ChestDead: fade(Numbered("Base.Dead.death_chest", 2)); break;
        case AI_STATE::Firing:
        case AI_STATE::Aim: {
            // Lets the animation agent turn the chest while aiming. OnTaskQuit switches it off
            // again, so a new state that sets this flag must be added there too.
            ani->needUpdateRotation = true;
            if (kind == SPawnType::Killer || kind == SPawnType::Executioner) {
                Pawn* target = Target();
                AIAttackPosition* pos = _curAtkBunker.get();
                // These two kinds shoot standing, leaning to the side of the target as seen from
                // the attack position. Either one may be missing, and null is then passed on.
                ChooseShootingPose(EHiddenPoseType::Stand_Shoot,
                                   IsTargetInRight(target ? target->gameObject() : nullptr,
                                                   pos ? &pos->transform() : nullptr),
                                   false);
            } else if (engine::Time::time() - changeAttackPosTime >= kPoseChangeGap) {
                // Reached at most once per gap, so repeated entries into the state don't make the
                // bot fidget: after a change at 40 s, entering at 65 s keeps the pose and entering
                // at 70 s draws a new one.
                static const char* const poses[] = {"Crouch_R", "Crouch_L", "Stand"};
                fade(std::string("Base.Shot.") + poses[engine::Random::Range(0, 3)]);
                changeAttackPosTime = engine::Time::time();
            }
            break;
        }
        case AI_STATE::Detecting: {
            ani->needUpdateRotation = true;
            AIAttackPosition* pos = _curAtkBunker.get();
            // Both the attack position and the target are needed, since the hiding pose comes from
            // one and the side from the other. Without them the animation stays as it is.
            if (Pawn* target = Target(); pos && target)
                ChooseShootingPose(pos->hidePoseType, IsTargetInRight(target->gameObject(), &pos->transform()),
                                   false);
            break;
        }
        case AI_STATE::FixBomb: fade("Base.Bomb_Set"); break;
        case AI_STATE::BegGrab: fade("Base.Dead.Grab01"); break;
        case AI_STATE::RotatAniamtion: fade("Base.Move.Turn"); break;
        case AI_STATE::Walk: fade("Base.Walk"); break;
        case AI_STATE::SquatWarning: fade("Base.SquatWarning"); break;
        case AI_STATE::StandWarning: fade("Base.StandWarning"); break;
        case AI_STATE::HeadBeHit:
            if (!OnClimb)
                HurtPose("attack_head", "Base.Hurt.HeadHurt_attack", "idle_attack_head", "Base.Hurt.HeadHurt_idle");
            break;
        case AI_STATE::BodyBeHit:
            if (!OnClimb)
                HurtPose("attack_body", "Base.Hurt.BodyHurt_attack", "idle_attack_body", "Base.Hurt.BodyHurt_idle");
            break;
        case AI_STATE::Crouch_BeHit:
            fade("Base.Hurt.Crouch_Hurt");
            // Recorded by clip name, while the fade above uses the state name; the two must
            // describe the same animation for the duration to fit.
            _hurtAnimDuration = ani->GetPlayTimeLength("Assault_squat_YH hit");
            break;
        case AI_STATE::Stand_L_BeHit:
            fade("Base.Hurt.Stand_L_Hurt");
            _hurtAnimDuration = ani->GetPlayTimeLength("Assault_stand_YH L hit");
            break;
        case AI_STATE::Stand_R_BeHit:
            fade("Base.Hurt.Stand_R_Hurt");
            _hurtAnimDuration = ani->GetPlayTimeLength("Assault_stand_YH R hit");
            break;
        case AI_STATE::Hosetage_squat_idle: fade("Base.Hosetage_squat_idle"); break;
        case AI_STATE::Hosetage_stand_idle: fade("Base.Hosetage_stand_idle"); break;
        case AI_STATE::Hosetage_squat_death: fade("Base.Dead.Hostage_squat_death"); break;
        case AI_STATE::Hosetage_stand_death: fade("Base.Dead.Hostage_stand_death"); break;
        case AI_STATE::Kill_Hostage: fade("Base.Kill_Hostage"); break;
        case AI_STATE::Flee:
            // Civilians get one of two runs with a longer blend of 0.25 instead of the usual 0.1;
            // the other kinds reuse the default move.
            if (kind == SPawnType::People) fade(Numbered("Base.Move.Run", 2), 0.25f);
            else fade("Base.Move.Default");
            break;
        case AI_STATE::RandomWalk:
            // These kinds stroll with the walk of their civilian type; the rest draw one of patrol
            // states 0 to 4.
            if (kind == SPawnType::Assault || kind == SPawnType::People || kind == SPawnType::Informer)
                fade("Base.Environment.Walk" + std::to_string(civilian));
            else
                fade(Numbered("Base.PatrolRandom.State", 5));
            break;
        case AI_STATE::RandomIdle:
            // Draws from states 2 to 4 only, whereas RandomAnimation("idle") draws from 0 to 4.
            // Civilians keep the animation they had.
            if (kind != SPawnType::People)
                fade("Base.IdleRandom.State" + std::to_string(engine::Random::Range(2, 5)));
            break;
        case AI_STATE::OpenUmbrella: fade("Base.OpenUmbrella"); break;
        case AI_STATE::OpenUmbrellaIdle: fade("Base.OpenUmbrellaIdle"); break;
        case AI_STATE::OpenUmbrellaWalk: fade("Base.OpenUmbrellaWalk"); break;
        case AI_STATE::Invisible: fade("Base.Invisible"); break;
        case AI_STATE::Defense: fade("Base.Defense"); break;
        case AI_STATE::Hostage: fade("Base.Hosstage"); break;
        default: break;
    }
}

void BotAgent::OnTaskQuit(AI_STATE state) {
    // The three states here are the ones that switch chest rotation on in OnTaskEnter. Resetting
    // the chest as well keeps the last aiming twist out of the next animation.
    if (state != AI_STATE::Firing && state != AI_STATE::Detecting && state != AI_STATE::Aim) return;
    if (::AniAgent* ani = AniAgent()) {
        ani->needUpdateRotation = false;
        ani->ResetChestRotation();
    }
}

void BotAgent::RandomAnimation(const std::string& type) {
    ::AniAgent* ani = AniAgent();
    if (!ani) return;
    if (type == "idle")
        ani->CrossFade(Numbered("Base.IdleRandom.State", 5), kFade_BotAgent);
    else if (type == "move")
        ani->CrossFade(Numbered("Base.PatrolRandom.State", 5), kFade_BotAgent);
}

// --- vehicles ---

void BotAgent::OnNotifyTakeOff(int vehicleType) { units::PlayTakeOff(*this, vehicleType); }

void BotAgent::OnTakeOffFinish() {
    // Root motion is given up before the crouch starts, and the AI is enabled last, so its first
    // decision finds the bot already in its ground pose.
    units::SetRootMotion(*this, false);
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Hide.Crouch_R", kFade_BotAgent);
    EnableAI();
}

// --- death and route ends ---

void BotAgent::OnDie(bool isSuicide) {
    ActionController* owner = AcOwner();
    // A second call for the same death stops here, before bleeding can be scheduled again or the
    // base's part repeated.
    if (DeathDone() || !owner) return;
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &BotAgent::OnGameEnd);
    // Drops pending delayed calls such as AimTarget, KillInformer or FlushHitChance, so a dead bot
    // doesn't open fire. It must stay ahead of the Invoke of ShowBleed below, which it would
    // otherwise cancel too.
    CancelInvoke();
    LeaveAlivedPawns();
    if (_curBt) DisableAIBtree();
    if (_groupId == GROUP_ID::Enemy) owner->DeadCancleOutline();
    if (engine::Transform* shadow = transform().Find("Shadow")) shadow->gameObject()->SetActive(false);
    // The gun and the shield fall.
    if (engine::Transform* shield = transform().Find("Dummy002/shield"))
        if (!shield->gameObject()->GetComponent<engine::Rigidbody>())
            shield->gameObject()->AddComponent<engine::Rigidbody>()->useGravity = true;
    // A body that already has a rigidbody keeps it unchanged; only one without gets a new one with
    // gravity.
    if (HWeapon* gun = MasterWeapon())
        if (!gun->gameObject()->GetComponent<engine::Rigidbody>())
            gun->gameObject()->AddComponent<engine::Rigidbody>()->useGravity = true;
    // Blood waits 2 seconds after death. An empty BleedEffect skips ShowBleed entirely, including
    // its SelfXray(false) call.
    if (!BleedEffect.empty()) Invoke("ShowBleed", 2);
    AIBehaviorAgent::OnDie(isSuicide);
}

void BotAgent::ShowBleed() {
    ActionController* owner = AcOwner();
    engine::SceneObject* bone = bleedPosition.get();
    const engine::Vector3 self = transform().position();
    // Takes x and z from the bone but the height from the bot's root: a bone at (4, 1.2, 7) and a
    // root at height 0.1 put the blood at (4, 0.1, 7), under the upper body rather than in the
    // air.
    const engine::Vector3 at = bone ? engine::Vector3(bone->transform().position().x, self.y,
                                                      bone->transform().position().z)
                                    : self;
    if (engine::SceneObject* blood = PoolUtils::Spawn(BleedEffect, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect)) {
        blood->SetActive(true);
        PoolUtils::Despawn(blood, 15, EPoolType::Effect);
    }
    if (owner) owner->SelfXray(false);
}

void BotAgent::OnPathMoveEnd() {
    // Only the first character selects the action, and text after "_" carries a delay for action
    // 3. With "3_1.5" and an aiming delay of 2, the bot idles, aims after 1.5 s, fires at 3.5 s
    // and stops at 3.7 s.
    const std::string& after = _botAIConfig ? _botAIConfig->fAfterArrival : std::string();
    if (after.empty()) return;
    switch (after[0]) {
        case '1': Disabled(); break;
        case '2': StateMech().SetNextState(AI_STATE::Idle, false); break;
        case '3':
            StateMech().SetNextState(AI_STATE::Idle, false);
            // The target is set before the delay starts, so it is the informer nearest on arrival,
            // not the one nearest when aiming begins.
            SetTarget(GetNearnestPawnByType(SPawnType::Informer));
            Invoke("AimTarget", AfterArrivalSeconds());
            break;
        default: break;
    }
}

float BotAgent::AfterArrivalSeconds() const {
    const std::string& after = _botAIConfig ? _botAIConfig->fAfterArrival : std::string();
    float seconds = 0;
    const size_t cut = after.find('_');
    // In "3_1.5" the underscore is at index 1, so parsing starts at "1.5". The pointers lead into
    // `after`, which lives until the function returns.
    const char* first = cut == std::string::npos ? nullptr : after.data() + cut + 1;
    const char* last = after.data() + after.size();
    auto [end, ec] = first ? std::from_chars(first, last, seconds) : std::from_chars_result{last, std::errc::invalid_argument};
    // Fails for text without "_", for "3_" with nothing behind it and for non-numbers. Trailing
    // characters are accepted: "3_2s" gives 2.
    if (!first || ec != std::errc() || end == first) {
        engine::Log::Error("fAfterArrival \"" + after + "\" of " + gameObject()->name() +
                           " has no seconds after \"_\"; aiming at once");
        return 0;
    }
    return seconds;
}

void BotAgent::AimTarget() {
    StateMech().SetNextState(AI_STATE::Aim, false);
    OnStartAim();
    // Second step of the sequence begun in OnPathMoveEnd. Each step schedules the next one by
    // name, so CancelInvoke at any point ends the whole chain.
    Invoke("KillInformer", _botAIConfig ? _botAIConfig->fAimingDelay : 0);
}

void BotAgent::KillInformer() {
    StateMech().SetNextState(AI_STATE::Std, false);
    StartFire();
    // The burst lasts 0.2 s, until Stay stops the fire; the bot remains in the Std state
    // afterwards.
    Invoke("Stay", 0.2f);
}

void BotAgent::Stay() {
    StopFire();
}

void BotAgent::OnRetreatSuccess() {
    // The event lives on the stack and is passed by address, so it may be used only during the
    // call and must not be kept.
    TaskEventData escaped;
    escaped.victim = AcOwner();
    TaskManager::Instance().OnTargetEscape(&escaped);
    if (ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer())
        if (Wexlo::AIAgent* agent = local->AIAgent()) agent->DieTarget(nullptr);
    gameObject()->SetActive(false);
    Disabled();
}

void BotAgent::Disapear() {
    engine::SceneObject::Destroy(gameObject());
}

// --- hit chance and the end of battle ---

void BotAgent::StartFlushHitChance() {
    // Checks the weapon once, when the repetition starts: a bot without a gun at that moment gets
    // no updates later. Friendly forces keep the hit chance their gun came with.
    if (MasterWeapon() && Kind() != SPawnType::FriendlyForces) InvokeRepeating("FlushHitChance", 0.5f, 1);
}

void BotAgent::FlushHitChance() {
    // The gun is asked for on each tick, since it may have gone since the repetition began.
    if (HWeapon* gun = MasterWeapon()) gun->SetBotHitPercent(GlobalHitRateManager::GetInstance().GetHitRate());
}

void BotAgent::ResetTime() { T *= GlobalHitRateManager::GetInstance().time_0; }

void BotAgent::OnGameEnd(PVEGameEvents::GameEventSender* /*sender*/, PVEGameEvents::GameEventArgs* /*args*/) {
    ActionController* owner = AcOwner();
    // A living, active bot stays subscribed until its coroutine has finished; a dead or hidden one
    // has nothing to stop and unsubscribes at once.
    if (owner && owner->IsAlived() && gameObject()->activeSelf()) {
        StartCoroutine(StopAtGameEnd());
        return;
    }
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &BotAgent::OnGameEnd);
}

engine::Routine BotAgent::StopAtGameEnd() {
    // Counts real time, so slowed or paused game time at the end of battle doesn't stretch the
    // wait. Animation and AI run on for that second.
    co_await engine::WaitRealSeconds(1);
    if (::AniAgent* ani = AniAgent()) ani->Pause();
    DisableAI();
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &BotAgent::OnGameEnd);
}
