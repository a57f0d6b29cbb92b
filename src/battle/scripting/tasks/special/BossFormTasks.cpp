#include "battle/scripting/tasks/special/BossFormTasks.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered =
    engine::TaskRegistry::Register<CameOut>("CameOut") && engine::TaskRegistry::Register<Change>("Change");

using engine::TaskStatus;
constexpr float kInvincible = 3;  // seconds from the rise's start

bool Elapsed(float since, float seconds) { return tasks::Now() - since >= seconds; }

// placeholder: the eye boss (AIBoss_Eye) comes with the bosses; until then no agent is one.
bool IsEyeBoss(const Wexlo::AIBehaviorAgent*) { return false; }
}  // namespace

// --- CameOut ---

void CameOut::OnAwake() {
    HAction::OnAwake();
    bossAI = nullptr;
}

void CameOut::OnStart() {
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    startTime = tasks::Now();
    if (agent && agent->AcOwner()) agent->AcOwner()->SetInvincible(true, kInvincible);
    tasks::Enter(agent, AI_STATE::CameOut);
    engine::Trace::Line("battle", tasks::UnitName(agent) + " comes out");
}

TaskStatus CameOut::OnUpdate() { return Elapsed(startTime, duration) ? TaskStatus::Success : TaskStatus::Running; }

// --- Change ---

void Change::Serialize(engine::Fields& f) {
    HAction::Serialize(f);
    f.Field("duration", duration);
}

void Change::OnStart() {
    _startStageTime = tasks::Now();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!IsEyeBoss(agent)) return;
    agent->PlayDieEffect();
    if (::AniAgent* ani = agent->AniAgent()) ani->CrossFade("Base.Change.Default", 0.1f);
}

TaskStatus Change::OnUpdate() {
    return Elapsed(_startStageTime, duration) ? TaskStatus::Success : TaskStatus::Running;
}

void Change::OnEnd() {
    if (Wexlo::AIBehaviorAgent* agent = _aiAgent.get()) agent->gameObject()->SetActive(false);
    engine::Trace::Line("battle", tasks::UnitName(_aiAgent.get()) + " changed");
}
