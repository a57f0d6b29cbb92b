#pragma once
// Complete while the local player has died since the last revival.
#include "battle/stage/Task.h"
#include "engine/core/Object.h"

class ActionController;

class TaskPlayerDead : public Task {
public:
    bool IsComplete() override { return _deadCount > 0; }
    void Register() override;
    void OnRevival() { _deadCount = 0; }

    int _totalDeadCount = 0, _deadCount = 0;
    engine::Ref<ActionController> _player;

private:
    void OnKill(TaskEventData* record);
};
