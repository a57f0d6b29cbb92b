/*
 * Implements four ways for a tree to cast a skill and wait for it to end. The wait-then-use and
 * by-index tasks are small state machines that take at most one transition per update; the by-id
 * and random tasks cast directly in OnStart and only watch the clock afterwards. In each of them
 * the cast returns a number of seconds, which becomes the length of the wait. Casts go through the
 * agent or its weapon manager, and interruption is polled in OnUpdate, so an event takes effect on
 * the next update.
 */
#include "battle/scripting/tasks/skills/SkillTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/Bunker.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_SkillTasks = engine::TaskRegistry::Register<WaitUseSkill>("WaitUseSkill") &&
                                   engine::TaskRegistry::Register<CastSkill>("CastSkill") &&
                                   engine::TaskRegistry::Register<UseSkillByIndex>("UseSkillByIndex") &&
                                   engine::TaskRegistry::Register<UseSkillByRandom>("UseSkillByRandom");

using engine::TaskStatus;
constexpr float kWaitUseSkillLimit = 6;  // seconds

PVEWeaponManager* Holder_SkillTasks(const Wexlo::AIBehaviorAgent* agent) {
    return agent ? agent->_weaponManager.get() : nullptr;
}

engine::SceneObject* TargetObject(const Wexlo::AIBehaviorAgent* agent) {
    Pawn* target = agent ? agent->Target() : nullptr;
    return target ? target->gameObject() : nullptr;
}
}  // namespace

// Looks at the local player, not at the asking agent's target, so the result is the same for
// whichever unit asks.
engine::SceneObject* PlayerCoverObject() {
    Pawn* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* player = local ? local->AIAgent() : nullptr;
    Bunker* cover = player ? player->CurrentBunker() : nullptr;
    return cover ? cover->gameObject() : nullptr;
}

// --- WaitUseSkill ---

void WaitUseSkill::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duration", duration);
    tasks::EnumField(f, "skillType", skillType);
    tasks::EnumField(f, "waitTimeType", waitTimeType);
    SharedField(f, "targetBunker", targetBunker);
}

// Kinds without a case, the cure among them, give None, and a run whose kind is None finishes
// without casting. A node that should heal therefore has to name Cure in its own skillType.
UseSkillType WaitUseSkill::FromSkillType(int type) {
    switch (static_cast<SkillType>(type)) {
        case SkillType::Grenade: return UseSkillType::Grenade;
        case SkillType::RPG: return UseSkillType::Rocket;
        case SkillType::Poison: return UseSkillType::Poison;
        case SkillType::UAV_RPG: return UseSkillType::DoubleRocket;
        default: return UseSkillType::None;
    }
}

// The tree's bunker is read at the moment of the cast, so a value written during the wait still
// counts.
engine::SceneObject* WaitUseSkill::TargetCover() const {
    if (engine::SceneObject* own = targetBunker.Get().get()) return own;
    return PlayerCoverObject();
}

void WaitUseSkill::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    const Wexlo::BotAIConfig* config = tasks::Config(agent);
    // The loaded duration is discarded on each start. Only a first-use wait with a config gives a
    // delay; otherwise it is 0 and the cast follows as soon as the states allow.
    duration = waitTimeType == WaitTimeType::FirstUseSkill && config ? config->fFirstUseSkillInterval : 0;
    startTime = tasks::Now();
    tasks::Enter(agent, AI_STATE::Hiding);
    _currentUseSkillState = UseSkillState::None;
    _totalDeltaTime = 0;
    // The node's own kind wins; the agent's current skill type is consulted only when the node
    // says None, and it is fixed here for the whole run.
    _currentSkillType = skillType != UseSkillType::None ? skillType
                        : agent ? FromSkillType(static_cast<int>(agent->_curSkillType))
                                : UseSkillType::None;
}

// Starts the clock of the new state. Asking for the state already held does nothing, so a repeated
// call cannot restart its timer.
void WaitUseSkill::ChangeState(UseSkillState state, float stateDuration) {
    if (state == _currentUseSkillState) return;
    _currentUseSkillState = state;
    _currentStateStartTime = tasks::Now();
    _currentStateDuration = stateDuration;
}

TaskStatus WaitUseSkill::UseSkillStep() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Nothing to cast is not an error: the next update reports success.
    if (_currentSkillType == UseSkillType::None) {
        ChangeState(UseSkillState::Finish, 0);
        return TaskStatus::Running;
    }
    // The number is carried over unchanged, so both enums must agree on the values of the kinds
    // cast here.
    auto type = static_cast<SkillType>(_currentSkillType);
    // Only routine classes report a kind: the enemy grenade and medical kit (6001, 6002) are plain
    // routines, so a cast by those kinds waits here until the task's time limit ends it.
    if (!agent || !agent->CanUseSkillByType(type)) return TaskStatus::Running;
    engine::SceneObject* at = nullptr;
    switch (_currentSkillType) {
        case UseSkillType::Grenade:
        case UseSkillType::Poison:
        case UseSkillType::Rocket:
        case UseSkillType::DoubleRocket:
            at = TargetCover();
            // Thrown skills need a cover to aim at. Having none fails the task at once, while a
            // skill that is not yet usable only keeps it waiting.
            if (!at) return TaskStatus::Failure;
            break;
        case UseSkillType::Cure: break;
        case UseSkillType::LightBall:
        // These two aim at the agent's target itself rather than at a cover, and go ahead even
        // when there is no target object.
        case UseSkillType::PoisonWater: at = TargetObject(agent); break;
        default: return TaskStatus::Running;
    }
    float cast = agent->UseSkillByType(type, at);
    engine::Trace::Line("battle", "cast " + tasks::UnitName(agent) + " skill type " +
                                      std::to_string(static_cast<int>(type)) + " at " + (at ? at->name() : "-"));
    // The state is entered after the cast, so it is the cast's success in getting this far that
    // changes the pose; other kinds leave the agent's state alone.
    if (_currentSkillType == UseSkillType::Cure) tasks::Enter(agent, AI_STATE::Hiding);
    if (_currentSkillType == UseSkillType::Rocket || _currentSkillType == UseSkillType::DoubleRocket)
        tasks::Enter(agent, AI_STATE::Aim);
    // The cast's length becomes the time to spend in SkillUpdate.
    ChangeState(UseSkillState::SkillUpdate, cast);
    return TaskStatus::Running;
}

TaskStatus WaitUseSkill::OnUpdate() {
    // The limit covers the whole run, wait and cast together. With a first-use wait of 4 s and a
    // cast of 3 s the sum passes 6 s during SkillUpdate, so the task fails although the skill was
    // already cast; a wait of 2 s with the same cast ends in success.
    _totalDeltaTime += engine::Time::deltaTime();
    if (_totalDeltaTime > kWaitUseSkillLimit) {
        _totalDeltaTime = 0;
        return TaskStatus::Failure;
    }
    float inState = tasks::Now() - _currentStateStartTime;
    switch (_currentUseSkillState) {
        // Each transition uses up an update. Even with a wait of 0 the first update enters
        // WaitStart, the second UseSkill, and the third is the earliest that can cast.
        case UseSkillState::None: ChangeState(UseSkillState::WaitStart, duration); return TaskStatus::Running;
        case UseSkillState::WaitStart:
            if (inState > _currentStateDuration) ChangeState(UseSkillState::UseSkill, 0);
            return TaskStatus::Running;
        case UseSkillState::UseSkill: return UseSkillStep();
        case UseSkillState::SkillUpdate:
            if (inState > _currentStateDuration) ChangeState(UseSkillState::Finish, 0);
            return TaskStatus::Running;
        case UseSkillState::Finish: return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

// --- CastSkill ---

void CastSkill::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("checkRange", checkRange);
    f.Field("checkInterval", checkInterval);
    f.Field("isCheckRange", isCheckRange);
    f.Field("skillId", skillId);
    f.Field("duration", duration);
}

// A skill that cannot be used, or a missing target, leaves isAttacking false, which OnUpdate
// reports as success. The tree then moves on instead of treating the skipped cast as a failure.
void CastSkill::OnStart() {
    isAttacking = false;
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    PVEWeaponManager* holder = Holder_SkillTasks(agent);
    if (!holder || !holder->CanUseSkillById(skillId)) return;
    tasks::Enter(agent, AI_STATE::Idle);
    targetPawn = agent->Target();
    target = TargetObject(agent);
    if (!target) return;
    duration = holder->UseSkillById(skillId, target.get());
    // Setting both times together makes the first distance check wait a full checkInterval after
    // the cast.
    startTime = lastCheckTime = tasks::Now();
    isAttacking = true;
    if (targetPawn.get() == Wexlo::ActorManager::Instance().LocalPlayer()) needCheckRange = false;
    engine::Trace::Line("battle", "cast " + tasks::UnitName(agent) + " skill " + std::to_string(skillId) + " at " +
                                      target->name());
}

// A target object that is gone counts as out of range even when isCheckRange is off. Otherwise the
// distance is measured only once per checkInterval, and the updates between measurements answer
// false. With the default 0.5 s, a target that leaves just after a check is noticed about half a
// second later.
bool CastSkill::OutOfRange() {
    if (!needCheckRange) return false;
    if (!target) return true;
    if (!isCheckRange || tasks::Now() - lastCheckTime <= checkInterval) return false;
    lastCheckTime = tasks::Now();
    // The distance itself against the square of the parameter, as shipped.
    return engine::Distance(target->transform().position(), transform().position()) > checkRange * checkRange;
}

// The order decides ties: a dead target fails the task even when the time is already up, while
// time running out beats an event or a range failure in the same update.
TaskStatus CastSkill::OnUpdate() {
    if (!isAttacking) return TaskStatus::Success;
    if (!targetPawn || !targetPawn->IsAlived()) return TaskStatus::Failure;
    if (tasks::Now() - startTime >= duration) return TaskStatus::Success;
    return CheckEventCondition() || OutOfRange() ? TaskStatus::Failure : TaskStatus::Running;
}

// Returns the agent to Idle whether or not a cast took place.
void CastSkill::OnEnd() { tasks::Enter(_aiAgent.get(), AI_STATE::Idle); }

// --- UseSkillByIndex ---

void UseSkillByIndex::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    SharedField(f, "skillIndex", skillIndex);
    SharedField(f, "preDuration", preDuration);
    SharedField(f, "postDuration", postDuration);
    f.Field("OnlyReportFailureOnOutofRange", OnlyReportFailureOnOutofRange);
}

// Clears what an earlier run left, so the state machine begins again at its preparation step.
void UseSkillByIndex::OnStart() {
    curState = EUseSkillState::None;
    isRunningSkill = false;
}

TaskStatus UseSkillByIndex::OnUpdate() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    PVEWeaponManager* holder = Holder_SkillTasks(agent);
    int index = skillIndex.Get();
    // The index is shared with the tree and read anew on each update, so bounds and slot are
    // checked each time, before the list is touched. This also holds during a running cast: an
    // index that turns invalid then fails the task. Passing the check proves the agent non-null as
    // well, since the holder comes from it.
    if (!holder || index < 0 || index >= static_cast<int>(holder->SkillList().size()) ||
        !holder->SkillList()[index]) {
        tasks::Refuse("UseSkillByIndex", agent, "no skill at index " + std::to_string(index));
        return TaskStatus::Failure;
    }
    HSkillRoutine* routine = holder->SkillList()[index].get();
    engine::SceneObject* at = TargetObject(agent);
    switch (curState) {
        case EUseSkillState::None:
            // Both values at 0 keep the skill's own timings. If either is set, both are passed: 0
            // and 1.5 hands over a preparation of 0 along with the 1.5.
            if (preDuration.Get() != 0 || postDuration.Get() != 0)
                holder->ResetSkillParam(index, preDuration.Get(), postDuration.Get());
            curState = EUseSkillState::UseSkill;
            return TaskStatus::Running;
        case EUseSkillState::UseSkill: {
            bool inRange = routine->IsInSkillRange(at);
            if (OnlyReportFailureOnOutofRange && routine->InCD() && inRange) return TaskStatus::Running;
            // Being out of range ends the task, but a skill in range that cannot be used yet is
            // retried on each update. This step has no time limit of its own and does not look at
            // events.
            if (!inRange) return TaskStatus::Failure;
            if (!holder->CanUseSkillByIndex(index)) return TaskStatus::Running;
            skillDuration = agent->UseSkillByIndex(index, at);
            // A length of 0 or less is taken to mean that no cast began.
            if (skillDuration <= 0) return TaskStatus::Failure;
            curState = EUseSkillState::SkillUpdate;
            stateStartTime = tasks::Now();
            stateDuration = skillDuration;
            isRunningSkill = true;
            return TaskStatus::Running;
        }
        case EUseSkillState::SkillUpdate:
            // Events can interrupt only here, after the cast has started.
            if (!isRunningSkill || CheckEventCondition()) return TaskStatus::Failure;
            // The comparison is strict and success comes from the Finish state, so the task ends
            // at least one update after the time has passed.
            if (tasks::Now() - stateStartTime > stateDuration) curState = EUseSkillState::Finish;
            return TaskStatus::Running;
        case EUseSkillState::Finish: return TaskStatus::Success;
        case EUseSkillState::WaitStart: return TaskStatus::Running;
    }
    return TaskStatus::Running;
}

void UseSkillByIndex::OnEnd() {
    curState = EUseSkillState::None;
    isRunningSkill = false;
}

// --- UseSkillByRandom ---

void UseSkillByRandom::OnStart() {
    startTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // -1 stands for no skill, whether there is no agent or the agent offers none; OnUpdate turns
    // it into a failure.
    skillID = agent ? agent->GetRandomSkillID() : -1;
    if (skillID == -1) return;
    canInterrupt = agent->CheckSkillCanInterrupt(skillID);
    PVEWeaponManager* holder = Holder_SkillTasks(agent);
    // Without a weapon manager the duration is 0, and the task succeeds as soon as the clock has
    // moved on.
    _duration = holder ? holder->UseSkillByIdAndSetTarget(skillID, TargetObject(agent)) : 0;
}

TaskStatus UseSkillByRandom::OnUpdate() {
    if (skillID == -1) return TaskStatus::Failure;
    // A boss event ends the run only if the chosen skill allows interruption, and then the skill
    // itself is stopped too. The plain event check below ignores canInterrupt and ends the task
    // without stopping the skill.
    if (CheckBossEventCondition() && canInterrupt) {
        if (PVEWeaponManager* holder = Holder_SkillTasks(_aiAgent.get())) holder->StopSkillById(skillID);
        return TaskStatus::Failure;
    }
    if (CheckEventCondition()) return TaskStatus::Failure;
    return tasks::Now() - startTime <= _duration ? TaskStatus::Running : TaskStatus::Success;
}
