#include "battle/stage/TaskKillTarget.h"

#include <algorithm>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/Log.h"

bool TaskKillTarget::IsComplete() {
    const bool done = _count >= std::max(Param2(), 1);
    // The final-kill camera replays the kill that completed it.
    TaskManager::Instance().IsNeedClose_Up = done;
    return done;
}

void TaskKillTarget::Register() {
    auto& tm = TaskManager::Instance();
    tm.onTaskStart += engine::Handler::Of(this, &TaskKillTarget::OnStart);
    tm.onKill += engine::Handler::Of(this, &TaskKillTarget::OnKill);
}

void TaskKillTarget::OnStart(TaskEventData*) { _count = 0; }

void TaskKillTarget::OnKill(TaskEventData* record) {
    if (!record) return;
    auto* pawn = dynamic_cast<Pawn*>(record->victim);
    if (!pawn || !pawn->ConfigData() || pawn->ConfigData()->tag != Param1()) return;
    // The player's own death reaches every kill listener for its death objective; it is no target.
    if (pawn->AIAgent() && pawn->AIAgent()->IsLocalPlayer()) return;
    lastKilled = pawn;
    ++_count;
    engine::Trace::Line("battle", "objective " + std::to_string(ID()) + " kills " + std::to_string(_count) + "/" +
                                      std::to_string(std::max(Param2(), 1)));
}
