#pragma once
// The spawner of a stage, on its level configuration object: queues the waves, lets the head wave
// spawn in each physics step, builds every enemy's battle record from its unit rows, hands deaths to
// the waves and turns level events into wave starts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/scripting/objects/SceneComponents.h"
#include "battle/stage/LevelEventListener.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "resources/LightingScenarioData.h"

class ActorData;
class AIPlayerBase;
class Route;
class SceneCarRun;
enum class PlayerEvent;
namespace Wexlo {
class BotBase;
class BotWeapon;
}  // namespace Wexlo

using LightMaps::E_LightMapType;
enum class BossMode { None = 0, First = 1, Chase = 2, Stand = 3 };

class TaskLevel : public engine::Behaviour {
public:
    using Wave = SpawnWaveConfig;  // what the loading page reads to preload

    // --- the level of the loaded battle scene; none elsewhere ---
    static TaskLevel* Instance() { return _instance.get(); }
    int AlivedBots() const;
    bool IsStart() const { return _isStart; }
    bool IsFinishSpawn() const { return _isAllWaveFinish; }

    // --- engine ---
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- switching ---
    void StartSpawnEnemy() { _isStart = true; }
    // Final for the stage.
    void StopSpawnEnemy() { _isStart = false; }
    // Creates the cable cars of `vehicles` and sets them shuttling; a missing template skips its car.
    void StartSpawnVehicle();
    // Starts the traffic of every route named in _sceneCarConfig.
    void StartAutoCar();

    // --- spawning ---
    // One enemy; none when its row, template or pawn is missing.
    engine::SceneObject* Spawn(SpawnItem& item);
    static engine::SceneObject* SpawnVehicle(VehicleItem& item);
    int RandomWeaponwithType(int type) const;
    static void EquipSkillForBot(ActorData& data, const Wexlo::BotBase& bb);
    static void EquipStrickForBot(ActorData& data, const Wexlo::BotBase& bb);

    // --- events ---
    void FireEvent(int eventID);
    void OnEventFire(int eventID);
    void OnTaskPhaseEventFire();
    void StartAllDeadCheck(int eventID);
    // A unit died; also called for units no wave holds.
    virtual void OnAIDead(engine::SceneObject* unit);
    void OnPlayerEvent(AIPlayerBase* player, PlayerEvent evtType);
    void OnWaveSpawnStart(SpawnWaveConfig& wave);
    void OnWaveSpawnEnd(SpawnWaveConfig& wave);
    void NotifySpawnNextTutorialWave();
    void ProceedToNextStage(Route* enterRoute, int stageType);
    // The active scene's set of that kind, from the content bundles.
    void SetLightMap(int lightMapType);

    // --- listeners ---
    void AddEventListener(LevelEventListener* l) { _eventListeners.push_back(l); }
    void RemoveEventListener(LevelEventListener* l);
    void ClearEventListener() { _eventListeners.clear(); }
    void TriggerEvent_OnUnitSpawn(engine::SceneObject* spawn);
    void TriggerEvent_OnWaveDead(int eventID);

    // --- editor fields ---
    std::vector<SpawnWaveConfig> _waves;
    std::vector<SpawnWaveConfig>& waves = _waves;  // the name the actors read
    std::vector<SpawnWaveGroup> randomSpawnWaveTemplate;
    std::vector<SceneVehicle> vehicles;  // the scene's cable cars
    std::vector<std::string> _sceneCarConfig;
    std::vector<engine::Ref<SceneCarRun>> _sceneCarRuns;  // found from _sceneCarConfig on first use
    bool _sceneCarRunsFound = false;
    E_LightMapType LightMap = E_LightMapType::Default;
    BossMode bossMode = BossMode::None;
    bool IsEnemyFriendlyFire = false;
    bool ShowTrain = false;
    float moveSpeed = 0;  // seconds the train takes to cross
    int _levelId = 0;
    int CurEventID = 0;  // the level event handled last

    // --- runtime ---
    bool _isAllWaveFinish = false;
    bool& isAllWaveFinish = _isAllWaveFinish;  // the name the actors read
    bool isStartProduceBot = false;
    std::vector<engine::Ref<engine::SceneObject>> AllAiList;  // spawned units with female 0
    std::map<int, std::vector<int>> BotIdDic;                 // advance-created instance ids by BotBase id
    std::map<int, SceneVehicle*> sceneVehicles;               // created cable cars (in `vehicles`) by ID

private:
    void QueueStep();
    void ActivateStep();
    bool PlayerHoldsSpawning() const;
    void InitBotAddDicV();
    engine::TemplatePtr LoadTemplate(const std::string& path);
    void ProceedToNextStage_Transmit();
    void ProceedToNextStage_Finish();
    void NotifyListeners(void (LevelEventListener::*hook)(const Wexlo::EventArgs*), const Wexlo::EventArgs& args);

    static inline engine::Ref<TaskLevel> _instance;
    std::vector<SpawnWaveConfig*> _waveQueue;  // first in, first out; waves live as long as the level
    float _startTime = 0;                      // game time the level started
    bool _isStart = false;
    bool _pauseSpawn = false;
    bool _checkAllDead = false;
    int _eventIDOnAllDead = 0;
    std::vector<LevelEventListener*> _eventListeners;
    std::map<int, const Wexlo::BotWeapon*> _botweapon;
    std::map<std::string, engine::TemplatePtr> mResCache;
    std::map<int, engine::Ref<engine::SceneObject>> _advanceObjects;  // by instance id
    engine::Ref<Route> nextStageEnterRoute;
    int _tutorialWaveEventID = 0;
};
