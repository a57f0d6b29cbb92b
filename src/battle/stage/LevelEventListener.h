#pragma once
// Receivers of the spawner's notices: unit spawns and deaths, wave starts, ends and all-dead.
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

class SpawnEventArgs {
public:
    engine::SceneObject* sender = nullptr;  // the level's object
    engine::SceneObject* spawn = nullptr;
};

class WaveAllDeadEventArgs {
public:
    engine::SceneObject* sender = nullptr;
    int eventID = 0;
};

class UnitDeadEventArgs {
public:
    engine::SceneObject* sender = nullptr;
    engine::SceneObject* dead = nullptr;
};

// placeholder: the level's triggers derive from it with the level events (the tutorial phases do
// already); the base hears nothing.
class LevelEventListener {
public:
    virtual ~LevelEventListener() = default;
    virtual void OnUnitSpawn(const SpawnEventArgs& /*args*/) {}
    virtual void OnUnitDead(const UnitDeadEventArgs& /*args*/) {}
    virtual void OnStartSpawnWave() {}
    virtual void OnEndSpawnWave() {}
    virtual void OnWaveAllDead(const WaveAllDeadEventArgs& /*args*/) {}
};
