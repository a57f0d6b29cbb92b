#pragma once
// The level configuration script of a stage: its spawn waves and its light map.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

enum class E_LightMapType { Default = 0, Day = 1, Night = 2, DayFog = 3 };

// placeholder: the rest of the level script (objectives, triggers, spawn timing) comes with stage
// play; only what the loading page preloads is here.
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

    void Serialize(engine::Fields& fields) override;

    std::vector<Wave> _waves;
    E_LightMapType LightMap = E_LightMapType::Default;
};

void to_json(nlohmann::json& j, const TaskLevel::Wave& wave);
void from_json(const nlohmann::json& j, TaskLevel::Wave& wave);
