/*
 * Lets a behaviour tree react to things that happened to the unit, from two kinds of source. Some
 * nodes poll state on the agent, such as WarningTriger, BeHit or an event timer; CheckFight and
 * CheckRecieverCommanderOrder instead register with EventDispatcher, store what the handler saw
 * and report it in OnUpdate. WarningTriger is shared: a node that raises it makes the other nodes
 * that test it succeed too. Event timers are consumed in OnStart and their result is kept in a
 * member, so OnUpdate must follow OnStart of the same run.
 */
#include "battle/scripting/tasks/conditions/EventChecks.h"

#include <any>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_EventChecks =
    engine::TaskRegistry::Register<CheckPlayerFire>("CheckPlayerFire") &&
    engine::TaskRegistry::Register<CheckFoundBullet>("CheckFoundBullet") &&
    engine::TaskRegistry::Register<CheckBeHit>("CheckBeHit") &&
    engine::TaskRegistry::Register<CheckFight>("CheckFight") &&
    engine::TaskRegistry::Register<CheckRecieverCommanderOrder>("CheckRecieverCommanderOrder") &&
    engine::TaskRegistry::Register<CheckEventFlag>("CheckEventFlag") &&
    engine::TaskRegistry::Register<Wexlo::LansAoidSkill>("Wexlo.LansAoidSkill") &&
    engine::TaskRegistry::Register<CheckExecutTime>("CheckExecutTime");

using engine::TaskStatus;
constexpr float kLansAvoidChance = 0.2f;

// The answer while nothing has happened: Running keeps the node waiting, Failure lets the tree
// move on.
TaskStatus Waiting_EventChecks(bool returnFailure) {
    return returnFailure ? TaskStatus::Failure : TaskStatus::Running;
}

// The first option as a pawn; none for an empty or foreign option.
Pawn* FirstPawn(const MaybeOptions& options) {
    if (!options || options->empty()) return nullptr;
    const std::any& first = options->front();
    // The pointer form of any_cast returns null on a type mismatch instead of throwing. It needs
    // the exact stored type, so a raw Pawn* and a Ref<Pawn> are tried separately.
    if (const auto* p = std::any_cast<Pawn*>(&first)) return *p;
    if (const auto* r = std::any_cast<engine::Ref<Pawn>>(&first)) return r->get();
    return nullptr;
}
}  // namespace

bool ConsumeEventFlag(Wexlo::AIBehaviorAgent* agent, HAIEventFlag flag) {
    HEventTimer* timer = agent ? agent->Timer(flag) : nullptr;
    // A flag without a timer counts as not fired. Reading and resetting go together, so of two
    // nodes asking for the same flag only the first gets true until the timer fires again.
    if (!timer || !timer->isTriggered) return false;
    timer->Reset();
    return true;
}

// --- CheckPlayerFire ---

void CheckPlayerFire::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("ReturnFailure", ReturnFailure);
}

void CheckPlayerFire::OnStart() {
    flag = tasks::HandleEventOn(_aiAgent.get(), Wexlo::BotAIConfig::HandlePlayerFire);
}

TaskStatus CheckPlayerFire::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // A warned unit is answered here, before CheckEventCondition and its effects can run.
    if (agent && agent->WarningTriger && flag) return TaskStatus::Success;
    // The check runs (with its effects) whatever the switch says.
    if (CheckEventCondition() && flag) return TaskStatus::Success;
    return Waiting_EventChecks(ReturnFailure);
}

// --- CheckFoundBullet ---

void CheckFoundBullet::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("ReturnFailure", ReturnFailure);
}

TaskStatus CheckFoundBullet::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return Waiting_EventChecks(ReturnFailure);
    // Succeeds without looking at the bullet when something else has already warned the unit.
    if (agent->WarningTriger) return TaskStatus::Success;
    if (agent->FoundBullet()) {
        agent->WarningTriger = true;
        engine::Trace::Line("battle", tasks::UnitName(agent) + " found a bullet: warned");
        return TaskStatus::Success;
    }
    return Waiting_EventChecks(ReturnFailure);
}

void CheckFoundBullet::OnEnd() {
    // Clears the sighting however the run ended, so an old bullet does not answer the next run.
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->FoundBullet(false);
}

// --- CheckBeHit ---

void CheckBeHit::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("flag", flag);
}

TaskStatus CheckBeHit::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // BeHit is only read here and stays set for whichever task reacts to the hit.
    if (agent && agent->BeHit) return TaskStatus::Success;
    return Waiting_EventChecks(flag);
}

// --- CheckFight ---

CheckFight::~CheckFight() { Listen(false); }

void CheckFight::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    f.Field("ReturnFailure", ReturnFailure);
}

void CheckFight::Listen(bool on) {
    // Makes repeated calls harmless: OnStart may run again while the handler is still registered,
    // and a second registration would deliver each event twice.
    if (on == listening_) return;
    listening_ = on;
    // Built from the same object and method for both calls, so that the removal names the handler
    // that was registered.
    auto handler = engine::Handler::Of(this, &CheckFight::OnAttackStart);
    if (on) EventDispatcher::RegEvent("OnAttackStart", handler);
    else EventDispatcher::UnRegEvent("OnAttackStart", handler);
}

void CheckFight::OnStart() { Listen(true); }

MaybeOptions CheckFight::OnAttackStart(bool, const MaybeOptions& options) {
    if (options && !options->empty()) {
        const Pawn* own = gameObject()->GetComponent<Pawn>();
        // Compares the shooter with the unit's own pawn; a unit without a Pawn never counts as the
        // shooter. An event with empty options skips this and still starts the fight.
        _selfFire = own && FirstPawn(options) == own;
    }
    _startFight = true;
    return std::nullopt;
}

TaskStatus CheckFight::OnUpdate() {
    if (!_startFight) return Waiting_EventChecks(ReturnFailure);
    // The answer is in, so listening ends; `_startFight` and `_selfFire` are kept and answer later
    // runs as well.
    Listen(false);
    return _selfFire ? TaskStatus::Failure : TaskStatus::Success;
}

// --- CheckRecieverCommanderOrder ---

CheckRecieverCommanderOrder::~CheckRecieverCommanderOrder() { Listen(false); }

void CheckRecieverCommanderOrder::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto handler = engine::Handler::Of(this, &CheckRecieverCommanderOrder::OnStartExecut);
    if (on) EventDispatcher::RegEvent("StartExecut", handler);
    else EventDispatcher::UnRegEvent("StartExecut", handler);
}

void CheckRecieverCommanderOrder::OnStart() {
    _self = gameObject()->GetComponent<Pawn>();
    // Once the order has come there is nothing left to listen for, and OnUpdate succeeds from
    // `_start` alone.
    if (!_start) Listen(true);
}

MaybeOptions CheckRecieverCommanderOrder::OnStartExecut(bool, const MaybeOptions& options) {
    Pawn* ordered = FirstPawn(options);
    // The null test matters: an order without a pawn would otherwise equal the empty `_self` of a
    // unit that has no Pawn.
    if (ordered && ordered == _self.get()) {
        _start = true;
        Listen(false);
    }
    return std::nullopt;
}

TaskStatus CheckRecieverCommanderOrder::OnUpdate() { return _start ? TaskStatus::Success : TaskStatus::Running; }

// --- CheckEventFlag ---

void CheckEventFlag::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "_flag", _flag);
}

// The timer is reset by this call, so the outcome has to be kept for OnUpdate.
void CheckEventFlag::OnStart() { result = ConsumeEventFlag(_aiAgent.get(), _flag); }

TaskStatus CheckEventFlag::OnUpdate() {
    if (!result) return TaskStatus::Failure;
    // This flag does more than answer: it warns the unit, which other checks see, and halts its
    // movement.
    if (_flag == HAIEventFlag::PlayerTrigerWarning) {
        Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
        agent->WarningTriger = true;
        if (BotMoveAgent* mover = tasks::Mover(agent)) mover->StopMove();
    }
    return TaskStatus::Success;
}

// --- LansAoidSkill ---

namespace Wexlo {

void LansAoidSkill::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "_flag", _flag);
}

void LansAoidSkill::OnStart() { result = ConsumeEventFlag(_aiAgent.get(), _flag); }

TaskStatus LansAoidSkill::OnUpdate() {
    float r = engine::Random::Range(0.0f, 1.0f);
    // Both conditions must hold: a draw of 0.1 succeeds if the flag had not fired, a draw of 0.2
    // or more fails either way.
    return r < kLansAvoidChance && !result ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Wexlo

// --- CheckExecutTime ---

void CheckExecutTime::OnStart() {
    startTime = tasks::Now();
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    // Without a config the wait is 0 and the first update succeeds.
    wait = config ? config->fExecutTime : 0;
}

TaskStatus CheckExecutTime::OnUpdate() {
    // With a start at 10 s and a wait of 2.5 s this runs until the clock reads 12.5.
    return tasks::Now() - startTime >= wait ? TaskStatus::Success : TaskStatus::Running;
}
