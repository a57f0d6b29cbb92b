#pragma once
// The battle's objective manager: builds the objectives of the running phase from the stage's
// "LevelResult" rows, passes every battle report on to them, and once per frame decides whether
// the stage is lost, won or ready for its next phase.
#include <functional>
#include <memory>
#include <vector>

#include "battle/stage/PVEGameEvents.h"
#include "battle/stage/Task.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"

class HWeapon;
class Pawn;
namespace engine {
class SceneObject;
class Routine;
}  // namespace engine

class TaskManager : public FrameWork::Singleton<TaskManager>, public PVEGameEvents::GameEventSender {
public:
    using GameEventNofifier = std::function<void()>;

    // --- set-up and building ---
    // Hooks the per-frame check to the app root and listens for "AiLoadEnd".
    void Init();
    // Drops the objectives of the battle being left.
    void Clear();
    // "AiLoadEnd" with [the wave's spawned objects]: the contract target, drawn once per stage run.
    MaybeOptions RandomAiTarget(bool hasCallBack, const MaybeOptions& options);
    // Dresses the contract target with the accepted contract's marker prop (a hat above 4, else a backpack).
    void GVEAiTargetInit(engine::SceneObject* target);
    static constexpr int kContractPlaceholderTag = 9999;  // a row's param1 awaiting the drawn target
    // The move-on press (the controls set IsPush): the bullet time ends, then the walk to the next cover.
    void PlayerRealyMove();
    // Full magazine for the master weapon, no more fire, and off to the cover on the right.
    void ProccedGameDelay();
    void InitTaskWithStageId(int stageId, int taskPhase);
    void ResetTaskWithStageId(int stageId, int taskPhase);
    // Every row of the stage whatever its phase.
    void InitTaskWithStageId(int stageId);
    void ResetTaskWithStageId(int stageId);
    template <class T>
    void AddTask(const Wexlo::LevelResult& row) {
        auto task = std::make_shared<T>();
        task->InitWithData(row);
        task->Register();
        _taskList.push_back(std::move(task));
    }
    void OnTaskStart(TaskEventData* eventData);
    void OnGameStart(TaskEventData* eventData);

    // --- per frame and outcome ---
    void Update();
    bool CheckGameEnd();
    void DoTaskWin(int i);
    void DoTaskLose(int i);
    // DoTaskWin(i), then TaskWin with the delay held now.
    void PlainWin(int i);
    // The player's master weapon when the win is to play the final-kill bullet camera, else none.
    HWeapon* CameraWinWeapon() const;
    static void NotifyGameEnd(TaskEventData* eventData);
    void OnRevival();

    // --- queries ---
    static std::vector<std::shared_ptr<Task>> CurrentStageTaskList();
    const std::vector<std::shared_ptr<Task>>& TaskList() const { return _taskList; }
    const std::vector<std::shared_ptr<Task>>& CheckEndTaskList() const { return mCheckEndTaskList; }
    int CurTaskPhase() const { return curTaskPhase; }
    int TotalTaskPhase() const { return totalTaskPhase; }
    bool GameOverChecked() const { return _gameOverChecked; }
    void GameOverChecked(bool v) { _gameOverChecked = v; }
    bool GameStarted() const { return _gameStart; }

    // --- raising the events ---
    void OnKill(TaskEventData* e);
    void OnBossEscape(TaskEventData* e) { onBossEscape.Raise(e); }
    void OnHeadShoot(TaskEventData* e) { onHeadshoot.Raise(e); }
    void OnMultipleKill(TaskEventData* e) { onMultipleKill.Raise(e); }
    void OnLimbaShoot(TaskEventData* e) { onLimbaShoot.Raise(e); }
    void OnChestShoot(TaskEventData* e) { onChestShoot.Raise(e); }
    void OnDoubleHeadShoot(TaskEventData* e) { onDounbleHeadShoot.Raise(e); }
    void OnTribleHeadShoot(TaskEventData* e) { onTribleHeadShoot.Raise(e); }
    void OnComboHeadShoot(TaskEventData* e) { onComboHeadShoot.Raise(e); }
    void OnHoldBreath(TaskEventData* e) { onHoldBreath.Raise(e); }
    void OnGemSkill(TaskEventData* e) { onGemkill.Raise(e); }
    void OnBombBoom(TaskEventData* e) { onBombBoom.Raise(e); }
    void OnUseSkill(TaskEventData* e) { onUseSkill.Raise(e); }
    void OnComboKill(TaskEventData* e) { onComboKill.Raise(e); }
    void OnMissKill(TaskEventData* e) { onMissKill.Raise(e); }
    void OnFire(TaskEventData* e) { onFire.Raise(e); }
    void OnExecute(TaskEventData* e) { onExecute.Raise(e); }
    void OnRanklevel(TaskEventData* e) { onRanklevel.Raise(e); }
    void OnTargetEscape(TaskEventData* e) { onTargetEscape.Raise(e); }
    void OnUpdateTaskPhase(TaskEventData* e) { onUpdateTaskPhase.Raise(e); }

    // --- the 24 events ---
    Task::EventHandler onGameStart, onTaskStart, onKill, onGameEnd, onBossEscape, onUpdate, onHeadshoot,
        onMultipleKill, onLimbaShoot, onChestShoot, onDounbleHeadShoot, onTribleHeadShoot, onComboHeadShoot,
        onHoldBreath, onGemkill, onBombBoom, onUseSkill, onComboKill, onMissKill, onFire, onExecute, onRanklevel,
        onTargetEscape, onUpdateTaskPhase;

    static inline bool enableCheckLevelEnd = true;
    std::shared_ptr<Task> CurFailtask;
    bool IsPush = false;
    bool IsNeedClose_Up = false;
    bool IsShowPushButtton = false;
    float _taskFailCallbackDelay = 0;
    float _taskWinCallbackDelay = 0.5f;
    std::vector<engine::Ref<Pawn>> bots;  // only appended to
    std::vector<engine::Ref<engine::SceneObject>> aiList;

private:
    void OnDestroy();
    void Build(int stageId, const std::vector<Wexlo::LevelResult>& rows);
    void ShowPushPrompt();
    void ChangePhase(int phase);
    void StartRoutine(engine::Routine routine);
    engine::Routine TaskWin(float delayTime);
    engine::Routine TaskLose(float delayTime);
    engine::Routine KillAll(float delayTime);

    int curTaskPhase = 0;
    int totalTaskPhase = 0;
    std::vector<std::shared_ptr<Task>> _taskList;
    std::vector<std::shared_ptr<Task>> mCheckEndTaskList;
    int _stageId = 0;
    bool _gameOverChecked = false;
    bool _gameStart = false;
    GameEventNofifier _notifyGameEnd;
    std::shared_ptr<PVEGameEvents::GameEventArgs> _verdict;  // kept alive until delivered
};
