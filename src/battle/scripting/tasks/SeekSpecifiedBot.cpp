/*
 * Picks a target by pawn kind at the start, then holds its result back for a set time. OnStart
 * hands the pawn to the agent, and OnUpdate judges the agent's current target, not _target.
 */
#include "battle/scripting/tasks/SeekSpecifiedBot.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Time.h"

namespace {
const bool registered_SeekSpecifiedBot = engine::TaskRegistry::Register<SeekSpecifiedBot>("SeekSpecifiedBot");
}

void SeekSpecifiedBot::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    f.Field("duraion", duraion);
    f.Field("specifieldType", specifieldType);
}

void SeekSpecifiedBot::OnStart() {
    _startTime = engine::Time::time();
    Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    if (!agent) return;
    // The order of the living list decides between several matches. Null entries are skipped, and
    // with no match the agent's earlier target stays.
    for (const auto& ref : Pawn::AlivedPawns()) {
        Pawn* pawn = ref.get();
        if (pawn && pawn->Type() == specifieldType) {
            _target = pawn;
            agent->SetTarget(pawn);
            return;
        }
    }
}

engine::TaskStatus SeekSpecifiedBot::OnUpdate() {
    if (engine::Time::time() - _startTime < duraion) return engine::TaskStatus::Running;
    const Wexlo::AIBehaviorAgent* agent = _aiAgent.get();
    Pawn* target = agent ? agent->Target() : nullptr;
    // Failure needs a target that is dead; with no target at all the task ends in Success.
    return target && !target->IsAlived() ? engine::TaskStatus::Failure : engine::TaskStatus::Success;
}
