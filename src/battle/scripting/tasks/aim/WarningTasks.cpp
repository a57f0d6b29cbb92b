/*
 * Plays out a unit's reaction to something it noticed. WarningAction moves through its stages in
 * OnUpdate: the guard delay, BeginGuard, ShowWarning a second later, then the end of the guard,
 * with two flags that outlive the run marking what is done. AITrigerWarning does its work in
 * OnStart, where it tells the living pawns, and afterwards only waits. The other tasks are plain
 * waits on times from the configuration row, by the clock or by a coroutine.
 */
#include "battle/scripting/tasks/aim/WarningTasks.h"

#include "battle/actors/units/CivilianAgent.h"
#include "battle/actors/units/Umbrella.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/StageRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WarningTasks =
    engine::TaskRegistry::Register<WarningAction>("WarningAction") &&
    engine::TaskRegistry::Register<DelayWarningAction>("DelayWarningAction") &&
    engine::TaskRegistry::Register<AITrigerWarning>("AITrigerWarning") &&
    engine::TaskRegistry::Register<WaitResponseTime>("WaitResponseTime") &&
    engine::TaskRegistry::Register<WaitSecends>("WaitSecends");

using engine::TaskStatus;
constexpr float kWarningAfter = 1;  // seconds into the guard
constexpr int kUmbrellaCivilian = 8;

// None stands for a missing agent or owner. It is neither Animal nor People, so the code below
// treats such a unit like a soldier: stance, Warning banner and enemy sound.
SPawnType KindOf_WarningTasks(const Wexlo::AIBehaviorAgent* agent) {
    return agent && agent->AcOwner() ? agent->AcOwner()->Type() : SPawnType::None;
}

void PlayScene(SceneSoundEffect sound) {
    if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get()) se->PlaySceneSEBySoundType(sound);
}
}  // namespace

// --- WarningAction ---

void WarningAction::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("Delay", Delay);
}

float WarningAction::GuardFactor() {
    const Wexlo::StageLevel* row = Wexlo::DAO<Wexlo::StageLevel>::GetById(SectionManager::Instance().subLevelId);
    return row ? row->fGuardFac : 1;
}

// Only the run's own clock restarts here. The flags and the guard's start stay, so a run begun
// after the guard has expired succeeds on its first update, and one begun during the guard waits
// out the rest.
void WarningAction::OnStart() { _st = tasks::Now(); }

// Needs a non-null agent, which OnUpdate has checked. Called once per node, because the flag set
// here is never cleared.
void WarningAction::BeginGuard() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const Wexlo::BotAIConfig* config = agent->_botAIConfig;
    _hasEnterWarning = true;
    // Each lookup on the way to the umbrella may come up empty; the guard then goes on without the
    // drop.
    if (config && config->fCivilianType == kUmbrellaCivilian)
        if (auto* civilian = dynamic_cast<CivilianAgent*>(agent))
            if (engine::SceneObject* prop = civilian->Prop.get())
                if (auto* umbrella = prop->GetComponent<Umbrella>()) {
                    umbrella->BeThrowAeay();
                    engine::Trace::Line("battle", "civilian " + tasks::UnitName(agent) + " drops the umbrella");
                }
    float guard = config ? config->fGuardTime : 0;
    float extra = config ? engine::Random::Range(0.0f, config->fRadomGuardTime) : 0;
    // Replaces the value loaded from the tree. A guard time of 2 with 0.5 drawn at random and a
    // stage factor of 1.2 gives 3 seconds. Without a row it is 0, and the guard ends in the same
    // update it began.
    Delay = (guard + extra) * GuardFactor();
    // Paired with ContinueMove in OnUpdate, which both successful exits call; a new exit after
    // this point has to resume the movement too.
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->PauseMove();
    SPawnType kind = KindOf_WarningTasks(agent);
    if (kind != SPawnType::Animal) {
        // An even chance of crouching or standing. Animals get neither a stance nor a banner, but
        // the timing and the trigger below still apply to them.
        tasks::Enter(agent, engine::Random::Range(0.0f, 1.0f) > 0.5f ? AI_STATE::SquatWarning : AI_STATE::StandWarning);
        tasks::ShowBanner(kind == SPawnType::People ? Wexlo::AIState::PeopleWarning : Wexlo::AIState::Warning);
    }
    agent->WarningTriger = true;
    // The guard is timed from here, so the delay before it does not count towards its length.
    _startTime = tasks::Now();
    engine::Trace::Line("battle", "warning " + tasks::UnitName(agent) + ": guard " + engine::Format::General(Delay) + " s");
}

void WarningAction::ShowWarning() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // A unit that died during the guard shows no mark and makes no sound; the caller counts the
    // warning as shown all the same.
    if (!tasks::IsAlive(agent)) return;
    if (UIAgent* mark = agent->AcOwner()->SelfUIAgent()) mark->ShowWarning();
    bool civilian = KindOf_WarningTasks(agent) == SPawnType::People;
    PlayScene(civilian ? SceneSoundEffect::CivilianShockSE : SceneSoundEffect::EnemyShockSE);
    engine::Trace::Line("battle", "warning mark " + tasks::UnitName(agent) + (civilian ? ": CivilianShockSE" : ": EnemyShockSE"));
}

TaskStatus WarningAction::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    BotMoveAgent* mover = tasks::Mover(agent);
    // A hit cuts the warning short at any stage, the delay included, and counts as success.
    if (agent->BeHit) {
        if (mover) mover->ContinueMove(0);
        return TaskStatus::Success;
    }
    if (!_hasEnterWarning) {
        const Wexlo::BotAIConfig* config = agent->_botAIConfig;
        // The delay must be exceeded, not just reached: even with 0, an update at the very time of
        // the start still waits.
        if (tasks::Now() - _st <= (config ? config->fGuardDelay : 0)) return TaskStatus::Running;
        BeginGuard();
    }
    // Tested before the guard's end, so a long frame that passes both times still shows the mark.
    // With short frames a guard of 0.5 seconds ends without one.
    if (!_hasShow && tasks::Now() - _startTime >= kWarningAfter) {
        ShowWarning();
        _hasShow = true;
    }
    if (tasks::Now() - _startTime < Delay) return TaskStatus::Running;
    if (mover) mover->ContinueMove(0);
    return TaskStatus::Success;
}

// --- DelayWarningAction ---

void DelayWarningAction::OnStart() {
    startTime = tasks::Now();
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    // Without a row the delay is 0 and the first update succeeds.
    duration = config ? config->fGuardDelay : 0;
}

TaskStatus DelayWarningAction::OnUpdate() {
    return tasks::Now() - startTime >= duration ? TaskStatus::Success : TaskStatus::Running;
}

// --- AITrigerWarning ---

void AITrigerWarning::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duration", duration);
}

void AITrigerWarning::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // A unit that is dead before its alarm leaves hasTrigger false, and OnUpdate then succeeds at
    // once. A repeated run keeps the old start time, so it waits only for what is left of the
    // duration.
    if (!tasks::IsAlive(agent) || hasTrigger) return;
    _startTime = tasks::Now();
    agent->WarningTriger = true;
    Pawn* local = Wexlo::ActorManager::Instance().LocalPlayer();
    // Stays null when there is no local pawn or its agent is not an AIPlayer; the event is sent
    // with that null.
    AIPlayerBase* player = local ? dynamic_cast<AIPlayer*>(local->AIAgent()) : nullptr;
    int told = 0;
    // A copy: a told unit may change the list.
    std::vector<engine::Ref<Pawn>> alive = Pawn::AlivedPawns();
    for (const engine::Ref<Pawn>& p : alive) {
        auto* character = dynamic_cast<ActionController*>(p.get());
        Wexlo::AIAgent* other = character ? character->AIAgent() : nullptr;
        // Pawns that are not action controllers or have no agent are neither told nor counted. The
        // sender is not filtered out.
        if (!other) continue;
        other->OnPlayerEvent(player, PlayerEvent::TrigerWarning);
        ++told;
    }
    hasTrigger = true;
    engine::Trace::Line("battle", "alarm from " + tasks::UnitName(agent) + " to " + std::to_string(told) + " characters");
}

TaskStatus AITrigerWarning::OnUpdate() {
    if (!hasTrigger || tasks::Now() - _startTime >= duration) return TaskStatus::Success;
    return TaskStatus::Running;
}

// --- WaitResponseTime, WaitSecends ---

float WaitResponseTime::Wait() const {
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    return config ? config->fGuardTime : 0;
}

// Only the source of the time differs: the inherited E_Delay reaches this through the virtual
// call.
float WaitSecends::Wait() const {
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    return config ? config->fExecutTime : 0;
}

// The time is read once, as the wait begins, so later changes to the row do not alter it. The
// routine writes to a member afterwards, so the task has to outlive the wait.
engine::Routine WaitResponseTime::E_Delay() {
    co_await engine::WaitSeconds(Wait());
    isFire = true;
}

void WaitResponseTime::OnStart() { StartCoroutine(E_Delay()); }

TaskStatus WaitResponseTime::OnUpdate() { return isFire ? TaskStatus::Success : TaskStatus::Running; }
