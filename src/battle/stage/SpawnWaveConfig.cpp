/*
 * Runs one wave of a level, from its start through its spawns to its end, and keeps track of the
 * units it put out. CheckIsActive starts the wave, then repeated UpdateSpawn calls bring out the
 * vehicles with their passengers and after them the spawn items, at most one vehicle or item a
 * call. Once both lists are through, Finish resets the wave so that it can be started again.
 * Tracked units stay in dictAliveBots until OnUnitDead removes them.
 */
#include "battle/stage/SpawnWaveConfig.h"

#include <algorithm>
#include <numeric>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

// An item's interval is the wait before it, counted from the spawn preceding it. An interval of 0
// passes at once.
bool Elapsed_SpawnWaveConfig(float since, float interval) {
    return engine::Time::time() - since >= interval;
}

// The ids are stored as a plain array of numbers, so they are unwrapped for writing and wrapped
// again after reading.
void TeammateEvents(engine::Fields& f, std::vector<TeammateReceiveEventID>& ids) {
    std::vector<int> raw;
    if (!f.reading())
        for (const auto& id : ids) raw.push_back(id.WaveEventID);
    f.Field("WaveEventIDs", raw);
    // Without the key the list keeps its present ids instead of being emptied.
    if (f.reading() && f.Raw().contains("WaveEventIDs")) {
        ids.clear();
        for (int v : raw) ids.push_back({v});
    }
}

}  // namespace

// --- items ---

bool SpawnItem::CanSpawn(float lastSpawnTime) const {
    return Elapsed_SpawnWaveConfig(lastSpawnTime, _intervalTime);
}

void SpawnItem::Serialize(engine::Fields& f) {
    f.Ref("_spawnPoint", _spawnPoint);
    f.Field("_dbId", _dbId);
    f.Field("_spawnType", _spawnType);
    f.Field("_faction", _faction);
    f.Field("_intervalTime", _intervalTime);
    f.Field("VehicleID", VehicleID);
    f.Field("_atkLansChance", _atkLansChance);
    TeammateEvents(f, WaveEventIDs);
    f.Field("_showMarks", _showMarks);
    f.Field("InCageAiId", InCageAiId);
    f.Field("InCustody", InCustody);
}

bool VehicleItem::CanSpawn(float lastSpawnTime) const {
    return Elapsed_SpawnWaveConfig(lastSpawnTime, _intervalTime);
}

void VehicleItem::Serialize(engine::Fields& f) {
    f.Field("dbid", dbid);
    f.Ref("SpawnPoint", SpawnPoint);
    f.Ref("MovePath", MovePath);
    f.Ref("AttackPath", AttackPath);
    f.Field("_intervalTime", _intervalTime);
    f.Field("_type", _type);
    f.Field("incLevel", incLevel);
    f.Field("KillPeople", KillPeople);
    f.Field("CheckDead", CheckDead);
    FieldRecords(f, "SpawnItems", SpawnItems);
    f.Field("_showMarks", _showMarks);
    f.Field("TireBombHit", TireBombHit);
    f.Field("isMannedVhicle", isMannedVhicle);
    f.Field("isPlayer", isPlayer);
    f.Field("PlayerPos", PlayerPos);
    f.Field("AIid", AIid);
    f.Field("AIpos", AIpos);
}

void SpawnWaveGroup::Serialize(engine::Fields& f) {
    f.Field("key", key);
    FieldRecords(f, "spawnItems", spawnItems);
}

// --- the wave ---

void SpawnWaveConfig::Serialize(engine::Fields& f) {
    FieldRecords(f, "_spawnItems", _spawnItems);
    FieldRecords(f, "_vehicles", _vehicles);
    f.Field("isRandomSpawn", isRandomSpawn);
    // One array serves both directions: filled from randomGroup before writing, or filled by the
    // Field call when reading.
    nlohmann::json groups = nlohmann::json::array();
    if (!f.reading())
        for (const auto& g : randomGroup) groups.push_back({{"key", g.key}, {"weight", g.weight}});
    f.Field("randomGroup", groups);
    // A missing key keeps the current groups. Entries that are not objects are skipped, and a
    // missing key or weight counts as 0.
    if (f.reading() && f.Raw().contains("randomGroup")) {
        randomGroup.clear();
        for (const auto& g : groups)
            if (g.is_object())
                randomGroup.push_back({engine::ToInteger<int>(g.value("key", nlohmann::json(0))),
                                       engine::ToInteger<int>(g.value("weight", nlohmann::json(0)))});
    }
    f.Field("activeType", activeType);
    f.Field("spawnQueueType", spawnQueueType);
    f.Field("checkMaxAliveBotInScene", checkMaxAliveBotInScene);
    f.Field("waveDelay", waveDelay);
    f.Field("incLevel", incLevel);
    f.Field("maxRepeatCount", maxRepeatCount);
    f.Field("eventID", eventID);
    f.Field("TaskPhaseID", TaskPhaseID);
    f.Field("eventIDOnWaveStart", eventIDOnWaveStart);
    f.Field("eventIDOnWaveFinish", eventIDOnWaveFinish);
    f.Field("eventIDOnWaveAllDead", eventIDOnWaveAllDead);
    f.Field("eventIDOnAllDead", eventIDOnAllDead);
    f.Field("BeAnimatorID", BeAnimatorID);
    f.Field("AfAnimatorID", AfAnimatorID);
    f.Field("isCheckFinish", isCheckFinish);
    f.Field("UseGlobalHitRate", UseGlobalHitRate);
    f.Field("TalkFarmId", TalkFarmId);
    f.Field("keyup", keyup);
    f.Field("keydown", keydown);
    f.Field("_upColor", _upColor);
    f.Field("_downColor", _downColor);
}

void SpawnWaveConfig::Init() {
    // Hands each item this wave, so it has to run again whenever _spawnItems is replaced, as
    // RandomSpawnGroupItem does.
    for (auto& item : _spawnItems) item.Init(this);
}

bool SpawnWaveConfig::CheckIsActive(TaskLevel& level) {
    // A running wave answers true without resetting its indexes or telling the level again, so
    // this can be asked repeatedly.
    if (_actived) return true;
    switch (spawnQueueType) {
        case SpawnQueueType::ONE_BY_ONE: break;
        // A squad starts only if all of it fits under the limit: with a limit of 10 and 6 alive, 4
        // items may start but 5 may not. A limit of 0 lets it start regardless.
        case SpawnQueueType::SQUAD:
            // The squad counts the items it holds before this start's random draw.
            if (checkMaxAliveBotInScene != 0 &&
                checkMaxAliveBotInScene < level.AlivedBots() + GetSpawnItemsCount())
                return false;
            break;
        default: return false;
    }
    _actived = true;
    _currentSpawnIndex = _curSpawnVehicleIndex = 0;
    // Both clocks start now, so even the first vehicle or item waits out its own interval.
    _lastSpawnTime = _lastSpawnVehicleTime = engine::Time::time();
    _isFinished = false;
    // The level is told last, when the indexes and clocks already describe the new run.
    level.OnWaveSpawnStart(*this);
    return true;
}

void SpawnWaveConfig::UpdateSpawn(TaskLevel& level) {
    // Tested before the alive limit, so a full scene does not hold back the end of the wave. The
    // wave ends on the call after its last spawn, and an empty wave ends on its first call.
    if (CheckWaveFinish(level)) return;
    // The limit is checked before a spawn and not within it: with a limit of 8 and 7 alive, a
    // vehicle still comes with all the passengers it seats.
    if (checkMaxAliveBotInScene > 0 && level.AlivedBots() >= checkMaxAliveBotInScene) return;
    // No spawn item comes out until every vehicle is marked as started. A wave without vehicles
    // goes straight to its items.
    if (!VehicleStart()) {
        SpawnNextVehicle(level);
        return;
    }
    SpawnNextEnemy(level);
}

bool SpawnWaveConfig::VehicleStart() const {
    for (const auto& v : _vehicles)
        if (!v._isStart) return false;
    return true;
}

void SpawnWaveConfig::SpawnNextVehicle(TaskLevel& level) {
    if (_curSpawnVehicleIndex >= static_cast<int>(_vehicles.size())) return;
    VehicleItem& item = _vehicles[_curSpawnVehicleIndex];
    if (!item.CanSpawn(_lastSpawnVehicleTime)) return;
    _lastSpawnVehicleTime = engine::Time::time();
    engine::SceneObject* obj = TaskLevel::SpawnVehicle(item);
    auto* vehicle = obj ? obj->GetComponent<Vehicle>() : nullptr;
    if (vehicle) {
        vehicle->MyWave(this);
        vehicle->MyLevel(&level);
        // The vehicle receives the address of an element of _vehicles, so that vector must not be
        // resized while the vehicle may still use it.
        vehicle->SpawnConfig(&item);
        if (!item._showMarks.empty()) vehicle->InitMark(item._showMarks);
    }
    // Has to be set before ActiveVehicle, which takes the object from the item.
    item._vehicleObject = obj;
    ActiveVehicle(item, level, item.MovePath ? item.MovePath->GetComponent<Route>() : nullptr, item.KillPeople);
    // With CheckDead the vehicle itself is tracked as a unit of the wave, beside its passengers.
    if (item.CheckDead && obj) {
        AddEnemy(obj->GetInstanceID(), obj);
        if (auto* pawn = obj->GetComponent<VehicleController>()) pawn->JoinAlivedPawns();
    }
    // Moves on even when no vehicle was created, so a failing one does not stall the wave.
    ++_curSpawnVehicleIndex;
}

void SpawnWaveConfig::SpawnNextEnemy(TaskLevel& level) {
    if (_currentSpawnIndex >= static_cast<int>(_spawnItems.size())) return;
    SpawnItem& item = _spawnItems[_currentSpawnIndex];
    if (!item.CanSpawn(_lastSpawnTime)) return;
    item._incLevel = incLevel;
    _lastSpawnTime = engine::Time::time();
    ++_currentSpawnIndex;  // a failing item is not retried
    engine::SceneObject* obj = level.Spawn(item);
    if (!obj) return;
    // Friendly units are not tracked: OnUnitDead answers false for them, and OnPlayerEvent does
    // not pass them the player's events.
    if (item._spawnType != SPawnType::FriendlyForces) AddEnemy(obj->GetInstanceID(), obj);
    if (!item._showMarks.empty())
        if (auto* agent = obj->GetComponent<Wexlo::AIAgent>()) agent->InitMark(item._showMarks);
    if (UseGlobalHitRate)
        if (auto* bot = obj->GetComponent<BotAgent>()) bot->StartFlushHitChance();
}

bool SpawnWaveConfig::CheckWaveFinish(TaskLevel& level) {
    if (_currentSpawnIndex < static_cast<int>(_spawnItems.size()) ||
        _curSpawnVehicleIndex < static_cast<int>(_vehicles.size()))
        return false;
    // Finish runs before the level is told, so the level finds the wave inactive, marked finished
    // and with its repeat already counted.
    Finish(level);
    level.OnWaveSpawnEnd(*this);
    return true;
}

void SpawnWaveConfig::Finish(TaskLevel& level) {
    // An event id of 0 or less asks for no all-dead check.
    if (eventIDOnAllDead > 0) level.StartAllDeadCheck(eventIDOnAllDead);
    _actived = false;
    _currentSpawnIndex = _curSpawnVehicleIndex = 0;
    ++_repeatCount;
    _isFinished = true;
    // Without this a repeat would take its vehicles as already started, skip them and never
    // finish, because their index would stay at 0. Units still alive remain in dictAliveBots
    // across the repeat.
    for (auto& v : _vehicles) v._isStart = false;
}

void SpawnWaveConfig::ActiveVehicle(VehicleItem& vehicle, TaskLevel& level, Route* route, bool killPeople) {
    engine::SceneObject* obj = vehicle._vehicleObject.get();
    auto* controller = obj ? obj->GetComponent<VehicleController>() : nullptr;
    auto* agent = obj ? obj->GetComponent<Vehicle>() : nullptr;
    if (controller) controller->killPeople = killPeople;
    size_t n = vehicle.SpawnItems.size();
    if (agent) {
        // Passengers beyond the seats are left out: with 6 items and 4 seats the first 4 are
        // spawned.
        n = std::min(n, static_cast<size_t>(agent->MaxPassengerCount()));
        if (route) agent->SeatSide = static_cast<SeatType>(route->seatType);
    }
    const float now = engine::Time::time();
    for (size_t i = 0; i < n; ++i) {
        SpawnItem& passenger = vehicle.SpawnItems[i];
        passenger._incLevel = incLevel;
        engine::SceneObject* unit = level.Spawn(passenger);
        if (!unit) continue;
        // Each passenger restarts both clocks, so the wait for the next vehicle or the first spawn
        // item counts from here.
        _lastSpawnTime = _lastSpawnVehicleTime = now;
        AddEnemy(unit->GetInstanceID(), unit);
        if (auto* bot = unit->GetComponent<Wexlo::AIBehaviorAgent>()) bot->DisableAI();
        // Seated, so a pop-up has someone to let out.
        if (auto* pawn = unit->GetComponent<ActionController>(); pawn && agent) agent->LoadPassenger(pawn);
    }
    if (auto* mover = obj ? obj->GetComponent<VehicleMoveAgent>() : nullptr) {
        // The route, which may be null, and the attack path of a UAV are set before the vehicle
        // starts to move.
        mover->MovePath(route);
        if (vehicle._type == SPawnType::UAV)
            mover->AttackPath(vehicle.AttackPath ? vehicle.AttackPath->GetComponent<Route>() : nullptr);
        mover->StartMove();
    }
    // Set even without an object, since VehicleStart waits for every vehicle of the wave.
    vehicle._isStart = true;
}

// Draws one template by weight and makes its items those of this wave. False means that the
// present items stay.
bool SpawnWaveConfig::RandomSpawnGroupItem(TaskLevel& /*level*/, std::vector<SpawnWaveGroup>& templates) {
    if (!isRandomSpawn || randomGroup.empty()) return false;
    const int total = std::accumulate(randomGroup.begin(), randomGroup.end(), 0,
                                      [](int sum, const RandomGroupItem& g) { return sum + g.weight; });
    const int r = engine::Random::Range(0, total);
    int running = 0;
    for (const auto& group : randomGroup) {
        // The first group whose running sum exceeds r wins: with weights 2, 3 and 5 and r at 4,
        // the sums 2 and 5 lead to the second group. If no template has its key, the following
        // groups are tried in turn.
        running += group.weight;
        if (running <= r) continue;
        for (auto& tpl : templates) {
            if (tpl.key != group.key) continue;
            // The items are copied, so what this wave writes into them does not reach the
            // template.
            _spawnItems = tpl.spawnItems;
            Init();
            return true;
        }
    }
    return false;
}

void SpawnWaveConfig::OnPlayerEvent(AIPlayerBase* player, PlayerEvent evtType) {
    // Only soldiers hear the player's events.
    for (auto& [id, unit] : dictAliveBots)
        if (unit)
            if (auto* agent = unit->GetComponent<BotAgent>()) agent->OnPlayerEvent(player, evtType);
}

// Keyed by instance id, so adding the same unit again keeps a single entry.
void SpawnWaveConfig::AddEnemy(int instanceId, engine::SceneObject* unit) { dictAliveBots[instanceId] = unit; }

// True only if the unit was tracked by this wave, so a second report of the same death gives
// false.
bool SpawnWaveConfig::OnUnitDead(engine::SceneObject* unit) {
    if (!unit) return false;
    return dictAliveBots.erase(unit->GetInstanceID()) > 0;
}

int SpawnWaveConfig::GetSpawnItemsCount() const {
    // Passengers count but the vehicles themselves do not: 3 items and two vehicles with 2
    // passengers each make 7.
    return static_cast<int>(_spawnItems.size()) + VehicleSpawnItemsCount();
}

int SpawnWaveConfig::VehicleSpawnItemsCount() const {
    int n = 0;
    for (const auto& v : _vehicles) n += static_cast<int>(v.SpawnItems.size());
    return n;
}
