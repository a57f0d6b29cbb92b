#pragma once
// The level configuration script of a stage: its spawn waves, its light map and the current event
// the actors read.
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stage/SpawnWaveConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

enum class E_LightMapType { Default = 0, Day = 1, Night = 2, DayFog = 3 };

// placeholder: the level routine, its objectives, triggers, spawns and spawn timing come with the
// level spawner; this keeps what the loading page preloads, the waves and the current event.
class TaskLevel : public engine::Behaviour {
public:
    struct SpawnItem {
        int _dbId = 0;  // "BotBase" row
    };
    struct VehicleSpawn {
        int dbid = 0;  // "VehicleInfo" row
    };
    struct Wave {
        std::vector<SpawnItem> _spawnItems;
        std::vector<VehicleSpawn> _vehicles;
    };

    // The level of the loaded battle scene; none elsewhere.
    static TaskLevel* Instance() { return _instance.get(); }
    void Awake() override { _instance = this; }
    void Serialize(engine::Fields& fields) override;
    // A spawned unit died.
    // placeholder: the spawner's wave counts come with the level spawner; the base only notes it.
    virtual void OnAIDead(engine::SceneObject* unit);

    std::vector<Wave> _waves;  // what the loading page preloads, from the level's template
    E_LightMapType LightMap = E_LightMapType::Default;
    std::vector<SpawnWaveConfig> waves;  // the spawner's waves
    int CurEventID = 0;                  // the level event handled last
    bool isAllWaveFinish = false;        // every wave has been spawned and cleared

private:
    static inline engine::Ref<TaskLevel> _instance;
};

void to_json(nlohmann::json& j, const TaskLevel::Wave& wave);
void from_json(const nlohmann::json& j, TaskLevel::Wave& wave);
