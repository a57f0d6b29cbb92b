#pragma once
// Spawns its units at once when a mover reaches the point.
#include <vector>

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "battle/stage/SpawnWaveConfig.h"

class WayPointTrigger_Spawn_Zombie : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    std::vector<SpawnItem> spawnItems;
};
