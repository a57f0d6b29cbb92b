/*
 * Carries a boss from birth to death and lends parts of that to other bosses through static
 * helpers. Birth lists the boss among the living and fills its bar; death takes it off that list
 * before the kill-all walks it. Breaking is posted as a pending event for the trees to read, while
 * a broken limb switches the AI off until a delayed call brings it back. The skill cycle is two
 * linked timers, the first rearming the second at the local player.
 */
#include "battle/actors/units/bosses/BossAgent.h"

#include <algorithm>

#include "battle/actors/bases/HFlagType.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/interface/UIAgent.h"
#include "battle/interface/panels/BossUIAgent.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

using Wexlo::GROUP_ID;

namespace {
const bool registered_BossAgent = engine::ComponentRegistry::Register<BossAgent>("BossAgent");
constexpr float kFade_BossAgent = 0.1f;
constexpr float kActiveSkillPeriod = 10;  // seconds
constexpr int kBossFlag = static_cast<int>(HFlagType::Boss);
}  // namespace

BossAgent::BossAgent() {
    _groupId = GROUP_ID::Enemy;
}

void BossAgent::Awake() {
    _groupId = GROUP_ID::Enemy;
    AIBehaviorAgent::Awake();
    // Replaces the whole flag set, so it has to come after the base Awake for the boss flag to be
    // the sole one left.
    flags = {kBossFlag};
    // The name must match the string EnterHurtState passes to Invoke, or the hurt reaction would
    // have no way to end.
    RegisterMethod("LeaveHurtState", [this] { LeaveHurtState(); });
}

void BossAgent::InitBot() {
    AIBehaviorAgent::InitBot();
    _aiHelper = std::make_shared<HAIConfigHelper>();
    _aiHelper->aiConfig = _botAIConfig;
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (BotMoveAgent* move = _botMoveAgent.get(); move && data) {
        move->SetMoveSpeed(data->speed);
        // The speed goes into the default as well, so a later return to the default speed gives
        // the configured value.
        move->defaultSpeed = data->speed;
    }
}

void BossAgent::InitWeapons() {
    ActionController* owner = AcOwner();
    std::shared_ptr<ActorData> data = owner ? owner->ConfigData() : nullptr;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!data || !wm) return;
    // The first listed weapon is the one created; an empty list gives 0, which means no weapon,
    // and the skills are still set up below.
    const int id = data->botWeaponIds.empty() ? 0 : data->botWeaponIds[0];
    if (id != 0) {
        const float damage = static_cast<float>(data->weaponDamage);
        const int hitPercent = static_cast<int>(data->aiHitPercent);
        // A weapon from a bundle arrives frames later: its parameters go with the load's end.
        engine::Ref<PVEWeaponManager> holder = wm;
        // The callback holds copies of the numbers and a Ref that is tested before use, so it
        // depends neither on this agent nor on the config still being there when the load ends.
        wm->CreateWeapon(id, [holder, damage, hitPercent](HWeapon*) {
            if (HWeapon* main = holder ? holder->MasterWeapon() : nullptr) main->SetBotWeaponParam(damage, hitPercent);
        });
    }
    if (data->skills) {
        // Copies the list but not its entries: the manager gets its own vector, whose EquipSkill
        // objects are still shared with the actor data.
        std::vector<std::shared_ptr<EquipSkill>> copy(data->skills->begin(), data->skills->end());
        wm->InitBotSkill(copy, static_cast<int>(data->skillPower));
    }
    if (!wm->SkillList().empty())
        if (const HSkillRoutine* first = wm->SkillList().front().get(); first && first->_skillBaseData)
            _curSkillType = static_cast<SkillType>(first->_skillBaseData->type);
}

void BossAgent::JoinAlivedPawns(Wexlo::AIBehaviorAgent& agent) {
    ActionController* owner = agent.AcOwner();
    if (!owner || agent._groupId != GROUP_ID::Enemy) return;
    auto& alive = Pawn::AlivedPawns();
    // The search before the insert keeps a second birth from listing the same boss twice.
    if (std::find(alive.begin(), alive.end(), owner) == alive.end()) alive.push_back(owner);
}

void BossAgent::ShowBossLabel(Wexlo::AIBehaviorAgent& agent, bool bossProperty) {
    ActionController* owner = agent.AcOwner();
    UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr;
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (!bar || !data) return;
    bar->SetBotName(Wexlo::Localization::GetText(data->name), data->level, data->titleColor);
    bar->SetBotIcon(data->headIcon);
    if (bossProperty) bar->GetBossProperty(data->strick.sType);
}

void BossAgent::BossBirth(bool bossProperty) {
    JoinAlivedPawns(*this);
    AIBehaviorAgent::OnBorn();
    ShowBossLabel(*this, bossProperty);
}

void BossAgent::OnBorn() {
    BossBirth(true);
    setHidingPostureWhenMoveEnd = false;
}

void BossAgent::LeaveAlivedPawns() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    auto& alive = Pawn::AlivedPawns();
    // Does nothing when the boss is not listed, so the repeated call on the DieAnnouncing path is
    // harmless.
    alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
}

void BossAgent::OnDie(bool isSuicide) {
    // Read before the base call, which carries out the death; a repeated OnDie then stops below
    // without a second kill-all or death sound.
    const bool first = !DeathDone();
    // The kill-all makes no exception for the boss that starts it, so the boss must be off the
    // list before MakeAllBotsDie takes its snapshot.
    LeaveAlivedPawns();
    AIBehaviorAgent::OnDie(isSuicide);
    if (!first) return;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " died");
    MakeAllBotsDie();
    if (BotSndEffect* snd = botSndEffect.get()) snd->PlayDeadSound();
    ActionController* owner = AcOwner();
    if (auto* panel = owner ? dynamic_cast<BossUIAgent*>(owner->SelfUIAgent()) : nullptr) panel->HidePanel(true);
}

void BossAgent::EnterBreaking() {
    if (StateMech().CurrentState() == AI_STATE::EnterBreaking) return;
    // Posts the event without changing the state; the trees have to react to it. There is a single
    // slot, so a newer event replaces one not yet handled.
    mBossEvent = HAIEventFlag_Boss::Breaking;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " event Breaking");
}

void BossAgent::ExitBreaking() {
    StateMech().SetNextState(AI_STATE::ExitBreaking, false);
    if (ActionController* owner = AcOwner()) owner->RecoverStrick();
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " breaking over");
}

void BossAgent::LookAtTarget() {
    Pawn* target = Target();
    if (!target) return;
    // At distance zero there is no direction to face, so the rotation is left alone.
    if (engine::Distance(target->transform().position(), transform().position()) > 0)
        transform().LookAt(target->transform().position());
}

// Turns a state into its clip, sound or facing. A missing animation agent skips just the clips:
// aiming still turns the boss and a roar is still heard.
void BossAgent::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    auto fade = [ani](const char* s) {
        if (ani) ani->CrossFade(s, kFade_BossAgent);
    };
    switch (state) {
        case AI_STATE::Idle:
        case AI_STATE::Hiding: fade("Base.Idle.Default"); break;
        case AI_STATE::Move: fade("Base.Move.Default"); break;
        case AI_STATE::Dead: fade("Base.Dead.Default"); break;
        case AI_STATE::Firing: fade("Base.Attack.Default"); break;
        case AI_STATE::Detecting:
        case AI_STATE::Aim: LookAtTarget(); break;
        case AI_STATE::Roar:
            if (BotSndEffect* snd = botSndEffect.get()) snd->playCreazySound(0);
            fade("Base.Roar.Default");
            break;
        case AI_STATE::BrokenLimb:
            fade("Base.Hurt.Limb");
            // EnterHurtState does not test the playing flag itself, so this check keeps a second
            // broken limb from scheduling another LeaveHurtState during the reaction.
            if (_hasHurtAni && !bossAgent_isPlayingHurtAnim) EnterHurtState();
            break;
        case AI_STATE::EnterBreaking: fade("Base.Breaking.Enter"); break;
        case AI_STATE::ExitBreaking: fade("Base.Breaking.Exit"); break;
        default: break;
    }
}

void BossAgent::EnterHurtState() {
    if (StateMech().CurrentState() == AI_STATE::Dead) return;
    DisableAI();
    bossAgent_isPlayingHurtAnim = true;
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Hurt.Default", kFade_BossAgent);
    // The AI stays off until this delayed call, 1.8 seconds later by default.
    Invoke("LeaveHurtState", bossAgent_hurtAnimDuration);
}

void BossAgent::LeaveHurtState() {
    // A boss that died during the reaction stays as it is: its AI is not switched back on and the
    // idle clip does not replace the death clip.
    if (StateMech().CurrentState() == AI_STATE::Dead) return;
    if (_curBt || TreeOfGroup(0)) EnableAI();
    bossAgent_isPlayingHurtAnim = false;
    if (::AniAgent* ani = AniAgent()) ani->CrossFade("Base.Idle.Default", kFade_BossAgent);
}

int BossAgent::KillEveryOtherEnemy() {
    // The spawner stops first, so it does not add new enemies while the present ones are being
    // killed.
    if (TaskLevel* level = TaskLevel::Instance()) level->StopSpawnEnemy();
    // Deaths edit the list, and a unit that stays listed must not be killed twice.
    const std::vector<engine::Ref<Pawn>> snapshot = Pawn::AlivedPawns();
    auto& alive = Pawn::AlivedPawns();
    int killed = 0;
    for (const auto& ref : snapshot) {
        Pawn* pawn = ref.get();
        // Life is tested at each turn, so a unit that fell through an earlier kill in this loop is
        // not killed or counted again. With a living enemy A, a living hostage B and a dead unit C
        // listed, A is killed and removed, B is passed over by the continue and stays listed, C is
        // removed uncounted, and the answer is 1.
        if (pawn && pawn->IsAlived()) {
            Wexlo::AIAgent* agent = pawn->AIAgent();
            if (!agent || agent->_groupId != GROUP_ID::Enemy) continue;
            pawn->killSelf();
            ++killed;
        }
        // A death step that leaves its unit listed (a vehicle that cannot die), or a unit already
        // gone: none of them counts as alive after the boss.
        alive.erase(std::remove_if(alive.begin(), alive.end(),
                                   [pawn](const engine::Ref<Pawn>& p) { return p.get() == pawn; }),
                    alive.end());
    }
    if (killed > 0) engine::Trace::Line("battle", "kill-all " + std::to_string(killed));
    return killed;
}

void BossAgent::KillEveryOtherEnemyOutsideChallenge() {
    // Returns before the spawner is touched, so in challenge mode the waves go on as well.
    if (GlobalMiscData::Instance().isChallengeGame()) return;
    KillEveryOtherEnemy();
}

void BossAgent::MakeAllBotsDie() {
    KillEveryOtherEnemy();
}

void BossAgent::MakeOtherBotsDie() {
    if (TaskLevel* level = TaskLevel::Instance()) level->StopSpawnEnemy();
}

void BossAgent::SendSomeEnemyDead() {
    // Sent as an AIAgent pointer, as BossAgent_Ball does, so listeners get one payload type
    // whichever boss died.
    EventDispatcher::SendEvent("SomeEnemyDead", Options{static_cast<Wexlo::AIAgent*>(this)});
}

void BossAgent::InitBossSkillTimers(Wexlo::AIBehaviorAgent& agent) {
    const Wexlo::BotAIConfig* c = agent._botAIConfig;
    // Without a config row nothing is changed, and the assault and crouch timers keep their base
    // setup. Callers run their base InitEventTimers first, and a timer that is not found is
    // skipped.
    if (!c) return;
    for (HAIEventFlag off : {HAIEventFlag::CycleAssault, HAIEventFlag::PlayerCrouching})
        if (HEventTimer* t = agent.Timer(off)) t->Enable(false);
    if (HEventTimer* t = agent.Timer(HAIEventFlag::CycleUseSkill)) {
        t->Reset();
        t->ScheduleAfterDelay(0, c->fCycleUseSkillInterval, true, nullptr);
        t->Enable(true);
        t->Restart();
        Wexlo::AIBehaviorAgent* self = &agent;  // the timers die with the agent
        t->onTimeOver += engine::Event<>::Slot([self] { OnCycleUseSkill(*self); });
    }
}

void BossAgent::OnCycleUseSkill(Wexlo::AIBehaviorAgent& agent) {
    HEventTimer* t = agent.Timer(HAIEventFlag::ActiveUseSkill);
    if (!t) return;
    // Each cycle starts the active-skill timer afresh, dropping what was left of the last one, and
    // asks for the local player again so the target is current.
    t->Reset();
    t->ScheduleAfterDelay(0, kActiveSkillPeriod, true, nullptr);
    t->Enable(true);
    t->Restart();
    t->Target(Wexlo::ActorManager::Instance().LocalPlayer());
}

void BossAgent::OwnAniOver() {
    const AI_STATE state = StateMech().CurrentState();
    ActionController* owner = AcOwner();
    if (state == AI_STATE::BrokenLimb) {
        if (owner && owner->IsInvincible()) owner->SetInvincible(false, 100);
    } else if (state == AI_STATE::Born) {
        // Birth ends invincibility without testing for it, then goes idle before tree group 0
        // starts, so the tree begins from Idle and not from Born.
        if (owner) owner->SetInvincible(false, 100);
        StateMech().SetNextState(AI_STATE::Idle, false);
        StartGroupZero();  // a boss without tree group 0 is a content fault, raised here
    }
}

void BossAgent::DieAnnouncing(bool isSuicide) {
    const bool first = !DeathDone();
    LeaveAlivedPawns();
    // The qualified call is needed: a virtual OnDie would land in the derived class, which calls
    // DieAnnouncing again without end.
    BossAgent::OnDie(isSuicide);
    if (!first) return;
    SendSomeEnemyDead();
    // OnDie has already run one kill-all; this one catches enemies listed since then, for instance
    // by a listener to the event, and otherwise finds none left.
    MakeAllBotsDie();
}
