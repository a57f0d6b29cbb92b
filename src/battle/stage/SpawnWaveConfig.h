#pragma once
// A wave of a stage: its enemies and vehicles, when it may start, how its spawns are spaced, the
// units it tracks until they die, and the level events its start, end and all-dead fire.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/PawnTypes.h"
#include "battle/stage/TeammateReceiveEventID.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

class TaskLevel;
class Route;
class SpawnWaveConfig;
class AIPlayerBase;
enum class PlayerEvent;
namespace engine {
class Fields;
}

// How a wave gets into the level's queue.
enum class SpawnWaveActiveType { AUTO = 0, TIMER = 1, EVENT = 2, EVENT_AUTO = 3 };
// SQUAD starts only when all its units fit under the cap; ONE_BY_ONE starts at once.
enum class SpawnQueueType { SQUAD = 0, ONE_BY_ONE = 1 };

// One enemy of a wave.
class SpawnItem {
public:
    void Init(SpawnWaveConfig* wave) { _myWave = wave; }
    // At least `_intervalTime` seconds of game time since `lastSpawnTime`.
    bool CanSpawn(float lastSpawnTime) const;
    void Serialize(engine::Fields& f);

    engine::Ref<engine::SceneObject> _spawnPoint;  // carries the SpawnPoint handed to the agent
    int _dbId = 0;                                 // "BotBase" row
    SPawnType _spawnType = SPawnType::None;        // FriendlyForces units are not tracked
    int _faction = 0;
    float _intervalTime = 0;  // seconds after the wave's previous spawn
    int _incLevel = 0;        // the wave's incLevel, set before each spawn
    int VehicleID = 0;        // 0, or the cable car the unit rides
    float _atkLansChance = 0;
    std::vector<TeammateReceiveEventID> WaveEventIDs;
    std::vector<std::string> _showMarks;
    std::vector<int> InCageAiId;  // "BotBase" rows held in a cage unit
    bool InCustody = false;
    SpawnWaveConfig* _myWave = nullptr;  // set by Init; the waves live as long as the level
};

// One vehicle of a wave, with its passengers.
class VehicleItem {
public:
    bool CanSpawn(float lastSpawnTime) const;
    bool IsStart() const { return _isStart; }
    engine::SceneObject* VehicleObject() const { return _vehicleObject.get(); }
    void Serialize(engine::Fields& f);

    int dbid = 0;  // "VehicleInfo" row
    engine::Ref<engine::SceneObject> SpawnPoint;
    engine::Ref<engine::SceneObject> MovePath;    // carries its Route
    engine::Ref<engine::SceneObject> AttackPath;  // UAVs only
    float _intervalTime = 0;                      // seconds after the wave's previous vehicle
    SPawnType _type = SPawnType::None;
    int incLevel = 0;
    bool KillPeople = false;
    bool CheckDead = false;  // the vehicle itself counts as a unit of the wave
    std::vector<SpawnItem> SpawnItems;  // passengers in seat order
    std::vector<std::string> _showMarks;
    int TireBombHit = 0;
    bool isMannedVhicle = false;
    int isPlayer = 0;
    engine::Vector3 PlayerPos{0, 0, 0};
    std::vector<int> AIid;
    std::vector<engine::Vector3> AIpos;
    bool _isStart = false;
    engine::Ref<engine::SceneObject> _vehicleObject;
};

// A keyed group of enemies that random waves draw from.
class SpawnWaveGroup {
public:
    void Serialize(engine::Fields& f);
    int key = 0;
    std::vector<SpawnItem> spawnItems;
};

class RandomGroupItem {
public:
    int key = 0;  // a SpawnWaveGroup key
    int weight = 0;
};

class SpawnWaveConfig {
public:
    // --- the level's calls ---
    void Init();
    // Whether the wave runs; starts it when it may.
    bool CheckIsActive(TaskLevel& level);
    // One spawn step: at most one enemy, or one vehicle with its passengers.
    void UpdateSpawn(TaskLevel& level);
    bool CheckWaveFinish(TaskLevel& level);
    void Finish(TaskLevel& level);
    void ActiveVehicle(VehicleItem& vehicle, TaskLevel& level, Route* route, bool killPeople);
    bool RandomSpawnGroupItem(TaskLevel& level, std::vector<SpawnWaveGroup>& templates);
    void OnPlayerEvent(AIPlayerBase* player, PlayerEvent evtType);

    // --- tracked units ---
    void AddEnemy(int instanceId, engine::SceneObject* unit);
    // Whether the unit was tracked; it is not any more.
    bool OnUnitDead(engine::SceneObject* unit);
    int GetAlivedBotsCount() const { return static_cast<int>(dictAliveBots.size()); }
    int GetSpawnItemsCount() const;
    int VehicleSpawnItemsCount() const;

    // --- state ---
    bool IsQueued() const { return _isQueued; }
    void IsQueued(bool v) { _isQueued = v; }
    bool IsFinished() const { return _isFinished; }
    int RepeatCount() const { return _repeatCount; }
    bool HasVehicle() const { return !_vehicles.empty(); }
    bool CanRepeat() const { return _repeatCount < maxRepeatCount; }

    void Serialize(engine::Fields& f);

    // Editor fields. `_spawnItems` and `_vehicles` are the enemies and vehicles the loading page
    // also reads to preload their templates.
    // A random draw copies the group's items in: the items are plain records and each spawn takes
    // the drawing wave's own incLevel anyway.
    std::vector<SpawnItem> _spawnItems;
    std::vector<VehicleItem> _vehicles;
    bool isRandomSpawn = false;
    std::vector<RandomGroupItem> randomGroup;
    SpawnWaveActiveType activeType = SpawnWaveActiveType::AUTO;
    SpawnQueueType spawnQueueType = SpawnQueueType::SQUAD;
    int checkMaxAliveBotInScene = 5;  // 0: no cap
    float waveDelay = 2;              // seconds from the level start, TIMER waves
    int incLevel = 0;
    int maxRepeatCount = 0;  // EVENT waves; below 1: no limit
    int eventID = 0;
    int TaskPhaseID = 0;  // 0: any phase
    int eventIDOnWaveStart = 0, eventIDOnWaveFinish = 0, eventIDOnWaveAllDead = 0, eventIDOnAllDead = 0;
    int BeAnimatorID = 0, AfAnimatorID = 0;
    bool isCheckFinish = true;
    bool UseGlobalHitRate = true;
    int TalkFarmId = 0;
    std::string keyup, keydown;
    engine::Color _upColor{1, 1, 1, 1}, _downColor{1, 0, 0, 1};

    std::map<int, engine::Ref<engine::SceneObject>> dictAliveBots;  // by instance id

private:
    bool VehicleStart() const;
    void SpawnNextVehicle(TaskLevel& level);
    void SpawnNextEnemy(TaskLevel& level);

    bool _actived = false;
    bool _isQueued = false;  // AUTO and TIMER waves, never cleared
    bool _isFinished = false;
    int _repeatCount = 0;
    int _currentSpawnIndex = 0, _curSpawnVehicleIndex = 0;
    float _lastSpawnTime = 0, _lastSpawnVehicleTime = 0;  // game time
};
