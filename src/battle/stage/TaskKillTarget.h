#pragma once
// Kill `param2` (at least one) pawns whose record carries the tag `param1`, by anyone.
#include "battle/stage/Task.h"
#include "engine/core/Object.h"

class Pawn;

class TaskKillTarget : public Task {
public:
    bool IsComplete() override;
    void Register() override;

    engine::Ref<Pawn> lastKilled;

private:
    void OnStart(TaskEventData* record);
    void OnKill(TaskEventData* record);
};
