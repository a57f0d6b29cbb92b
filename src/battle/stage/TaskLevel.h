#pragma once
// The spawner of the current stage.
#include <vector>

#include "battle/stage/SpawnWaveConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// placeholder: the level routine, its waves, spawns and events come with the level spawner; this
// keeps the waves and the current event the actors read.
class TaskLevel : public engine::Behaviour {
public:
    // The level of the loaded battle scene; none elsewhere.
    static TaskLevel* Instance() { return _instance.get(); }
    void Awake() override { _instance = this; }

    std::vector<SpawnWaveConfig> waves;
    int CurEventID = 0;  // the level event handled last

private:
    static inline engine::Ref<TaskLevel> _instance;
};
