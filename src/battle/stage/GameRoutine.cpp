/*
 * Drives a battle stage from scene start to verdict. Start plays the music, creates the vehicle
 * and sets up the player, either at once or when the enter cut-scene ends. SetUpPlayer builds and
 * registers the actor, then StartGame clears the shared managers, loads the objectives and begins
 * the entry move. Later steps look the actor up as LocalPlayer, so it must be registered before
 * StartGame runs. The win and lose handlers listen on the shared event hub and turn its verdicts
 * into Battle_Win_Event.
 */
#include "battle/stage/GameRoutine.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/BattleEventDef.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/GameEventTask.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "battle/stage/LevelScoreManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/stage/TaskPlayerDead.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/UserRoleManager.h"

namespace {
const bool registered_GameRoutine = engine::ComponentRegistry::Register<GameRoutine>("GameRoutine");

using GameMode_GameRoutine = GlobalMiscData::GameMode;
GameMode_GameRoutine CurMode() {
    return GlobalMiscData::Instance()._gameMode;
}
}  // namespace

// The strings are the stored keys, so changing one breaks the match with saved scenes even if the
// member keeps its name. The vehicle goes through FieldRecord: a scene without that group keeps
// the default record, which LoadVehicle takes as no vehicle.
void GameRoutine::Serialize(engine::Fields& f) {
    f.Ref("enterPoint", enterPoint);
    f.Field("enter0Name", enter0Name);
    f.Field("bunker0Name", bunker0Name);
    f.Field("_enterMode", _enterMode);
    f.Field("_stageWeather", _stageWeather);
    f.Field("DelayRainTime", DelayRainTime);
    f.Field("isDebugLevel", isDebugLevel);
    f.Field("DebuglevelID", DebuglevelID);
    f.Field("_EnterBattleAnimation", _EnterBattleAnimation);
    f.Field("_ExitBattleAnimation", _ExitBattleAnimation);
    FieldRecord(f, "vehicle", vehicle);
}

GameRoutine::GameRoutine() {
    // Invoke takes its method by name, so DelayRain, DirectEnterGame and MakePlayerGetPosition
    // must stay registered under exactly the strings used in the Invoke calls below.
    RegisterMethod("DelayRain", [this] { DelayRain(); });
    RegisterMethod("DirectEnterGame", [this] { DirectEnterGame(); });
    RegisterMethod("MakePlayerGetPosition", [this] { MakePlayerGetPosition(); });
    RegisterMethod("MakePlayerEnterAfterShow", [this] { MakePlayerEnterAfterShow(); });
}

void GameRoutine::Start() {
    SceneVehicle* ride = LoadVehicle();
    auto& section = SectionManager::Instance();
    if (auto* level = PVELevelManager::Instance()) {
        // Stage 100001 goes to PlayTurFirstBGM whatever music its row names; any other stage
        // without a row starts no music here.
        if (section.subLevelId == 100001) level->PlayTurFirstBGM();
        else if (section.stageLevel) level->PlayBackGround(section.stageLevel->music);
    }
    engine::Trace::Line("battle", "stage start " + std::to_string(section.subLevelId));
    if (_EnterBattleAnimation != 0) {
        // The player appears once the enter cut-scene has run.
        engine::Ref<GameRoutine> self(this);
        // The component may be gone when the cut-scene ends, so the callback holds a Ref and tests
        // it instead of capturing `this`.
        GameRoutineAnimation::PlayOrEnd(_EnterBattleAnimation, [self] {
            if (self) self->SetUpPlayer(true);
        });
    } else {
        SetUpPlayer(false);
    }
    if (_stageWeather == Weather::Rain) Invoke("DelayRain", DelayRainTime);
    engine::SceneObject* seat =
        ride && ride->sceneVehicleMono ? ride->sceneVehicleMono->PlayerPoint.get() : nullptr;
    // Seating needs _playerObj, so it follows SetUpPlayer. The zero local position puts the player
    // exactly on PlayerPoint, and as its child the player then moves with the vehicle.
    if (seat && _playerObj) {
        _playerObj->transform().SetParent(&seat->transform());
        _playerObj->transform().setLocalPosition({0, 0, 0});
    }
}

// The returned pointer is to the member `vehicle`: the caller doesn't own it, and it is valid only
// as long as this component.
SceneVehicle* GameRoutine::LoadVehicle() {
    if (!vehicle.CreatePosition) return nullptr;
    vehicle.Create();
    return &vehicle;
}

void GameRoutine::OnDestroy() { UnRegisterGameEvent(); }

// The order matters: the record is attached before the actor is registered, StartGame needs the
// registered actor to spawn it, and the animator wait comes after that because the weapon may
// appear only some frames later. A missing template or ActionController logs an error and ends the
// set-up, so StartGame is not reached.
void GameRoutine::SetUpPlayer(bool afterCutScene) {
    engine::SceneObject* obj = CreatePlayer();
    if (!obj) {
        engine::Log::Error("GameRoutine: no player template \"Characters/Prefabs/Soldier_PVE\"");
        return;
    }
    if (afterCutScene) obj->SetActive(true);
    PVEGameManager::Instance().DataManager().ResetTempData();
    auto* controller = obj->GetComponent<ActionController>();
    if (!controller) {
        engine::Log::Error("GameRoutine: the player template has no ActionController");
        return;
    }
    auto data = InitPlayerData();
    controller->InitWithData(data);
    Wexlo::ActorManager::Instance().RegisterActor(controller, Wexlo::GROUP_ID::LocalPlayer);
    engine::Trace::Line("battle", "player " + obj->name() + " hp " + std::to_string(data->hp()) +
                                      " registered LocalPlayer");
    if (auto* camera = PVECameraController::Instance()) camera->Init(0);
    // Removing first keeps a single subscription per handler if set-up runs again, and leaves none
    // for the modes excluded below.
    UnRegisterGameEvent();
    const auto* level = PVELevelManager::Instance();
    const bool debug = level && level->isDebug;
    const int rowId = SectionManager::Instance().stageLevel ? SectionManager::Instance().stageLevel->id : 0;
    const bool outOfVerdict = CurMode() == GameMode_GameRoutine::PVP ||
                              CurMode() == GameMode_GameRoutine::Challenge || rowId == 1020 || rowId == 1030;
    // Debug outranks the exclusions: row 1020 is subscribed on a debug level but not on a normal
    // one. A stage without a row counts as id 0 and is judged by its mode alone. Subscribing
    // before StartGame means a verdict reached while the stage starts is still heard.
    if (debug || !outOfVerdict) RegisterGameEvent();
    StartGame();
    TutorialManager::CreateUITutorial();
    AddPlayerAnimator(obj, controller);
    // After an enter cut-scene the stage is under way: no trial offer, and the weapon wait shows
    // the objective label.
    if (afterCutScene) return;
    if (BattleIndicator* indicator = BattleIndicator::Current()) {
        if (CurMode() == GameMode_GameRoutine::TargetRange) indicator->ShowTrialWeapon();
        indicator->ShowTaskLabel();
    }
}

// Null means there was no GameRoot, no template or no instance; _playerObj then keeps its earlier
// value.
engine::SceneObject* GameRoutine::CreatePlayer() {
    auto* root = GameRoot::Instance();
    auto tpl = root ? engine::AsTemplate(root->battlePlayer) : nullptr;
    if (!tpl) return nullptr;
    engine::SceneObject* obj = enterPoint
                                   ? engine::Instantiate(tpl, enterPoint->transform().position(),
                                                         enterPoint->transform().rotation())
                                   : engine::Instantiate(tpl);
    if (!obj) return nullptr;
    obj->transform().SetParent(nullptr);
    obj->setName("Soldier");
    _playerObj = obj;
    return obj;
}

std::shared_ptr<ActorData> GameRoutine::InitPlayerData() {
    auto data = std::make_shared<ActorData>();
    auto role = UserRoleManager::Instance().userRoleInfo;
    // Without role info the level may fill the record with debug values, and nothing of the role
    // mapping below runs, so the shared skill list is not touched either.
    if (!role) {
        if (auto* level = PVELevelManager::Instance()) level->TryToUseDebugData(*data);
        return data;
    }
    const auto& attr = *role->roleAttr;
    data->hp(attr.maxHp);
    data->sp(0);
    data->totalSp(20000);
    data->armor = attr.defense;
    // Three slots exist but only the first is filled here, so readers must expect null in the
    // other two.
    data->playerWeapons.assign(3, nullptr);
    data->playerWeapons[0] = role->GetPrimaryWeapon();
    data->criticalPercent = attr.critRate;
    // Reload and move speed are stored as bonuses on top of 1: a reload factor of 0.2 becomes 1.2,
    // and a move factor of 0.1 becomes a speed of (0.1 + 1) * 5 = 5.5. propCdFactor is passed on
    // unchanged.
    data->reloadSpeedFactor = attr.reloadSpeedFactor + 1;
    data->propCdFactor = attr.propCdFactor;
    data->speed = (attr.moveSpeedFactor + 1) * 5;
    data->propStrength = static_cast<int>(attr.propStrength);
    data->hat = role->srvData.hat;
    data->mask = role->srvData.mask;
    // The list is static, so it is emptied before refilling or the previous stage's skills would
    // remain. The record then shares that list rather than a copy, and a change through either is
    // seen by both. In Tutorial mode the record keeps the list it was constructed with.
    if (CurMode() != GameMode_GameRoutine::Tutorial) {
        skills->clear();
        AddSkill(role->srvData.primarySkill, role->GetPrimarySkillCount());
        AddSkill(role->srvData.secondarySkill, role->GetSecondarySkillCount());
        data->skills = skills;
    }
    return data;
}

// Slots name an item, while the list is keyed by skill row id, so the row is found through
// iItemResId first. An item id of 0 or an item without a row adds nothing. A count of 0 grants
// skill 1, whichever skill the slot names.
void GameRoutine::AddSkill(int skillItemId, int count) {
    if (skillItemId == 0) return;
    auto row = Wexlo::DAO<Wexlo::SkillBase>::GetInfoWithCondition("SkillBase",
                                                                  Options{std::string("iItemResId"), skillItemId});
    if (!row) return;
    auto held = [](int id) {
        return std::find_if(skills->begin(), skills->end(), [id](const auto& s) { return s && s->skillId == id; });
    };
    if (count == 0) {
        // Three free uses of the first skill for a player who owns none; not a prop of the report.
        // Given once: two empty slots, or an owned first skill, must not repeat its id in the loadout.
        if (held(1) != skills->end()) return;
        auto free = std::make_shared<EquipSkill>(0, 1, 3, 0);
        free->granted = true;
        skills->push_back(free);
        return;
    }
    // Example: a primary slot with count 0 puts in skill 1 with 3 free uses; a secondary slot
    // owning 5 charges of skill 1 then replaces that entry, leaving one entry with 5. Only an
    // entry marked granted is replaced.
    auto same = held(row->id);
    if (same != skills->end() && (*same)->granted) {
        *same = std::make_shared<EquipSkill>(0, row->id, count, 0);  // the owned charges replace the free ones
        return;
    }
    skills->push_back(std::make_shared<EquipSkill>(0, row->id, count, 0));
}

void GameRoutine::RegisterGameEvent() {
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin += engine::Handler::Of(this, &GameRoutine::OnGameWin);
    hub.OnGameLose += engine::Handler::Of(this, &GameRoutine::OnGameLose);
}

// Removal names the same object and method pairs as RegisterGameEvent, so the two methods must
// change together.
void GameRoutine::UnRegisterGameEvent() {
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin -= engine::Handler::Of(this, &GameRoutine::OnGameWin);
    hub.OnGameLose -= engine::Handler::Of(this, &GameRoutine::OnGameLose);
}

// The objectives, the alive-pawn list and the battle data are shared between stages, so they are
// cleared before this stage's objectives load and anyone spawns. Init must come before
// EnterByMode, which moves the player through the agent that Init stores.
void GameRoutine::StartGame() {
    if (auto* root = GameRoot::Instance()) root->ResumeGame();
    TaskManager::Instance().Clear();
    Pawn::AlivedPawns().clear();
    PVEGameManager::Instance().ClearBattleData();
    Init();
    auto& section = SectionManager::Instance();
    auto* level = PVELevelManager::Instance();
    if (isDebugLevel) {
        // The debug id is written to the section first, so that LevelScoreManager::Init below,
        // which reads subLevelId, works with the debug stage. Here the objectives load before
        // GameStart; in the normal branch they load after it.
        section.SetSubLevelId(DebuglevelID);
        TaskManager::Instance().InitTaskWithStageId(DebuglevelID, 0);
        if (level) level->GameStart();
    } else {
        if (level) level->GameStart();
        TaskManager::Instance().InitTaskWithStageId(section.subLevelId, 0);
    }
    LevelScoreManager::Init(section.subLevelId);
    if (auto* pawn = Wexlo::ActorManager::Instance().LocalPlayer()) pawn->Spawn();
    EnterByMode();
    PVEUIManager* ui = PVEUIManager::Instance();
    BattleIndicator* indicator = ui ? ui->indicator.get() : nullptr;
    // The clock's whole parent group is hidden, not just its text.
    if (engine::Text* clock = indicator ? indicator->timmer.get() : nullptr)
        if (engine::Transform* group = clock->transform().parent()) group->gameObject()->SetActive(false);
    if (TaskLevel* spawner = TaskLevel::Instance()) {
        spawner->StartSpawnVehicle();
        spawner->StartSpawnEnemy();
        spawner->StartAutoCar();
    }
    // The objectives are told of the start only after the player has spawned and the spawner, if
    // there is one, has been started.
    TaskManager::Instance().OnGameStart(nullptr);
    if (ui) ui->EnableAwardMode(false);
}

// `player` holds the pawn's AI agent, not the pawn. It is null when no local player is registered
// or the agent is of another type, and the entry methods then move nobody.
void GameRoutine::Init() {
    auto* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    player = pawn ? dynamic_cast<AIPlayer*>(pawn->AIAgent()) : nullptr;
    if (AIPlayer* agent = player.get()) agent->TargetForward(enterPoint ? &enterPoint->transform() : nullptr);
}

void GameRoutine::DirectEnterGame() {
    engine::SceneObject* obj = engine::SceneObject::Find(bunker0Name);
    if (!obj) return;
    // In GVE the named cover only marks a group: a random child of its parent is taken, with the
    // named one among the candidates. Each child should therefore carry a Bunker, since the
    // component is read from whichever is drawn. A cover without a parent is used itself.
    if (CurMode() == GameMode_GameRoutine::GVE && obj->transform().parent()) {
        engine::Transform* parent = obj->transform().parent();
        const int n = parent->childCount();
        if (n > 0) obj = parent->GetChild(engine::Random::Range(0, n))->gameObject();
    }
    engine::Trace::Line("battle", "enter at " + obj->name());
    if (AIPlayer* agent = player.get()) agent->GotoBunker0(obj->GetComponent<Bunker>());
}

void GameRoutine::EnterByMode() {
    switch (_enterMode) {
        case EnterMode::MOVE_BY_PATH: FindPathEnterGame(); break;
        case EnterMode::CROUCH_AT_BUNKER: DirectEnterGame(); break;
        case EnterMode::MOVE_AFTER_SHOW: {
            if (PVEUIManager* ui = PVEUIManager::Instance()) ui->Hide();
            engine::Animator* animator = PlayerAnimator();
            float wait = 0;
            // The wait is the length of the current state on layer 0, so 2.5 seconds there delays
            // the move to cover by 2.5 seconds. Without an animator the move is scheduled with no
            // delay.
            if (animator) {
                animator->Play("Base.Idle");
                wait = animator->GetCurrentAnimatorStateInfo(0).length;
            }
            Invoke("DirectEnterGame", wait);
            break;
        }
    }
}

// The player is placed before the path is requested, because FindPathToPos is given only the
// destination and the walk starts from where the player stands.
void GameRoutine::FindPathEnterGame() {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideBattleControl();
    MakePlayerEnter();
    MakePlayerGetPosition();
}

void GameRoutine::MakePlayerEnter() {
    AIPlayer* agent = player.get();
    engine::SceneObject* point = enterPoint.get();
    // Without an agent or an enterPoint the player stays where it is, and the walk to cover still
    // follows.
    if (!agent || !point) return;
    engine::Transform& t = agent->transform();
    t.setPosition(point->transform().position());
    t.setRotation(point->transform().rotation());  // the forward direction comes with the rotation
}

// The path leads to the bunker's cover position, not to its own origin. If the name finds no
// object, or one without a Bunker, no walk starts.
void GameRoutine::MakePlayerGetPosition() {
    engine::SceneObject* obj = engine::SceneObject::Find(bunker0Name);
    Bunker* bunker = obj ? obj->GetComponent<Bunker>() : nullptr;
    if (!bunker) return;
    engine::Trace::Line("battle", "enter by path to " + obj->name());
    if (AIPlayer* agent = player.get()) agent->FindPathToPos(bunker->GetCoverPosition(), bunker);
}

void GameRoutine::MakePlayerEnterAfterShow() {
    AIPlayer* agent = player.get();
    if (agent) {
        // enter0Name is looked up from this component's own transform, unlike bunker0Name, which
        // goes through SceneObject::Find. If it isn't found, the player keeps its place and the
        // rest still runs.
        if (engine::Transform* point = transform().Find(enter0Name)) {
            agent->transform().setPosition(point->position());
            agent->transform().setRotation(point->rotation());
        }
    }
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideBattleControl();
    const TaskLevel* spawner = TaskLevel::Instance();
    // A boss in Stand mode delays the walk by 1.5 seconds; in any other mode, or without a
    // spawner, it starts at once.
    if (spawner && spawner->bossMode == BossMode::Stand) Invoke("MakePlayerGetPosition", 1.5f);
    else MakePlayerGetPosition();
}

engine::Animator* GameRoutine::PlayerAnimator() const {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    return pawn ? pawn->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
}

// The player is looked up when the delay ends, not when it was scheduled. If the player, its agent
// or its sound component is missing by then, nothing happens.
void GameRoutine::DelayRain() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    if (CharSndEffect* sound = agent ? agent->_sndEffect.get() : nullptr) sound->RainDay();
}

void GameRoutine::AddPlayerAnimator(engine::SceneObject* /*playerObj*/, ActionController* controller) {
    StartCoroutine(WaitWeaponAnimator(controller));
}

// Checks once a frame until the agent, its weapon manager and the master weapon all exist. The
// actor can be destroyed between two checks, so the Ref is tested on each turn and an empty one
// ends the routine.
engine::Routine GameRoutine::WaitWeaponAnimator(engine::Ref<ActionController> controller) {
    while (controller && !(controller->AIAgent() && controller->AIAgent()->_weaponManager &&
                           controller->AIAgent()->_weaponManager->MasterWeapon()))
        co_await engine::NextFrame();
    if (!controller) co_return;
    // Nothing below suspends, so these raw pointers are used within a single resumption. A
    // co_await added further down would require fetching and testing them again.
    HWeapon* weapon = controller->AIAgent()->_weaponManager->MasterWeapon();
    engine::Animator* animator = controller->gameObject()->GetComponentInChildren<engine::Animator>();
    if (animator) {
        engine::AnimatorControllerPtr body;
        bool found = true;
        // The weapon's own controller path wins. Otherwise the path is built from the prefab name,
        // so "Rifle" gives "BattlePlayerAnimator/Mc_Base_Rifle", and it is loaded only if it
        // exists.
        if (!weapon->PlayerAnimator.empty()) {
            body = engine::AnimatorController::Load(weapon->PlayerAnimator);
        } else if (const Wexlo::WeaponInfo* info = weapon->WeaponInfo()) {
            const std::string path = "BattlePlayerAnimator/Mc_Base_" + info->prefab_name;
            found = engine::AnimatorController::Exists(path);
            if (found) body = engine::AnimatorController::Load(path);
        } else {
            found = false;
        }
        // A missing controller leaves the animator as it is; the one it holds already is not restarted.
        if (found && animator->runtimeAnimatorController() != body) {
            animator->setRuntimeAnimatorController(body);
            engine::Trace::Line("battle", "player animator " + (body ? body->name() : std::string("none")));
        }
    }
    // On this stage the cross-fade must follow the controller swap above, since it names a state
    // of the controller that is now in place.
    if (SectionManager::Instance().subLevelId == 100103) {
        if (PVEUIManager* ui = PVEUIManager::Instance()) {
            ui->HideAttackControl(true);
            if (ui->crosshairMng) ui->crosshairMng->gameObject()->SetActive(false);
        }
        if (animator) animator->CrossFadeInFixedTime("Base.Move.MoveUp", 1);
        weapon->_weaponEffect.PlayPullOutSound();
    }
    if (PVEUIManager* ui = PVEUIManager::Instance())
        if (ui->indicator) ui->indicator->ShowTaskLabel();
}

// `announce` is worked out before the cut-scene because args is a raw pointer that may not last
// until the callback. Other arguments, or an empty list, still end the stage but send no event.
void GameRoutine::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs* args) {
    auto* win = dynamic_cast<GameEventTaskWin*>(args);
    const bool announce = win && !win->list.empty();
    if (_ExitBattleAnimation == 0) return WinAfterExitScene(announce);
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->Hide();
    engine::Ref<GameRoutine> self(this);
    // The interface is shown again even if this component has gone meanwhile; only the win steps
    // depend on it.
    GameRoutineAnimation::PlayOrEnd(_ExitBattleAnimation, [self, announce] {
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->Show();
        if (self) self->WinAfterExitScene(announce);
    });
}

// The event goes out last, so its listeners find the end already notified, _isWin set and this
// object no longer subscribed to verdicts.
void GameRoutine::WinAfterExitScene(bool announce) {
    TaskManager::NotifyGameEnd(nullptr);
    _isWin = true;
    UnRegisterGameEvent();
    if (announce) {
        engine::Trace::Line("battle", "Battle_Win_Event true");
        EventDispatcher::SendEvent(BattleEventDef::Battle_Win_Event, Options{true});
    }
}

void GameRoutine::OnGameLose(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs* args) {
    if (auto* level = PVELevelManager::Instance()) level->PlayCloseUpFailed();
    _isWin = false;
    // Outside Challenge the first loss ends the stage. In Challenge the handlers stay subscribed
    // and the objectives are not told to end, so a later verdict can still arrive.
    if (CurMode() != GameMode_GameRoutine::Challenge) {
        UnRegisterGameEvent();
        TaskManager::NotifyGameEnd(nullptr);
    }
    auto* fail = dynamic_cast<GameEventTaskFail*>(args);
    if (!fail) return;
    // One event is sent per failed objective until a TaskPlayerDead has been handled. With a list
    // of another task, TaskPlayerDead and a third, two events go out and _failed is the
    // TaskPlayerDead. An empty list sends none and leaves _failed as it was.
    for (const auto& task : fail->list) {
        _failed = task;
        engine::Trace::Line("battle", "Battle_Win_Event false");
        EventDispatcher::SendEvent(BattleEventDef::Battle_Win_Event, Options{false});
        if (dynamic_cast<TaskPlayerDead*>(task.get())) break;
    }
}
