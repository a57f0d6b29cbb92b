#include "battle/scripting/tasks/SeekEnemy_Lansquenet.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Time.h"

namespace {
const bool registered = engine::TaskRegistry::Register<SeekEnemy_Lansquenet>("SeekEnemy_Lansquenet");
}

void SeekEnemy_Lansquenet::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void SeekEnemy_Lansquenet::OnStart() {
    isFindTarget = false;
    startTime = engine::Time::time();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    agent->StateMech().SetNextState(AI_STATE::Aim, false);
    // placeholder: the agent's own enemy search answering a pawn (SeekEnemy()) comes with the
    // mercenaries; until then it finds nobody, and the found pawn would become the target with the
    // master weapon aimed at its object (HWeapon.SetTarget).
}

engine::TaskStatus SeekEnemy_Lansquenet::OnUpdate() {
    if (engine::Time::time() - startTime < duration) return engine::TaskStatus::Running;
    return isFindTarget ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}
