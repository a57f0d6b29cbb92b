/*
 * Holds a unit in one posture until a clock or an event releases it. In general OnStart stamps the
 * game time and puts the agent into an animation state, and OnUpdate then compares the clock with
 * that stamp or asks the inherited event check, so OnStart has to run first. Whether an event
 * counts as Success or Failure differs from task to task, and the surrounding behaviour tree sees
 * only that result. The plain hostage pose keeps running until something outside ends it.
 */
#include "battle/scripting/tasks/posture/PostureTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
// Runs during static initialisation. The chain of && stops at the first Register that returns
// false, and the names after it are then not registered.
const bool registered_PostureTasks =
    engine::TaskRegistry::Register<Stand>("Stand") &&
    engine::TaskRegistry::Register<Stand_Boss>("Stand_Boss") &&
    engine::TaskRegistry::Register<Crounch>("Crounch") && engine::TaskRegistry::Register<HIdle>("HIdle") &&
    engine::TaskRegistry::Register<HAttack_Interrupt_Idle>("HAttack_Interrupt_Idle") &&
    engine::TaskRegistry::Register<HHostageInterruptIdle>("HHostageInterruptIdle") &&
    engine::TaskRegistry::Register<HosstageState>("HosstageState") &&
    engine::TaskRegistry::Register<Wexlo::RandomIdle>("Wexlo.RandomIdle") &&
    engine::TaskRegistry::Register<PlayAnimationBySelectedType>("PlayAnimationBySelectedType") &&
    engine::TaskRegistry::Register<ShowGesture>("ShowGesture");

using engine::TaskStatus;
constexpr float kCrouchPose = 1;  // seconds before a crouch may end
constexpr int kGestureSender = 0, kGestureRoger = 1;

// The bound is inclusive: with since 10 and seconds 3 it turns true at 13.
bool Elapsed_PostureTasks(float since, float seconds) {
    return tasks::Now() - since >= seconds;
}
}  // namespace

// --- Stand ---

void Stand::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

// The integer Range leaves out its upper bound, so the draw is 1 to 9 and the wait 7 to 15 whole
// seconds.
float Stand::NextIdleIn() { return static_cast<float>(engine::Random::Range(1, 10) + 6); }

void Stand::OnStart() {
    startTime = tasks::Now();
    tasks::Enter(_aiAgent.get(), AI_STATE::Idle);
    // Drawn afresh on each start, so a wait left over from an earlier stand does not carry over.
    time = tasks::Now() + NextIdleIn();
}

TaskStatus Stand::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return TaskStatus::Failure;
    // Calm needs all four: no event, no warning, not firing and not aiming. The agent was checked
    // for null above because three of them read it.
    bool calm = !CheckEventCondition() && !agent->WarningTriger && !agent->IsFiring &&
                agent->StateMech().CurrentState() != AI_STATE::Aim;
    // Being disturbed counts as Success. Only this exit clears canRandomIdle, and OnStart does not
    // set it again, so later stands of this task play the plain idle alone.
    if (!calm) {
        canRandomIdle = false;
        return TaskStatus::Success;
    }
    // Plays one random idle and sets the next moment from now: at 20 with a draw of 4 the next one
    // comes at 30.
    if (tasks::Now() >= time && canRandomIdle) {
        tasks::Enter(agent, AI_STATE::RandomIdle, true);
        time = tasks::Now() + NextIdleIn();
    }
    // Life is tested last, so a dead unit that is also disturbed has already ended with Success
    // above.
    return tasks::IsAlive(agent) ? TaskStatus::Running : TaskStatus::Failure;
}

// --- Stand_Boss ---

void Stand_Boss::Serialize(engine::Fields& f) {
    HCanInterruptAction_Boss::Serialize(f);
    f.Field("duration", duration);
}

void Stand_Boss::OnStart() {
    startTime = tasks::Now();
    tasks::Enter(_aiAgent.get(), AI_STATE::Idle);
}

TaskStatus Stand_Boss::OnUpdate() {
    // Events come before the clock: one that arrives on the tick the duration runs out still gives
    // Failure.
    if (CheckBossEventCondition() || CheckEventCondition()) return TaskStatus::Failure;
    return Elapsed_PostureTasks(startTime, duration) ? TaskStatus::Success : TaskStatus::Running;
}

// --- Crounch ---

void Crounch::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
    f.Field("forceUseDuration", forceUseDuration);
}

void Crounch::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const Wexlo::BotAIConfig* config = tasks::Config(agent);
    // The draw overwrites the duration member. Without a row, or with a minimum above the maximum,
    // the value from loading or from the last draw stays in force.
    if (!forceUseDuration && config && config->fCrouchTimeMin <= config->fCrouchTimeMax)
        duration = engine::Random::Range(config->fCrouchTimeMin, config->fCrouchTimeMax);
    waitPoseTotalTime = 0;
    startTime = tasks::Now();
    const AIAttackPosition* pos = agent ? agent->CurAtkBunker() : nullptr;
    // Only a position with a hide pose changes the state. Without one the unit keeps its state
    // while the timers run.
    if (pos && pos->hidePoseType != EHiddenPoseType::None) tasks::Enter(agent, AI_STATE::Hiding);
}

TaskStatus Crounch::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const AIAttackPosition* pos = agent ? agent->CurAtkBunker() : nullptr;
    // Asked every tick, since the unit's position can change while it crouches. Having no position
    // at all is a different case and keeps the crouch going.
    if (pos && pos->hidePoseType == EHiddenPoseType::None) return TaskStatus::Success;
    waitPoseTotalTime += engine::Time::deltaTime();
    // During the first second neither the clock nor an event can end the crouch, so a duration of
    // 0.5 still lasts a little over 1 second.
    if (waitPoseTotalTime <= kCrouchPose) return TaskStatus::Running;
    if (Elapsed_PostureTasks(startTime, duration)) return TaskStatus::Success;
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
}

// --- HIdle, HAttack_Interrupt_Idle ---

void HIdle::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void HIdle::OnStart() {
    startTime = tasks::Now();
    tasks::Enter(_aiAgent.get(), AI_STATE::Idle);
}

TaskStatus HIdle::OnUpdate() {
    // The clock comes first here, unlike in Stand_Boss: an event on the last tick still ends in
    // Success.
    if (Elapsed_PostureTasks(startTime, duration)) return TaskStatus::Success;
    return CheckEventCondition() ? TaskStatus::Failure : TaskStatus::Running;
}

void HAttack_Interrupt_Idle::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void HAttack_Interrupt_Idle::OnStart() {
    startTime = tasks::Now();
    tasks::Enter(_aiAgent.get(), AI_STATE::Eat);
}

TaskStatus HAttack_Interrupt_Idle::OnUpdate() {
    // There is no time limit, so only an event ends this pose, and it counts as Success.
    return CheckEventCondition() ? TaskStatus::Success : TaskStatus::Running;
}

// --- hostage poses ---

void HHostageInterruptIdle::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    tasks::Enter(agent, AI_STATE::Hosetage_squat_idle);
    // Looked up once per run. If no executioner is found here, OnUpdate cannot succeed in this
    // run.
    _executers = agent ? agent->GetNearnestPawnByType(SPawnType::Executioner) : nullptr;
}

TaskStatus HHostageInterruptIdle::OnUpdate() {
    const Wexlo::BotAIConfig* config = tasks::Config(_aiAgent.get());
    // Freed means that an executioner was found, is no longer alive, and the unit's row has
    // fCanRetreat at 1. A missing row keeps the hostage waiting.
    bool freed = _executers && !_executers->IsAlived() && config && config->fCanRetreat == 1;
    return freed ? TaskStatus::Success : TaskStatus::Running;
}

void HosstageState::OnStart() { tasks::Enter(_aiAgent.get(), AI_STATE::Hostage); }

// --- RandomIdle ---

namespace Wexlo {

void RandomIdle::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("minDuration", minDuration);
    f.Field("maxDuration", maxDuration);
}

void RandomIdle::OnStart() {
    startTime = tasks::Now();
    // A new length for each run, between 1 and 3 seconds with the defaults.
    actualDuration = engine::Random::Range(minDuration, maxDuration);
    tasks::Enter(_aiAgent.get(), AI_STATE::Idle);
}

TaskStatus RandomIdle::OnUpdate() {
    return Elapsed_PostureTasks(startTime, actualDuration) ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace Wexlo

// --- PlayAnimationBySelectedType ---

void PlayAnimationBySelectedType::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    tasks::EnumField(f, "_type", _type);
}

void PlayAnimationBySelectedType::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const AIAttackPosition* pos = agent ? agent->CurAtkBunker() : nullptr;
    AniAgent* ani = agent ? agent->AniAgent() : nullptr;
    // Without a chosen type, a position or an animation agent nothing is played and only the start
    // time is stamped.
    if (_type != AnimationType::None && pos && ani) {
        std::string pose = EHiddenPoseTypeName(pos->hidePoseType);
        bool before = _type == AnimationType::Before_Attack;
        // The state name and the length key are built differently from the same pose. For a pose
        // named P before an attack they are Base.Shot.P_Before and Before_Attack_P, so renaming
        // one means checking the other.
        ani->CrossFade("Base.Shot." + pose + (before ? "_Before" : "_After"), 0.1f);
        _delay = ani->GetPlayTimeLength(std::string(before ? "Before_Attack_" : "After_Attack_") + pose);
    }
    _startTime = tasks::Now();
}

TaskStatus PlayAnimationBySelectedType::OnUpdate() {
    // The comparison is strict, so even a zero delay runs until the clock has moved past the
    // start.
    return tasks::Now() - _startTime > _delay ? TaskStatus::Success : TaskStatus::Running;
}

// --- ShowGesture ---

void ShowGesture::OnStart() {
    _startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // With no agent the -1 matches neither gesture, and the task just waits out its second.
    int gesture = agent ? agent->_gestureType : -1;
    // Set on every start, so the 1.7 of an earlier sender gesture does not leak into this run.
    _duration = 1;
    if (gesture == kGestureRoger) {
        tasks::Enter(agent, AI_STATE::Roger);
    } else if (gesture == kGestureSender) {
        tasks::Enter(agent, AI_STATE::Gesture);
        _duration = 1.7f;
    }
}

TaskStatus ShowGesture::OnUpdate() {
    return tasks::Now() - _startTime < _duration ? TaskStatus::Running : TaskStatus::Success;
}

// Goes back to Idle whichever gesture was shown, and also when none was.
void ShowGesture::OnEnd() { tasks::Enter(_aiAgent.get(), AI_STATE::Idle); }
