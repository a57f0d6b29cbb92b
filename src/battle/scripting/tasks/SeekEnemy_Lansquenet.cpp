/*
 * Searches for an enemy once, when the task starts, and reports the outcome after the duration.
 * OnStart does all the work and leaves isFindTarget for OnUpdate to read.
 */
#include "battle/scripting/tasks/SeekEnemy_Lansquenet.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/weapons/HWeapon.h"
#include "engine/core/SceneObject.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Time.h"

namespace {
const bool registered_SeekEnemy_Lansquenet =
    engine::TaskRegistry::Register<SeekEnemy_Lansquenet>("SeekEnemy_Lansquenet");
}

void SeekEnemy_Lansquenet::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duration", duration);
}

void SeekEnemy_Lansquenet::OnStart() {
    isFindTarget = false;
    // Set before the agent test, so a task without an agent also waits out its duration and then
    // fails.
    startTime = engine::Time::time();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    agent->StateMech().SetNextState(AI_STATE::Aim, false);
    // Null both when nothing was found and when the find is not a Pawn.
    auto* found = dynamic_cast<Pawn*>(agent->SeekEnemy());
    if (!found) return;
    agent->SetTarget(found);
    if (HWeapon* weapon = agent->MasterWeapon()) weapon->SetTarget(found->gameObject());
    isFindTarget = true;
}

engine::TaskStatus SeekEnemy_Lansquenet::OnUpdate() {
    if (engine::Time::time() - startTime < duration) return engine::TaskStatus::Running;
    return isFindTarget ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}
