/*
 * Builds a stage's objectives from its LevelResult rows, ticks them every frame and turns the
 * first deciding one into a win or lose verdict. Init hooks Update to the app root; after that
 * _gameStart decides whether a frame does anything, and _gameOverChecked keeps a decided stage
 * from being decided again. Build ends in OnTaskStart, which sorts the objectives into
 * mCheckEndTaskList, the list CheckGameEnd walks. A verdict is first stored in _notifyGameEnd and
 * then delivered by a delayed routine, so Clear can still cancel it. Stages with phases go through
 * ShowPushPrompt and ChangePhase, which clears and rebuilds the objectives.
 */
#include "battle/stage/TaskManager.h"

#include <algorithm>
#include <charconv>

#include "app/GameRoot.h"
#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/objects/BombActionController.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/vehicles/PickupAINum.h"
#include "battle/stage/CustomComparer.h"
#include "battle/stage/GameEventTask.h"
#include "battle/stage/LevelScoreManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskKillTarget.h"
#include "battle/stage/TaskKinds.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskPlayerDead.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "common/RunRecord.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "services/DailyTaskService.h"

namespace {

// Builds the kind of a row's type; false for a type without a kind.
bool AddKind(TaskManager& tm, const Wexlo::LevelResult& row) {
    // A row of a type not listed here, such as 3 or 6, is dropped: Build neither logs it nor stops
    // for it.
    switch (row.type) {
        case 1: tm.AddTask<TaskKillAll>(row); return true;
        case 2: tm.AddTask<TaskTimeLimit>(row); return true;
        case 4: tm.AddTask<TaskCombo>(row); return true;
        case 5: tm.AddTask<TaskHeadshot>(row); return true;
        case 7: tm.AddTask<TaskUseGrenade>(row); return true;
        case 8: tm.AddTask<TaskUseMedkit>(row); return true;
        case 9: tm.AddTask<TaskUseRPG>(row); return true;
        case 11: tm.AddTask<TaskUseFocus>(row); return true;
        case 13: tm.AddTask<TaskKillTarget>(row); return true;
        case 17: tm.AddTask<TaskBarrelExplosion>(row); return true;
        case 18: tm.AddTask<TaskDestroyVehicle>(row); return true;
        case 19: tm.AddTask<TaskBombboom>(row); return true;
        case 20: tm.AddTask<TaskPlayerDead>(row); return true;
        case 21:
        case 25: tm.AddTask<TaskTimeReached>(row); return true;
        case 22: tm.AddTask<TaskBossEscape>(row); return true;
        case 23: tm.AddTask<TaskHpLimit>(row); return true;
        case 24: tm.AddTask<TaskOnlyUseWeapon>(row); return true;
        case 26: tm.AddTask<TaskSaveHostage>(row); return true;
        case 27: tm.AddTask<TaskProtect>(row); return true;
        case 28: tm.AddTask<TaskExecute>(row); return true;
        case 29: tm.AddTask<TaskBattleRank>(row); return true;
        case 30: tm.AddTask<TaskTargetEscape>(row); return true;
        case 31: tm.AddTask<TaskWaveReached>(row); return true;
        case 32: tm.AddTask<TaskShootLimb>(row); return true;
        case 33: tm.AddTask<TaskKillTargetGVE>(row); return true;
        default: return false;
    }
}

// Check order: ctype 2 first, then the rest with every ctype 1 before every ctype 3.
int CheckRank(int ctype) { return ctype == 2 ? 0 : ctype == 1 ? 1 : ctype == 3 ? 3 : 2; }

// False also while there is no local player, so neither a win nor a phase prompt can come up then.
bool LocalPlayerAlive() {
    auto* player = Wexlo::ActorManager::Instance().LocalPlayer();
    return player && player->IsAlived();
}

}  // namespace

void TaskManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &TaskManager::Update);
    GameRoot::Instance()->onDestroy += engine::Handler::Of(this, &TaskManager::OnDestroy);
    EventDispatcher::RegEvent("AiLoadEnd", engine::Handler::Of(this, &TaskManager::RandomAiTarget));
}

void TaskManager::OnDestroy() {
    EventDispatcher::UnRegEvent("AiLoadEnd", engine::Handler::Of(this, &TaskManager::RandomAiTarget));
}

// The contract target: one living enemy of the finished wave, drawn once per stage run. Later waves
// find no placeholder row and draw nothing; the check order of the objectives stays as built.
MaybeOptions TaskManager::RandomAiTarget(bool /*hasCallBack*/, const MaybeOptions& options) {
    // Expects the first option to hold the list of spawned units. The pointer form of any_cast
    // yields null for a wrong type instead of throwing, so malformed options end here quietly.
    if (!options || options->empty()) return std::nullopt;
    const auto* list = std::any_cast<Options>(&options->front());
    if (!list || list->empty()) return std::nullopt;
    // aiList takes over every unit of the list, dead ones included; only the draw below is limited
    // to the living.
    aiList.clear();
    std::vector<engine::SceneObject*> living;
    for (const std::any& item : *list) {
        auto* const* obj = std::any_cast<engine::SceneObject*>(&item);
        if (!obj || !*obj) continue;
        aiList.emplace_back(*obj);
        // Earlier waves' dead stay in the spawner's list; a dead target would make the contract unwinnable.
        if (Pawn* pawn = (*obj)->GetComponent<Pawn>(); pawn && pawn->IsAlived()) living.push_back(*obj);
    }
    // A placeholder is known by its param1 alone. Once the drawn tag has replaced that value, the
    // next call no longer finds the row, which is what limits the draw to one.
    std::vector<Task*> placeholders;
    for (const auto& task : mCheckEndTaskList)
        if (task->data && task->data->param1 == kContractPlaceholderTag) placeholders.push_back(task.get());
    if (living.empty() || placeholders.empty()) {
        engine::Trace::Line("battle", "AiLoadEnd: no contract target marked");
        return std::nullopt;
    }
    // Relies on Range leaving out its upper bound: with three living units the index is 0, 1 or 2.
    // The list was checked to be non-empty above.
    engine::SceneObject* chosen = living[engine::Random::Range(0, static_cast<int>(living.size()))];
    Pawn* pawn = chosen->GetComponent<Pawn>();
    // Tested before any row is written, so a unit lacking either part leaves the placeholders in
    // place and a later wave can draw again.
    if (!pawn->ConfigData() || !chosen->GetComponent<BotAgent>()) return std::nullopt;
    // All placeholders get the same tag. The tasks are shared with _taskList, so the change shows
    // through both lists.
    for (Task* task : placeholders) task->data->param1 = pawn->ConfigData()->tag;
    pawn->ConfigData()->contract_model = 1;
    GVEAiTargetInit(chosen);
    return std::nullopt;
}

// Dresses the target with the prop the saved contract selects. The prop is found by its position
// among the sorted asset names, and its number is read from the name. Any mismatch on the way
// leaves the target as it is.
void TaskManager::GVEAiTargetInit(engine::SceneObject* target) {
    const auto contract = StageManager::SavedContract();
    if (!contract || !target) return;
    std::vector<std::string> names;
    for (const auto& asset : engine::Resources::LoadAll("PVE/GVEProp", engine::AssetType::Template))
        names.push_back(asset->name());
    // The contract stores a position, not a name, so the order has to be fixed here and not left
    // to the loader. A change to the comparer or to the set of assets shifts which prop a position
    // means.
    std::sort(names.begin(), names.end(),
              [](const std::string& x, const std::string& y) { return CustomComparer::Compare(x, y) < 0; });
    // The position counts from 1: with six props, 1 to 6 are usable and 6 reads names[5]. Zero or
    // 7 puts no prop on.
    const int position = (*contract)[4];
    if (position < 1 || position > static_cast<int>(names.size())) return;
    const std::string& name = names[position - 1];
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return;
    const size_t dot = name.find('.', underscore + 1);
    // Takes the text between the first underscore and the next dot, or up to the end without a
    // dot: both "x_12.y" and "x_12" give "12".
    const std::string digits = name.substr(underscore + 1, dot == std::string::npos ? std::string::npos : dot - underscore - 1);
    int n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole text must be a number that fits an int. "12b" or "12_3" stops the parse before the
    // end and is refused, as is an overflowing value.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return;
    auto* agent = target->GetComponent<BotAgent>();
    Pawn* pawn = target->GetComponent<Pawn>();
    if (!agent || !pawn || !pawn->ConfigData()) return;
    // The number also picks the slot: 4 goes on the back, 5 on the head.
    const bool hat = n > 4;
    if (hat) {
        // The number goes onto the record before the call, since AddHat is not handed it; the
        // backpack branch does the same.
        pawn->ConfigData()->head = n;
        agent->AddHat();
    } else {
        pawn->ConfigData()->back = n;
        agent->AddBackPack();
    }
    engine::Trace::Line("battle", "contract target " + target->name() + " tag " + std::to_string(pawn->ConfigData()->tag) +
                                      (hat ? " hat " : " backpack ") + name);
}

void TaskManager::PlayerRealyMove() {
    if (BtManager* bt = BtManager::Instance()) bt->QuitBtState();
    ProccedGameDelay();
}

// Fills the master weapon's magazine directly, without a reload, then stops the fire and sends the
// player on. Without a master weapon only the refill is left out.
void TaskManager::ProccedGameDelay() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    auto* player = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    if (!player) return;
    PVEWeaponManager* wm = player->_weaponManager.get();
    if (HWeapon* master = wm ? wm->MasterWeapon() : nullptr) master->_currAmmo = master->_ammoPerCharge;
    player->StopFire();
    player->GoRightBunker();
}

void TaskManager::Clear() {
    engine::Trace::Line("battle", "TaskManager.Clear");
    _taskList.clear();
    // Handlers of the old objectives must not hear the next stage's events. This drops every other
    // subscriber as well, so whoever still needs the events has to register again, as ChangePhase
    // does for the score.
    for (auto* e : {&onGameStart, &onTaskStart, &onKill, &onGameEnd, &onBossEscape, &onUpdate, &onHeadshoot,
                    &onLimbaShoot, &onChestShoot, &onDounbleHeadShoot, &onTribleHeadShoot, &onComboHeadShoot,
                    &onGemkill, &onBombBoom, &onUseSkill, &onComboKill, &onMissKill, &onFire, &onExecute,
                    &onRanklevel, &onTargetEscape, &onUpdateTaskPhase})
        e->Clear();
    // A win or lose routine still waiting out its delay finds this empty and delivers nothing,
    // unless a new verdict has been stored by then.
    _notifyGameEnd = nullptr;
    _stageId = 0;
    _gameOverChecked = false;
    // Update does nothing from here on until OnGameStart, OnRevival or a caller sets the flag
    // again.
    _gameStart = false;
}

// Builds the objectives of one phase. Where the phase has no rows it moves on to the next one and
// works out the phase total from all rows of the stage. With rows in phases 1 to 3, a call with 0
// ends with curTaskPhase 1 and totalTaskPhase 3; a later call with 2 finds its rows directly and
// keeps the total.
void TaskManager::InitTaskWithStageId(int stageId, int taskPhase) {
    _stageId = stageId;
    curTaskPhase = taskPhase;
    IsNeedClose_Up = false;
    auto rows = Wexlo::DAO<Wexlo::LevelResult>::GetInfosWithCondition(
        "LevelResult", Options{std::string("level_id"), stageId, std::string("task_phase"), taskPhase});
    // A stage with rows in phase 0 keeps both numbers at 0, so CameraWinWeapon sees it as being in
    // its last phase.
    if (curTaskPhase == 0) totalTaskPhase = 0;
    std::vector<Wexlo::LevelResult> build;
    if (rows) {
        build = std::move(*rows);
    } else {
        curTaskPhase = taskPhase + 1;
        totalTaskPhase = 0;
        auto all = Wexlo::DAO<Wexlo::LevelResult>::GetInfosWithCondition("LevelResult",
                                                                         Options{std::string("level_id"), stageId});
        if (!all) return;  // a stage without rows gets no objectives
        for (const auto& row : *all) {
            // Only the rows of the chosen phase are built, but every row counts towards the total,
            // so this loop must not stop early.
            if (row.task_phase == curTaskPhase) build.push_back(row);
            totalTaskPhase = std::max(totalTaskPhase, row.task_phase);
        }
    }
    Build(stageId, build);
}

void TaskManager::Build(int stageId, const std::vector<Wexlo::LevelResult>& rows) {
    for (const auto& row : rows) {
        if (AddKind(*this, row))
            engine::Trace::Line("battle", "objective " + std::to_string(row.id) + " type " +
                                              std::to_string(row.type) + " ctype " + std::to_string(row.ctype));
    }
    engine::Trace::Line("battle", "objectives of " + std::to_string(stageId) + " phase " +
                                      std::to_string(curTaskPhase) + ": " + std::to_string(_taskList.size()));
    // Runs even when no row gave an objective, so the check list and IsGameEnd are renewed in any
    // case.
    OnTaskStart(nullptr);
}

void TaskManager::ResetTaskWithStageId(int stageId, int taskPhase) {
    Clear();
    // Has to follow Clear, which resets the flag. The new objectives are then checked from the
    // next Update on, without another OnGameStart.
    _gameStart = true;
    InitTaskWithStageId(stageId, taskPhase);
}

// Builds the rows of all phases at once and leaves curTaskPhase and totalTaskPhase as they were.
void TaskManager::InitTaskWithStageId(int stageId) {
    _stageId = stageId;
    auto rows =
        Wexlo::DAO<Wexlo::LevelResult>::GetInfosWithCondition("LevelResult", Options{std::string("level_id"), stageId});
    if (!rows) return;
    Build(stageId, *rows);
}

// Unlike the version with a phase, this leaves _gameStart false, so checking waits for
// OnGameStart.
void TaskManager::ResetTaskWithStageId(int stageId) {
    Clear();
    InitTaskWithStageId(stageId);
}

void TaskManager::OnTaskStart(TaskEventData* eventData) {
    PVEGameEvents::Instance().IsGameEnd = false;
    mCheckEndTaskList = _taskList;
    // Sorts a copy, so _taskList keeps its own order. The sort is stable: ctypes 3, 1, 2, 1 become
    // 2, 1, 1, 3, with the two 1s in their former order.
    std::stable_sort(mCheckEndTaskList.begin(), mCheckEndTaskList.end(),
                     [](const auto& a, const auto& b) { return CheckRank(a->ctype()) < CheckRank(b->ctype()); });
    onTaskStart.Raise(eventData);
}

void TaskManager::OnGameStart(TaskEventData* eventData) {
    _gameStart = true;
    onGameStart.Raise(eventData);
    DailyTaskService::Instance().GetTaskInfo();
}

// The event is raised first and even for null data; only the daily task count needs a victim.
void TaskManager::OnKill(TaskEventData* e) {
    onKill.Raise(e);
    // Only actors with a configuration record carry a tag to count.
    if (auto* pawn = e ? dynamic_cast<Pawn*>(e->victim) : nullptr; pawn && pawn->ConfigData())
        DailyTaskService::Instance().CheckDailyTask(pawn->ConfigData()->tag,
                                                    static_cast<int>(DailyTaskType::KillTarget));
}

void TaskManager::Update() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "TaskManager");
    if (!_gameStart) return;
    // Objectives tick before the check, so a state reached in this frame is judged in this frame.
    onUpdate.Raise(nullptr);
    CheckGameEnd();
}

// Walks the objectives in check order and acts on the first that decides the stage. Returns true
// once the stage is decided or while checking is switched off, false while it is still open.
bool TaskManager::CheckGameEnd() {
    if (_gameOverChecked || !enableCheckLevelEnd) return true;
    for (size_t i = 0; i < mCheckEndTaskList.size(); ++i) {
        // Copies the shared pointer on purpose: ChangePhase below replaces the list, and a
        // reference into it would dangle.
        auto t = mCheckEndTaskList[i];
        const int p = t->TaskPhase();
        // A failure counts whether or not the player lives, while a win below needs a living
        // player.
        if (t->FailedWhenComplete() && t->IsComplete()) {
            if (BtManager* bt = BtManager::Instance()) bt->QuitBtState();
            _taskFailCallbackDelay = 0;
            _gameOverChecked = true;
            CurFailtask = t;
            // The verdict must be stored before the routine starts, as the routine only delivers
            // what _notifyGameEnd holds when its wait is over.
            DoTaskLose(static_cast<int>(i));
            StartRoutine(TaskLose(_taskFailCallbackDelay));
            return true;
        }
        // An objective that neither wins nor fails the stage closes a phase when complete. Phase 0
        // means no phases, so it never prompts.
        const bool phaseDone = t->IsComplete() && LocalPlayerAlive() && p != 0 && !t->SuccessWhenComplete() &&
                               !t->FailedWhenComplete();
        // The push is tested ahead of completion, so the entry at hand gives the phase to leave.
        // ChangePhase resets IsPush, so the rest of the loop, now on the new list, does not
        // advance again.
        if (IsPush) {
            ChangePhase(p);
            continue;
        }
        if (phaseDone && !IsShowPushButtton) {
            ShowPushPrompt();
            continue;
        }
        if (t->SuccessWhenComplete() && t->IsComplete() && LocalPlayerAlive()) {
            const auto* level = SectionManager::Instance().stageLevel;
            _taskWinCallbackDelay = level ? level->delay : 0;
            // Set before the bullet flight starts, because later frames keep calling this method
            // while the flight is under way and must not decide the win twice.
            _gameOverChecked = true;
            if (BtManager* bt = BtManager::Instance()) bt->QuitBtState();
            if (HWeapon* weapon = CameraWinWeapon()) {
                const int at = static_cast<int>(i);
                engine::Trace::Line("battle", "final kill: camera win by objective " + std::to_string(t->ID()));
                // Captures the position instead of the task, which is why PlainWin has to check it
                // against the list as it stands when the flight ends.
                weapon->GenerateBulletFlyAnimationEffect(weapon->HitPoint(), [this, at] { PlainWin(at); });
                return true;
            }
            PlainWin(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void TaskManager::PlainWin(int i) {
    // A flight that outlives its stage (the objectives were cleared meanwhile) has nothing left to win.
    if (i < 0 || i >= static_cast<int>(mCheckEndTaskList.size())) return;
    DoTaskWin(i);
    StartRoutine(TaskWin(_taskWinCallbackDelay));
}

// Picks the weapon whose bullet flight is shown before the win; null means a plain win. The order
// of the tests matters, since the bomb cases are settled before phase, player and spawner are
// looked at.
HWeapon* TaskManager::CameraWinWeapon() const {
    auto* player = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    if (!agent) return nullptr;
    PVEWeaponManager* holder = agent->_weaponManager.get();
    HWeapon* weapon = holder ? holder->MasterWeapon() : nullptr;
    if (!weapon) return nullptr;
    Pawn* target = agent->Target();
    Pawn* dieTarget = agent->DieTarget();
    // A bomb carrier as target or last kill wins without the bullet flight.
    if (dynamic_cast<BombActionController*>(target) || dynamic_cast<BombActionController*>(dieTarget)) return nullptr;
    // Such a target gets the flight even outside the last phase and without IsNeedClose_Up.
    if (dynamic_cast<BombPawnCtrl*>(target)) return weapon;
    const bool lastPhase = curTaskPhase == totalTaskPhase;
    const bool playersAgent = dynamic_cast<AIPlayerBase*>(agent) != nullptr;
    // From here on the flight is kept for the stage's final kill, so a last killed target has to
    // exist; it is dereferenced below.
    if (!lastPhase || !playersAgent || !IsNeedClose_Up || !dieTarget) return nullptr;
    TaskLevel* spawner = TaskLevel::Instance();
    const bool bombRound =
        weapon->Detail() && weapon->Detail()->_BulletType() == static_cast<int>(BulletType::Bomb);
    // A pick-up's crew member (its parent counts the crew) makes a plain win.
    engine::Transform* parent = dieTarget->transform().parent();
    const bool pickupCrew = parent && parent->gameObject()->GetComponent<PickupAINum>() != nullptr;
    if (spawner && spawner->IsFinishSpawn() && weapon->_WeaponBulletType == WeaponBulletType::None && !bombRound &&
        !pickupCrew)
        return weapon;
    using Mode = GlobalMiscData::GameMode;
    // Reached when the spawner still has waves or the weapon or victim rules the flight out. These
    // two modes show it all the same.
    const Mode mode = GlobalMiscData::Instance()._gameMode;
    if (BtManager* bt = BtManager::Instance()) bt->QuitBtState();
    if (mode == Mode::MultipleHit || mode == Mode::RewardMode) return weapon;
    return nullptr;
}

void TaskManager::ShowPushPrompt() {
    // Notes who is alive when the prompt appears. KillAll works through this copy later, so it can
    // erase from the living list on the way, and units that spawn after the prompt are not
    // touched.
    for (const auto& pawn : Pawn::AlivedPawns()) bots.push_back(pawn);
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    auto* player = local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
    if (player && GlobalMiscData::TutorialPhase() != AIPlayerBase::kTutorialSkillSecond) player->god = true;
    PVEWeaponManager* wm = player ? player->_weaponManager.get() : nullptr;
    HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
    if (master) master->ChangeshowMoveState(true);
    IsShowPushButtton = true;
    BattleControl* controls = BattleControl::Instance();
    // An empty magazine is reloaded while the move button is already up, and the attack controls
    // below stay unchanged. One round left is enough to skip this.
    if (master && master->CurrAmmo() < 1) {
        if (controls) controls->ShowMoveBtn();
        master->FastReload();
        return;
    }
    PVEUIManager* root = PVEUIManager::Instance();
    if (root && SectionManager::Instance().subLevelId == 100103) {
        root->HideAttackControl(false);
        if (root->crosshairMng) root->crosshairMng->gameObject()->SetActive(true);
    }
    if (controls) controls->ShowMoveBtn();
}

// Leaves the given phase for the next: leaving 1 builds 2, or 3 where 2 has no rows. The old
// phase's enemies are removed a second later by KillAll, after the new objectives are in place.
void TaskManager::ChangePhase(int phase) {
    StartRoutine(KillAll(1));
    Clear();
    _gameStart = true;
    InitTaskWithStageId(SectionManager::Instance().subLevelId, phase + 1);
    // The clear dropped the score's counters too; later phases count for the report as well.
    LevelScoreManager::RegisterCounters();
    // Comes after the rebuild, so that whatever the spawner starts meets the objectives of the new
    // phase.
    if (TaskLevel* spawner = TaskLevel::Instance()) spawner->OnTaskPhaseEventFire();
    IsPush = false;
    IsShowPushButtton = false;
}

namespace {
// The verdict record of the objective at position i, and the notification that delivers it.
template <class Record>
std::function<void()> PrepareVerdict(TaskManager* tm, const std::shared_ptr<Task>& task, bool isWin,
                                     std::shared_ptr<PVEGameEvents::GameEventArgs>& keep) {
    // The flag and the run record below are set when the verdict falls, not when it is delivered,
    // so they run ahead of the notification by the length of the delay.
    PVEGameEvents::Instance().IsGameEnd = true;
    auto record = std::make_shared<Record>();
    record->list.push_back(task);
    keep = record;
    engine::Trace::Line("battle", std::string("verdict ") + (isWin ? "win" : "lose") + " by objective " +
                                      std::to_string(task->ID()));
    RunRecord::Instance().StageEnded(SectionManager::Instance().subLevelId, isWin);
    // The closure shares ownership of the record, so the raw pointer handed on stays valid during
    // the call even if _verdict is replaced meanwhile.
    return [tm, record, isWin] { PVEGameEvents::NotifyGameEndWithResult(isWin, tm, record.get()); };
}
}  // namespace

void TaskManager::DoTaskWin(int i) {
    _notifyGameEnd = PrepareVerdict<GameEventTaskWin>(this, mCheckEndTaskList[i], true, _verdict);
}

void TaskManager::DoTaskLose(int i) {
    _notifyGameEnd = PrepareVerdict<GameEventTaskFail>(this, mCheckEndTaskList[i], false, _verdict);
}

void TaskManager::StartRoutine(engine::Routine routine) {
    // The app root hosts the routines so they outlive scene changes.
    engine::Routines::Start(GameRoot::Instance(), std::move(routine), "TaskManager");
}

engine::Routine TaskManager::TaskWin(float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    // Calls a copy, because NotifyGameEnd empties _notifyGameEnd and would otherwise destroy the
    // function while it is running.
    if (auto notify = _notifyGameEnd) notify();
    _taskWinCallbackDelay = 0;
}

engine::Routine TaskManager::TaskLose(float delayTime) {
    if (delayTime > 0) co_await engine::WaitSeconds(delayTime);
    else co_await engine::NextFrame();
    if (auto notify = _notifyGameEnd) notify();
    _taskFailCallbackDelay = 0;
}

engine::Routine TaskManager::KillAll(float delayTime) {
    co_await engine::WaitSeconds(delayTime);
    for (size_t i = 0; i < bots.size(); ++i) {
        Pawn* pawn = bots[i].get();  // gone pawns are skipped
        // Pawns of other groups, and those without an agent, stay in play although the prompt
        // noted them too.
        if (!pawn || !pawn->AIAgent() || pawn->AIAgent()->_groupId != Wexlo::GROUP_ID::Enemy) continue;
        pawn->gameObject()->SetActive(false);
        auto& alive = Pawn::AlivedPawns();
        // The object is only switched off, not destroyed, so its entry among the living has to be
        // taken out by hand.
        std::erase_if(alive, [pawn](const engine::Ref<Pawn>& p) { return p.get() == pawn; });
    }
}

void TaskManager::NotifyGameEnd(TaskEventData* eventData) {
    auto& tm = Instance();
    // Stops the ticking first, so no further check runs once the end has been announced.
    tm._gameStart = false;
    tm.onGameEnd.Raise(eventData);
    tm._notifyGameEnd = nullptr;
    PVEGameEvents::NotifyGameEnd(&tm, nullptr);
    // Set after the listeners have run, so the flag ends up true even if one of them went through
    // OnTaskStart, which resets it.
    PVEGameEvents::Instance().IsGameEnd = true;
}

// Reopens a lost stage. The player-dead objectives are reset as well, since one that still
// reported complete would lose the stage again at the next check.
void TaskManager::OnRevival() {
    _gameOverChecked = false;
    _gameStart = true;
    for (const auto& t : _taskList)
        if (auto* dead = dynamic_cast<TaskPlayerDead*>(t.get())) dead->OnRevival();
}

// Lists the valid objectives without those that fail the stage, in the order of _taskList and not
// in check order. The shared pointers keep the tasks alive for the caller after a Clear.
std::vector<std::shared_ptr<Task>> TaskManager::CurrentStageTaskList() {
    std::vector<std::shared_ptr<Task>> out;
    for (const auto& t : Instance()._taskList)
        if (t->IsValid() && !t->FailedWhenComplete()) out.push_back(t);
    return out;
}
