/*
 * Counts the local player's deaths as TaskManager's onKill reports them, and remembers the pawn
 * that died.
 */
#include "battle/stage/TaskPlayerDead.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/stage/TaskManager.h"

void TaskPlayerDead::Register() {
    TaskManager::Instance().onKill += engine::Handler::Of(this, &TaskPlayerDead::OnKill);
}

void TaskPlayerDead::OnKill(TaskEventData* record) {
    if (!record) return;
    auto* pawn = dynamic_cast<ActionController*>(record->victim);
    if (!pawn || !pawn->AIAgent() || !pawn->AIAgent()->IsLocalPlayer()) return;
    // OnRevival zeroes _deadCount but leaves this total alone.
    ++_totalDeadCount;
    ++_deadCount;
    _player = pawn;
}
