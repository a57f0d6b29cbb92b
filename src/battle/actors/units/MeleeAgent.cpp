/*
 * Runs a melee enemy, which joins the shared list of living pawns at birth and leaves it on death
 * or destruction. Hits go to the base first and may then start a flinch, whose coroutine later
 * resumes movement and restores the animation. OnTaskEnter turns states into animations, while
 * ChangeBehavior swaps the behaviour tree that drives the unit. A game-end handler added in Awake
 * freezes survivors and is removed again on death, game end or destruction. The dog variant drops
 * the random flinch and the assault cycle.
 */
#include "battle/actors/units/MeleeAgent.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/UnitSetUp.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/Localization.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "resources/PoolUtils.h"

using Wexlo::GROUP_ID;

namespace {
const bool registered_MeleeAgent = engine::ComponentRegistry::Register<MeleeAgent>("MeleeAgent") &&
                                   engine::ComponentRegistry::Register<MeleeAgent_dog>("MeleeAgent_dog");

constexpr float kFade_MeleeAgent = 0.1f;
constexpr int kZombieAlert = 5, kOxAlert = 13;

// False for a null object. The match is case-sensitive and may sit anywhere in the name.
bool NameHas_MeleeAgent(const engine::SceneObject* obj, const char* part) {
    return obj && obj->name().find(part) != std::string::npos;
}

// `prefix` followed by a whole number drawn from first..last.
std::string Numbered_MeleeAgent(const std::string& prefix, int first, int last) {
    // Range leaves out its upper bound, hence the + 1: first 1 and last 3 can give 1, 2 or 3.
    return prefix + std::to_string(engine::Random::Range(first, last + 1));
}

// Null without an owner or without actor data. The pointer doesn't keep the data alive, so use it
// at once and don't store it.
const ActorData* DataOf(const Wexlo::AIBehaviorAgent& agent) {
    const ActionController* owner = agent.AcOwner();
    return owner ? owner->ConfigData().get() : nullptr;
}
}  // namespace

// --- creation and birth ---

void MeleeAgent::Awake() {
    _groupId = GROUP_ID::Enemy;
    AIBehaviorAgent::Awake();
    // The event holds on to this agent until the handler is removed, so each way out of play
    // (OnDie, OnGameEnd, OnDestroy) has to take it off.
    PVEGameEvents::Instance().OnGameEnd += engine::Handler::Of(this, &MeleeAgent::OnGameEnd);
    // Invoke finds methods by these strings; the name must match the one OnCycleUseSkill passes.
    RegisterMethod("StopAssault", [this] { StopAssault(); });
    RegisterMethod("OnTakeOffFinish", [this] { OnTakeOffFinish(); });
    PVEUIManager* ui = PVEUIManager::Instance();
    if (!ui) return;
    if (NameHas_MeleeAgent(gameObject(), "Zombie"))
        ui->ShowAIState(kZombieAlert);
    else if (NameHas_MeleeAgent(gameObject(), "OX_Enemy"))
        ui->ShowAIState(kOxAlert);
}

void MeleeAgent::Serialize(engine::Fields& f) {
    AIBehaviorAgent::Serialize(f);
    f.Field("fastAssultDuration", fastAssultDuration);
    f.Field("BeHurtChance", BeHurtChance);
}

// An agent can be destroyed without dying first, so the list entry and the handler are removed
// here as well. Erasing an entry that is already gone changes nothing.
void MeleeAgent::OnDestroy() {
    LeaveAlivedPawns();
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &MeleeAgent::OnGameEnd);
    AIBehaviorAgent::OnDestroy();
}

void MeleeAgent::LeaveAlivedPawns() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    auto& alive = Pawn::AlivedPawns();
    alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
}

void MeleeAgent::InitEventTimers() {
    AIBehaviorAgent::InitEventTimers();
    if (const Wexlo::BotAIConfig* c = _botAIConfig) {
        if (HEventTimer* t = Timer(HAIEventFlag::CycleUseSkill)) {
            t->Reset();
            t->ScheduleAfterDelay(0, c->fCycleUseSkillInterval, true, nullptr);
            t->Enable(true);
            t->Restart();
            t->onTimeOver += engine::Event<>::Slot([this] { OnCycleUseSkill(); });
        }
    }
    _isAssulting = false;
}

// Ticks that arrive while an assault is running are ignored, so a fastAssultDuration longer than
// the skill interval can't queue a second StopAssault.
void MeleeAgent::OnCycleUseSkill() {
    if (_isAssulting) return;
    _isAssulting = true;
    Invoke("StopAssault", fastAssultDuration);
}

void MeleeAgent::InitBot() {
    AIBehaviorAgent::InitBot();
    _aiHelper = std::make_shared<HAIConfigHelper>();
    _aiHelper->aiConfig = _botAIConfig;
    if (BotMoveAgent* move = _botMoveAgent.get())
        if (const ActorData* data = DataOf(*this)) move->SetMoveSpeed(data->speed);
}

void MeleeAgent::OnBorn() {
    ActionController* owner = AcOwner();
    if (owner && _groupId == GROUP_ID::Enemy) {
        auto& alive = Pawn::AlivedPawns();
        // Only the enemy group is listed here, and the search stops a second birth from adding a
        // second entry.
        if (std::find(alive.begin(), alive.end(), owner) == alive.end()) alive.push_back(owner);
    }
    AIBehaviorAgent::OnBorn();
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr)
        if (const ActorData* data = DataOf(*this)) {
            bar->SetBotName(Wexlo::Localization::GetText(data->name), data->level, data->titleColor);
            bar->SetBotIcon(data->headIcon);
            bar->GetBossProperty(data->strick.sType);
        }
    setHidingPostureWhenMoveEnd = false;
    // A flag left set would make OnCycleUseSkill return early on each tick.
    _isAssulting = false;
    AddHat();
}

void MeleeAgent::AddHat() {
    ActionController* owner = AcOwner();
    const ActorData* data = DataOf(*this);
    // Head 0 means no hat; head 3 takes PVE/Prop/Hat_3 from the pool. Data comes through the
    // owner, so past this line the owner is known to exist.
    if (!data || data->head == 0) return;
    engine::SceneObject* prop = PoolUtils::Spawn("PVE/Prop/Hat_" + std::to_string(data->head), EPoolType::Default);
    engine::SceneObject* head = owner->_head.get();
    if (!prop || !head) return;
    prop->transform().SetParent(&head->transform(), false);
    prop->transform().setLocalPosition(engine::Vector3(0));
    prop->transform().setLocalRotation(engine::Euler(engine::Vector3(270, 90, 0)));
    prop->transform().setLocalScale(engine::Vector3(1.1f));
}

void MeleeAgent::InitWeapons() {
    ActionController* owner = AcOwner();
    std::shared_ptr<ActorData> data = owner ? owner->ConfigData() : nullptr;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!data || !wm) return;
    // The gun is created whether or not the unit has skills; the skill list below is optional.
    units::CreateBotGun(*wm, *data);
    if (data->skills) {
        std::vector<std::shared_ptr<EquipSkill>> copy(data->skills->begin(), data->skills->end());
        wm->InitBotSkill(copy, static_cast<int>(data->skillPower));
    }
}

// --- hits and hurt ---

void MeleeAgent::OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
                       Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType /*strikeType*/,
                       float /*strikeAmount*/, bool /*lockBlood*/) {
    // The base reaction raises the hurt flag on every hit it shows, so the flinch guard reads it as
    // it stood before this hit.
    const bool wasHurting = _isPlayingHurtAnim;
    // The strike type, strike amount and blood lock of the hit are not passed on: the base gets
    // None, 0 and false.
    AIBehaviorAgent::OnHit(attacker, damage, point, direction, zone, part, critical, StrikeType::None, 0, false);
    ActionController* owner = AcOwner();
    const AI_STATE state = StateMech().CurrentState();
    // Tested after the base call, so a hit that killed ends here. A hit during a running flinch,
    // at birth or while riding also skips the speed-up and the hurt sound.
    if (!owner || !owner->IsAlived() || wasHurting || state == AI_STATE::Born || state == AI_STATE::Riding) return;
    // The draw is 0 to 99, so a chance of 30 succeeds on 0 to 29, 0 never does and 100 always
    // does.
    if (_hasHurtAni && engine::Random::Range(0, 100) < BeHurtChance) {
        engine::Trace::Line("battle", gameObject()->name() + " flinches");
        EnterHurtState(nullptr);
    }
    const ActorData* data = DataOf(*this);
    // CSpeed_health is a fraction of full health, and 0 turns the speed-up off. With 0.5 and 200
    // hp it starts below 100.
    if (data && data->CSpeed_health != 0 && owner->HitPoint().Value() < data->CSpeed_health * data->hp()) {
        if (BotMoveAgent* move = _botMoveAgent.get()) move->SetMoveSpeed(data->speed2);
        if (_randMoveIdx != 1) engine::Trace::Line("battle", gameObject()->name() + " speeds up");
        // Marks the speed-up as logged and also selects Base.Move.1 when LeaveHurt restores the
        // animation.
        _randMoveIdx = 1;
        StateMech().SetNextState(AI_STATE::Move, false);
    }
    if (BotSndEffect* snd = botSndEffect.get()) snd->PlayHurt();
}

void MeleeAgent::EnterHurtState(Callback callback) { Hurt("Base.Hurt.Default", 0.5f, std::move(callback)); }

void MeleeAgent::EnterLimbState(const std::string& state, Callback callback) { Hurt(state, 1, std::move(callback)); }

// Shared by flinches (0.5 seconds) and limb breaks (1 second): stops movement, plays the animation
// and starts the timed recovery. A newer hurt replaces a recovery still waiting, and the callback
// of the replaced one is never run.
void MeleeAgent::Hurt(const std::string& state, float duration, Callback callback) {
    if (StateMech().CurrentState() == AI_STATE::Dead) return;
    BotMoveAgent* move = _botMoveAgent.get();
    // Without a navigation agent there is nothing to pause, and the state stays as it was; the
    // animation and the timer still run.
    if (move && move->NavAgent()) {
        move->PauseMove();
        StateMech().SetStateDirect(AI_STATE::BeHit);
    }
    _isPlayingHurtAnim = true;
    CrossFade(state);
    _hurtAnimDuration = duration;
    if (_leaveHurtRoutine) StopCoroutine(_leaveHurtRoutine);
    _leaveHurtRoutine = StartCoroutine(LeaveHurt(std::move(callback)));
}

// Ends a hurt once its time is up: sets the state, runs the callback if there is one, resumes
// movement and picks the animation for the state that results.
engine::Routine MeleeAgent::LeaveHurt(Callback callback) {
    co_await engine::WaitSeconds(_hurtAnimDuration);
    ActionController* owner = AcOwner();
    // The unit may have died during the wait. Returning here leaves the death state and its
    // animation alone, and the callback isn't run.
    if (StateMech().CurrentState() == AI_STATE::Dead || !owner || !owner->IsAlived()) co_return;
    StateMech().SetStateDirect(AI_STATE::Move);
    if (callback) {
        // The callback runs with the state already at Dead, so whatever it reads or changes starts
        // from there.
        StateMech().SetStateDirect(AI_STATE::Dead);
        callback();
    }
    BotMoveAgent* move = _botMoveAgent.get();
    if (move && move->NavAgent()) move->ContinueMove(0);
    _isPlayingHurtAnim = false;
    // While a skill is running its animation must not be replaced by an idle or move one.
    if (_onSkill) co_return;
    // Read afresh because the callback may have changed it. Without a callback the Move set above
    // normally leads to Base.Move followed by _randMoveIdx.
    switch (StateMech().CurrentState()) {
        case AI_STATE::Idle:
        case AI_STATE::Hiding: CrossFade("Base.Idle.Default"); break;
        case AI_STATE::Eat: CrossFade("Base.Idle.Eat"); break;
        case AI_STATE::Move: CrossFade("Base.Move." + std::to_string(_randMoveIdx)); break;
        default: break;
    }
}

// DeathDone lets the steps below run once. The tree stops first so that it gives a dying unit no
// more orders, and the unit is off the living list before the base death runs.
void MeleeAgent::OnDie(bool isSuicide) {
    if (DeathDone()) return;
    if (engine::BehaviorTree* tree = _curBt.get()) tree->DisableBehavior(false);
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &MeleeAgent::OnGameEnd);
    LeaveAlivedPawns();
    AIBehaviorAgent::OnDie(isSuicide);
}

// --- states, targets and trees ---

void MeleeAgent::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    // Without an animator the limb breaks below are skipped too, including the pause in movement
    // they bring.
    if (!ani) return;
    auto fade = [ani](const std::string& s) { ani->CrossFade(s, kFade_MeleeAgent); };
    switch (state) {
        case AI_STATE::Idle: fade("Base.Idle"); break;
        case AI_STATE::Move:
            fade(Numbered_MeleeAgent("Base.Run.Run", 1, 3));
            break;
        case AI_STATE::Walk:
        case AI_STATE::Flee:
            fade(Numbered_MeleeAgent("Base.Walk.Walk", 1, 3));
            break;
        case AI_STATE::RandomWalk:
            fade(Numbered_MeleeAgent("Base.PatrolRandom.State", 0, 4));
            break;
        case AI_STATE::Firing: fade("Base.Attack.Default"); break;
        case AI_STATE::Jump: fade("Base.Move.jump"); break;
        case AI_STATE::Dead: fade("Base.Dead.Default"); break;
        case AI_STATE::HeadDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_head", 0, 2));
            break;
        case AI_STATE::RArmDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_arm_R", 0, 1));
            break;
        case AI_STATE::LArmDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_arm_L", 0, 1));
            break;
        case AI_STATE::LLegDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_leg_L", 0, 1));
            break;
        case AI_STATE::RLegDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_leg_R", 0, 1));
            break;
        case AI_STATE::ChestDead:
            fade(Numbered_MeleeAgent("Base.Dead.death_chest", 0, 1));
            break;
        // Limb breaks go through Hurt rather than a plain fade, so they also pause movement and
        // recover after a second.
        case AI_STATE::BrokenRight: EnterLimbState("Base.Hurt.hit_break_R", nullptr); break;
        case AI_STATE::BrokenLeft: EnterLimbState("Base.Hurt.hit_break_L", nullptr); break;
        case AI_STATE::BegGrab: fade("Base.Dead.Grab01"); break;
        case AI_STATE::FloatDeath: fade("Base.Dead.die_skill_01"); break;
        case AI_STATE::Invisible: fade("Base.Invisible"); break;
        default: break;
    }
}

// Swaps the current tree for the one whose group number equals the type. The old tree is disabled
// and cleared first, so if no such group exists the error is logged and the unit has no current
// tree. The result is true in each case.
bool MeleeAgent::ChangeBehavior(EBehaviorType type) {
    if (type == _curBehaviorType) return true;
    if (engine::BehaviorTree* tree = _curBt.get()) {
        tree->DisableBehavior(true);
        tree->DisableBehavior(false);
    }
    CurBt(nullptr);
    // Called between the two trees: the old one is already cleared and the new one isn't set yet.
    OnChangeBehavior();
    if (engine::BehaviorTree* next = TreeOfGroup(static_cast<int>(type))) {
        CurBt(next);
        next->EnableBehavior();
        engine::BehaviorManager::RestartBehavior(next);
        // Recorded only once a tree was found, which is what lets a repeated request for the same
        // type return at the top without a restart.
        _curBehaviorType = type;
        engine::Trace::Line("battle", gameObject()->name() + " switches to tree " +
                                          std::to_string(static_cast<int>(type)));
    } else {
        engine::Log::Error(gameObject()->name() + " has no behaviour tree of group " +
                           std::to_string(static_cast<int>(type)));
    }
    return true;
}

bool MeleeAgent::OnReachLastAttackLevel(engine::SceneObject* /*pos*/) {
    // Does nothing if the AttackPlayer tree is already the current one.
    ChangeBehavior(EBehaviorType::AttackPlayer);
    return false;
}

MeleeAttackPoint* MeleeAgent::CurrMeleeAttackPoint() const { return currMeleeAttackPoint.get(); }

// Stores the point and mirrors it in the tree, so the tree's tasks and this agent agree on it. A
// tree without the variable is left alone, and a null point clears both.
void MeleeAgent::CurrMeleeAttackPoint(MeleeAttackPoint* point) {
    currMeleeAttackPoint = point;
    engine::BehaviorTree* tree = _curBt.get();
    if (!tree || !tree->HasVariable("MeleeAttackPos")) return;
    // Set refuses a variable of another kind.
    tree->SetVariable<engine::Ref<engine::SceneObject>>("MeleeAttackPos", point ? point->gameObject() : nullptr);
}

// --- vehicles and escape ---

void MeleeAgent::OnNotifyTakeOff(int vehicleType) { units::PlayTakeOff(*this, vehicleType); }

// Root motion goes off before Move and the AI start, so the animation stops driving the object's
// position when navigation takes over.
void MeleeAgent::OnTakeOffFinish() {
    units::SetRootMotion(*this, false);
    StateMech().SetNextState(AI_STATE::Move, false);
    EnableAI();
}

// Reported to the task manager as an escape; OnDie isn't called here.
void MeleeAgent::OnRetreatSuccess() {
    TaskEventData escaped;
    escaped.victim = AcOwner();
    TaskManager::Instance().OnTargetEscape(&escaped);
    Disabled();
}

// A living, active unit gets a last second before it freezes, and its handler stays on until then.
// Any other unit just drops the handler.
void MeleeAgent::OnGameEnd(PVEGameEvents::GameEventSender* /*sender*/, PVEGameEvents::GameEventArgs* /*args*/) {
    ActionController* owner = AcOwner();
    if (owner && owner->IsAlived() && gameObject()->activeSelf()) {
        StartCoroutine(StopAtGameEnd());
        return;
    }
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &MeleeAgent::OnGameEnd);
}

engine::Routine MeleeAgent::StopAtGameEnd() {
    // Real time, so a slowed or stopped game clock doesn't stretch the wait.
    co_await engine::WaitRealSeconds(1);
    if (::AniAgent* ani = AniAgent()) ani->Pause();
    DisableAI();
    PVEGameEvents::Instance().OnGameEnd -= engine::Handler::Of(this, &MeleeAgent::OnGameEnd);
}

// --- dogs ---

void MeleeAgent_dog::Awake() {
    MeleeAgent::Awake();
    // Set after the base Awake so that nothing in it can overrule the value. OnHit then skips the
    // random flinch, while limb breaks still reach Hurt.
    _hasHurtAni = false;
}

// Goes past MeleeAgent's version on purpose: the skill timer gets no OnCycleUseSkill handler, so
// the timer starts no assault for a dog.
void MeleeAgent_dog::InitEventTimers() { AIBehaviorAgent::InitEventTimers(); }
