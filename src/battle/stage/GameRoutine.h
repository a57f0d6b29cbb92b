#pragma once
// The battle scene's driver: starts the stage music, creates the player's character with its battle
// record, registers it, starts the stage and brings the player to the first cover; at the end it
// turns the objectives' verdict into "Battle_Win_Event".
#include <memory>
#include <string>

#include "battle/scripting/objects/SceneComponents.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/PVEGameEvents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class ActionController;
class ActorData;
class AIPlayer;
class Task;
namespace engine {
class Animator;
class Fields;
class SceneObject;
}  // namespace engine

class GameRoutine : public engine::Behaviour {
public:
    enum class EnterMode { MOVE_BY_PATH = 0, CROUCH_AT_BUNKER = 1, MOVE_AFTER_SHOW = 2 };
    enum class Weather { Default = 0, Rain = 1, Fog = 2 };

    GameRoutine();

    // --- engine callbacks ---
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- the stage ---
    // Creates the scene's ride vehicle: none without a record (no CreatePosition); the record
    // without a vehicle when its template is missing.
    SceneVehicle* LoadVehicle();
    engine::SceneObject* CreatePlayer();
    std::shared_ptr<ActorData> InitPlayerData();
    static void AddSkill(int skillItemId, int count);
    void RegisterGameEvent();
    void UnRegisterGameEvent();
    void StartGame();
    void Init();
    void AddPlayerAnimator(engine::SceneObject* playerObj, ActionController* controller);
    // The entry moves by `_enterMode`: along a path from `enterPoint`, straight to the first cover,
    // or to it after the idle clip.
    void DirectEnterGame();
    void FindPathEnterGame();
    void MakePlayerEnter();
    void MakePlayerGetPosition();
    // Offered to the scene's animations; nothing in code calls it.
    void MakePlayerEnterAfterShow();
    void DelayRain();

    // --- the verdict ---
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);
    void OnGameLose(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);
    // The win's steps after the exit cut-scene: the objectives stop and the win is announced.
    void WinAfterExitScene(bool announce);
    const std::shared_ptr<Task>& FailedTask() const { return _failed; }
    bool IsWin() const { return _isWin; }

    // --- editor-set ---
    engine::Ref<engine::SceneObject> enterPoint;
    std::string enter0Name = "EnterPoint";
    std::string bunker0Name = "Bunker0";
    EnterMode _enterMode = EnterMode::CROUCH_AT_BUNKER;
    Weather _stageWeather = Weather::Default;
    float DelayRainTime = 0;
    bool isDebugLevel = false;
    int DebuglevelID = 0;
    int _EnterBattleAnimation = 0;
    int _ExitBattleAnimation = 0;
    SceneVehicle vehicle;  // the player rides its PlayerPoint when it is created

    engine::Ref<AIPlayer> player;
    // The player's battle skills; one list for every stage, refilled at each player set-up.
    static inline std::shared_ptr<EquipSkillList> skills = std::make_shared<EquipSkillList>();

private:
    void SetUpPlayer(bool afterCutScene);
    void EnterByMode();
    engine::Animator* PlayerAnimator() const;
    // Once the master weapon is held, the player's body takes its controller.
    engine::Routine WaitWeaponAnimator(engine::Ref<ActionController> controller);

    bool _isWin = false;
    std::shared_ptr<Task> _failed;
    engine::Ref<engine::SceneObject> _playerObj;
};
