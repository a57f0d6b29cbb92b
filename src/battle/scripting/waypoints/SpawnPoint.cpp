/*
 * Reads and writes a spawn point's attack levels, routes and escape points. The levels pass
 * through a temporary JSON array, filled from the members before writing and unpacked into them
 * after reading.
 */
#include "battle/scripting/waypoints/SpawnPoint.h"

#include "battle/scripting/waypoints/Route.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_SpawnPoint = engine::ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
}

void SpawnPoint::Serialize(engine::Fields& f) {
    WayPoint::Serialize(f);
    // Each level is its own field group: {"attackPositions": [paths]}.
    nlohmann::json sets = nlohmann::json::array();
    if (!f.reading()) {
        for (auto& set : attackPositionSets) {
            nlohmann::json e = nlohmann::json::object();
            engine::Fields sub(e, f.root(), false, f.source());
            sub.RefList("attackPositions", set.attackPositions);
            // Added only after RefList has filled it, since the array receives a copy.
            sets.push_back(e);
        }
    }
    f.Field("attackPositionSets", sets);
    // Without the key the present levels are kept; with it they are replaced, so reading twice
    // does not append.
    if (f.reading() && f.Raw().contains("attackPositionSets")) {
        attackPositionSets.clear();
        for (auto& e : sets) {
            // Skipped entries leave no gap: an object, a null and an object give two levels, the
            // last at index 1.
            if (!e.is_object()) continue;
            AttackPositionSet set;
            engine::Fields sub(e, f.root(), true, f.source());
            sub.RefList("attackPositions", set.attackPositions);
            attackPositionSets.push_back(std::move(set));
        }
    }
    f.Ref("path", path);
    f.Ref("patrolPoints", patrolPoints);
    f.Ref("retreatPoints", retreatPoints);
    f.Ref("routePoints", routePoints);
}
