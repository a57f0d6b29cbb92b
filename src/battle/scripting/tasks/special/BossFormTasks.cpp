/*
 * Plays the two form changes as fixed waits: OnStart triggers the effects and the state or
 * animation, and OnUpdate succeeds once the duration has passed. Neither task can be interrupted
 * by events.
 */
#include "battle/scripting/tasks/special/BossFormTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/units/bosses/AIBoss_Eye.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_BossFormTasks =
    engine::TaskRegistry::Register<CameOut>("CameOut") && engine::TaskRegistry::Register<Change>("Change");

using engine::TaskStatus;
constexpr float kInvincible_BossFormTasks = 3;  // seconds from the rise's start

bool Elapsed_BossFormTasks(float since, float seconds) {
    return tasks::Now() - since >= seconds;
}

bool IsEyeBoss(const Wexlo::AIBehaviorAgent* agent) { return dynamic_cast<const AIBoss_Eye*>(agent) != nullptr; }
}  // namespace

// --- CameOut ---

void CameOut::OnAwake() {
    HAction::OnAwake();
    // Stays empty for other agents; they still get the invincibility and the state, but are not
    // moved.
    bossAI = dynamic_cast<AIBoss_Worm*>(_aiAgent.get());
}

void CameOut::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    startTime = tasks::Now();
    // The move comes before the state change, so the rise plays at the attack point. Without a
    // current point the worm rises where it stands.
    if (AIBoss_Worm* worm = bossAI.get(); worm && worm->AcOwner())
        if (AIAttackPosition* point = worm->CurrBossAttackPoint())
            worm->AcOwner()->transform().setPosition(point->transform().position());
    // With the default duration of 1 s, the protection lasts about 2 s beyond the end of the task.
    if (agent && agent->AcOwner()) agent->AcOwner()->SetInvincible(true, kInvincible_BossFormTasks);
    tasks::Enter(agent, AI_STATE::CameOut);
    engine::Trace::Line("battle", tasks::UnitName(agent) + " comes out");
}

TaskStatus CameOut::OnUpdate() {
    return Elapsed_BossFormTasks(startTime, duration) ? TaskStatus::Success : TaskStatus::Running;
}

// --- Change ---

void Change::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duration", duration);
}

void Change::OnStart() {
    _startStageTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    // Other agents skip the effects but still wait out the duration.
    if (!IsEyeBoss(agent)) return;
    agent->PlayDieEffect();
    if (::AniAgent* ani = agent->AniAgent()) ani->CrossFade("Base.Change.Default", 0.1f);
}

TaskStatus Change::OnUpdate() {
    return Elapsed_BossFormTasks(_startStageTime, duration) ? TaskStatus::Success : TaskStatus::Running;
}

void Change::OnEnd() {
    // Applies to whichever agent runs the task, not just the eye boss.
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->gameObject()->SetActive(false);
    engine::Trace::Line("battle", tasks::UnitName(_aiAgent.get()) + " changed");
}
