#pragma once
// Where a wave's unit is created, with its attack positions in levels, its routes and escape points.
#include <vector>

#include "battle/scripting/waypoints/AttackPositionSet.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/Object.h"

class Route;

class SpawnPoint : public WayPoint {
public:
    engine::Color GetPointColor() const override { return {0, 1, 0, 1}; }
    void Serialize(engine::Fields& f) override;

    std::vector<AttackPositionSet> attackPositionSets;  // element 0 the first level
    engine::Ref<Route> path;
    engine::Ref<engine::SceneObject> patrolPoints;
    engine::Ref<engine::SceneObject> retreatPoints;
    engine::Ref<engine::SceneObject> routePoints;
};
