#pragma once
// Brings one configured vehicle when "SpawnVehicle" comes, `delayTime` seconds later, and sends it
// along the entry's route. The entry's passengers are not spawned here.
#include "battle/stage/SpawnWaveConfig.h"
#include "core/Options.h"
#include "engine/core/Behaviour.h"

class SpawnVehiclePoint : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;
    // The vehicle now; none without an entry.
    engine::SceneObject* SpawnNow();

    bool ChaseMode = true;  // not read
    float delayTime = 1;    // seconds
    VehicleItem vehicleSpawn;
    bool hasVehicleSpawn = false;  // the level gave an entry

private:
    MaybeOptions OnSpawnVehicle(bool hasCallBack, const MaybeOptions& options);
};
