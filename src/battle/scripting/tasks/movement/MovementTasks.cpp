/*
 * Times a jump and a speed change, wraps a wander that a shot can end, and matches a unit's
 * advance against the level's current wave event. The timed tasks stamp tasks::Now() in OnStart
 * and compare against it in OnUpdate, so a start has to come before the first update. MWander is
 * also driven from outside the tree: the OnAttackStart event sets a flag that its next update
 * reads.
 */
#include "battle/scripting/tasks/movement/MovementTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
const bool registered_MovementTasks =
    engine::TaskRegistry::Register<Wexlo::JumpTo>("Wexlo.JumpTo") &&
    engine::TaskRegistry::Register<MWander>("MWander") &&
    engine::TaskRegistry::Register<SpeedUp>("SpeedUp") &&
    engine::TaskRegistry::Register<LansquenetMoveEvent>("LansquenetMoveEvent");

using engine::TaskStatus;

// MWander derives from WanderTask, not HAction, so it reaches its agent through the scene object
// here.
Wexlo::AIBehaviorAgent* AgentOf(engine::SceneObject* o) {
    return o ? o->GetComponentInChildren<Wexlo::AIBehaviorAgent>(true) : nullptr;
}
}  // namespace

// --- JumpTo ---

namespace Wexlo {

void JumpTo::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    SharedField(f, "target", target);
    f.Field("duration", duration);
}

void JumpTo::OnStart() {
    AIBehaviorAgent* agent = _aiAgent.get();
    tasks::Enter(agent, AI_STATE::Jump);
    if (BotMoveAgent* mover = tasks::Mover(agent)) mover->StopMove();
    engine::SceneObject* to = target.Get().get();
    // The controller is looked up on the object jumped to, not on the unit, which is handed to it
    // as an argument.
    if (JumpController* jump = to ? to->GetComponent<JumpController>() : nullptr) jump->Jump(agent, to, duration);
    _isJumping = true;
    _jumpStageTime = tasks::Now();
}

TaskStatus JumpTo::OnUpdate() {
    if (!tasks::IsAlive(_aiAgent.get()) || !_isJumping) return TaskStatus::Failure;
    // The end is judged by the clock alone: with a duration of 5 and a start at 10, the task runs
    // until the clock reads 15 and then succeeds.
    return tasks::Now() - _jumpStageTime < duration ? TaskStatus::Running : TaskStatus::Success;
}

void JumpTo::OnEnd() {
    tasks::Enter(_aiAgent.get(), AI_STATE::Idle);
    _isJumping = false;
}

}  // namespace Wexlo

// --- MWander ---

MWander::~MWander() { Listen(false); }

// Keeps registration balanced: a repeated call with the same value returns early, so the update,
// the end and the destructor can each switch the listener off without unregistering twice.
void MWander::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto handler = engine::Handler::Of(this, &MWander::OnAttackStart);
    if (on) EventDispatcher::RegEvent("OnAttackStart", handler);
    else EventDispatcher::UnRegEvent("OnAttackStart", handler);
}

void MWander::OnStart() {
    WanderTask::OnStart();
    tasks::Enter(AgentOf(gameObject()), AI_STATE::Walk);
    Listen(true);
}

MaybeOptions MWander::OnAttackStart(bool, const MaybeOptions&) {
    _startFight = true;
    return std::nullopt;
}

// The handler only sets the flag; the tree learns of the shot here, on the next tick. A restart
// after a shot therefore succeeds at its first update, without wandering.
TaskStatus MWander::OnUpdate() {
    if (!_startFight) return WanderTask::OnUpdate();
    Listen(false);
    engine::Trace::Line("battle", tasks::UnitName(AgentOf(gameObject())) + " stops wandering: a shot");
    return TaskStatus::Success;
}

void MWander::OnEnd() {
    WanderTask::OnEnd();
    Listen(false);
}

// --- SpeedUp ---

void SpeedUp::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("time", time);
    f.Field("speedUp", speedUp);
}

void SpeedUp::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const Wexlo::BotAIConfig* config = tasks::Config(agent);
    speedUp = config ? config->fRunSpeedUp : 0;
    _startTime = tasks::Now();
    BotMoveAgent* mover = tasks::Mover(agent);
    // The row's value is a factor on the current speed, not an amount added: a speed of 2 with a
    // factor of 1.5 gives 3.
    if (mover) mover->SetMoveSpeed(mover->CurrentMoveSpeed() * speedUp);
}

TaskStatus SpeedUp::OnUpdate() {
    return tasks::Now() - _startTime >= time ? TaskStatus::Success : TaskStatus::Running;
}

// --- LansquenetMoveEvent ---

TaskStatus LansquenetMoveEvent::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const ActionController* owner = agent ? agent->AcOwner() : nullptr;
    if (!owner || !owner->ConfigData()) return TaskStatus::Failure;
    const auto& ids = owner->ConfigData()->WaveEventIDs;
    if (ids.empty()) return TaskStatus::Failure;
    TaskLevel* level = TaskLevel::Instance();
    // The size test must precede the indexing, because the phase grows past the last entry. With
    // wave events 4 and 9, phase 0 waits for 4, phase 1 for 9, and phase 2 fails from then on.
    if (CurMovePhase < static_cast<int>(ids.size()) && level && ids[CurMovePhase].WaveEventID == level->CurEventID) {
        ++CurMovePhase;
        engine::Trace::Line("battle", tasks::UnitName(agent) + " advances: wave event " + std::to_string(level->CurEventID));
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}
