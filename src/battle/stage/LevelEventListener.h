#pragma once
// Receivers of the spawner's notices: unit spawns and deaths, wave starts and ends, and every fired
// level event (named after the waves' all-dead events).
namespace engine {
class SceneObject;
}

namespace Wexlo {
// Base of the notice records; alive for the length of the call only.
class EventArgs {
public:
    virtual ~EventArgs() = 0;
    engine::SceneObject* sender = nullptr;  // the level's own object

protected:
    EventArgs() = default;
    explicit EventArgs(engine::SceneObject* from) : sender(from) {}
};
inline EventArgs::~EventArgs() = default;
}  // namespace Wexlo

class SpawnEventArgs : public Wexlo::EventArgs {
public:
    SpawnEventArgs(engine::SceneObject* from, engine::SceneObject* unit) : EventArgs(from), spawn(unit) {}
    engine::SceneObject* spawn = nullptr;
};

class UnitDeadEventArgs : public Wexlo::EventArgs {
public:
    UnitDeadEventArgs(engine::SceneObject* from, engine::SceneObject* unit) : EventArgs(from), dead(unit) {}
    engine::SceneObject* dead = nullptr;
};

class WaveAllDeadEventArgs : public Wexlo::EventArgs {
public:
    WaveAllDeadEventArgs(engine::SceneObject* from, int id) : EventArgs(from), eventID(id) {}
    int eventID = 0;
};

// Hooks in slot order; each takes its record (none may come) and is empty here. Wave starts and
// ends are not raised by the spawner.
class LevelEventListener {
public:
    virtual ~LevelEventListener() = default;
    virtual void OnUnitSpawn(const Wexlo::EventArgs* /*args*/) {}
    virtual void OnUnitDead(const Wexlo::EventArgs* /*args*/) {}
    virtual void OnStartSpawnWave(const Wexlo::EventArgs* /*args*/) {}
    virtual void OnEndSpawnWave(const Wexlo::EventArgs* /*args*/) {}
    virtual void OnWaveAllDead(const Wexlo::EventArgs* /*args*/) {}
};
