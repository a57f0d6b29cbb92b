#include "battle/stage/TaskLevel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<TaskLevel>("TaskLevel");
}

void to_json(nlohmann::json& j, const TaskLevel::Wave& wave) {
    j = nlohmann::json::object();
    auto& spawns = j["_spawnItems"] = nlohmann::json::array();
    for (const auto& s : wave._spawnItems) spawns.push_back({{"_dbId", s._dbId}});
    auto& vehicles = j["_vehicles"] = nlohmann::json::array();
    for (const auto& v : wave._vehicles) vehicles.push_back({{"dbid", v.dbid}});
}

void from_json(const nlohmann::json& j, TaskLevel::Wave& wave) {
    wave = {};
    if (auto it = j.find("_spawnItems"); it != j.end() && it->is_array())
        for (const auto& s : *it) wave._spawnItems.push_back({engine::ToInteger<int>(s.at("_dbId"))});
    if (auto it = j.find("_vehicles"); it != j.end() && it->is_array())
        for (const auto& v : *it) wave._vehicles.push_back({engine::ToInteger<int>(v.at("dbid"))});
}

void TaskLevel::Serialize(engine::Fields& fields) {
    fields.Field("_waves", _waves);
    fields.Field("LightMap", LightMap);
}

void TaskLevel::OnAIDead(engine::SceneObject* unit) {
    engine::Trace::Line("battle", "dead " + (unit ? unit->name() : std::string("?")));
}
