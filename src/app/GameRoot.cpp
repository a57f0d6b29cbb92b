/*
 * Brings the game up and then serves as its run-wide root. Awake records the one live instance and
 * applies the saved settings, and Start launches StartSequence, a coroutine that initializes the
 * managers in dependency order. If the databases fail, the sequence records a reason through
 * StopStart and ends, and Booter reads that reason to keep the scene switch held. Afterwards
 * Update raises the per-frame event and passes the Escape key through OnBackKey to BackAction.
 * _isRoot marks the recorded instance, so the engine callbacks of a duplicate do nothing.
 */
#include "app/GameRoot.h"

#include "armory/Player3DManager.h"
#include "armory/StorageManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/BattleBotManager.h"
#include "battle/stage/DropDataManager.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeManager.h"
#include "core/EventDispatcher.h"
#include "core/KeptInstance.h"
#include "core/Singleton.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/LocalDataManager.h"
#include "data/Localization.h"
#include "data/StaticValueManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/NetTimeService.h"
#include "platform/NotifyMsgManager.h"
#include "progression/online/OnlineRewardManager.h"
#include "progression/SubTutorialManager.h"
#include "progression/SystemTaskManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"
#include "store/ATMManager.h"
#include "store/PushgitManager.h"
#include "store/StoreManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

const bool registered_GameRoot = engine::ComponentRegistry::Register<GameRoot>("GameRoot");

// Device keys of the saved quality and frame rate, and of a player who entered the game before.
const char* const KEY_Quality = "KEY_Quality";
const char* const KEY_Fps = "KEY_Fps";
const char* const KEY_FirstLogin = "FirstLogin";

const char* const EVENT_EnterWeaponmodel = "UI_WeaponSystem_EnterWeaponmodel";
const char* const EVENT_ExitWeaponmodel = "UI_WeaponSystem_ExitWeaponmodel";

constexpr int kDefaultFps = 60;
// Handed to SetInvincible for switching on and off alike.
constexpr float kInvincibleSeconds = 100;

// The first stages of chapter 1 teach the controls; the back key stays off while they are the
// newest ones unlocked.
bool IsFirstTeachingStage(int stageLevelId) {
    return stageLevelId == 100101 || stageLevelId == 100102 || stageLevelId == 100103;
}

void Step_GameRoot(int step, const std::string& what) {
    engine::Trace::Line("start", "step " + std::to_string(step) + " " + what);
}

}  // namespace

// --- routines of the managers run on the root ---

namespace FrameWork::detail {

// Instance may create the root on this call. While quitting there is none: the routine is not
// started and the caller gets an empty handle.
engine::RoutineHandle StartOnRoot(engine::Routine routine) {
    GameRoot* root = GameRoot::Instance();
    if (!root) return {};
    return root->StartCoroutine(std::move(routine));
}

// The by-name variant reports nothing back, so a call made while quitting is dropped silently.
void StartOnRoot(const std::string& methodName) {
    if (GameRoot* root = GameRoot::Instance()) root->StartCoroutine(methodName);
}

}  // namespace FrameWork::detail

// --- the root ---

GameRoot* GameRoot::Instance() {
    // Keeps late callers during shutdown from creating a new root after the old one was destroyed.
    if (isQuiting) return nullptr;
    if (!_instance) {
        // An object of that name already in the scene is reused. If it carries its own GameRoot
        // whose Awake has not run yet, the component added below wins and the other becomes a
        // duplicate.
        engine::SceneObject* obj = engine::SceneObject::Find("GameRoot");
        if (!obj) obj = engine::SceneObject::Create("GameRoot");
        // Awake records the new root before anything it starts asks for it again.
        obj->AddComponent<GameRoot>();
    }
    return _instance.get();
}

void GameRoot::StopStart(const std::string& reason) {
    // The first reason stays, so a follow-up failure cannot hide the cause. An empty reason would
    // count as no failure, because Booter tests for emptiness.
    if (_startFailure.empty()) _startFailure = reason;
    FrameWork::ClearWithManagers<GameRoot>([] { _startFailure.clear(); });  // tests: a fresh start
}

void GameRoot::Awake() {
    // A duplicate leaves before _isRoot is set, so it neither sets up the SDKs again nor registers
    // a second handler.
    if (_instance) return;
    _instance = this;
    _isRoot = true;

    // Runs in Awake because StartSequence, launched from Start, uses the SDK manager's members
    // straight away.
    SDK::FalcrestSDKMgr::GetInstance().InitALLSDK();
    engine::SceneObject::DontDestroyOnLoad(gameObject());
    engine::Device::SetCulture("en-us");

    LockQuality = engine::Settings::GetString(KEY_Quality, "");
    LockFps = engine::Settings::GetInt(KEY_Fps, 0);
    // With nothing saved the UnKnow name is looked up instead, while LockQuality stays empty.
    // SetQuality changes nothing for a name the device does not list.
    SetQuality(LockQuality.empty() ? Quality::UnKnow : LockQuality);
    // A saved 30 is used as it is; 0, meaning nothing saved, gives 60.
    engine::Time::setTargetFrameRate(LockFps > 0 ? LockFps : kDefaultFps);

    EventDispatcher::RegEvent(EVENT_EnterWeaponmodel,
                              engine::Handler::Of(this, &GameRoot::OnEnterWeaponmodel));
    IsApplicationPause = false;
}

void GameRoot::Start() {
    if (_isRoot) StartCoroutine(StartSequence());
}

void GameRoot::OnDestroy() {
    // A destroyed duplicate must not get past here: setting isQuiting would make Instance return
    // null although the real root is still alive.
    if (!_isRoot) return;
    isQuiting = true;
    // Must name the same object and method as the registration in Awake, since the handler is
    // built anew here.
    EventDispatcher::UnRegEvent(EVENT_EnterWeaponmodel,
                                engine::Handler::Of(this, &GameRoot::OnEnterWeaponmodel));
}

MaybeOptions GameRoot::OnEnterWeaponmodel(bool /*hasCallBack*/, const MaybeOptions& options) {
    if (options && !options->empty()) {
        // The pointer form of any_cast yields null for another type, so an option that is not a
        // bool leaves IsShowWeapon as it was instead of throwing.
        if (const bool* show = std::any_cast<bool>(&options->front())) IsShowWeapon = *show;
    }
    return std::nullopt;
}

// --- start sequence ---

engine::Routine GameRoot::StartSequence() {
    auto& sdk = SDK::FalcrestSDKMgr::GetInstance();

    Step_GameRoot(0, "HudManager.Init");
    // Comes first because the notice for a database failure further down is shown through
    // HudManager.
    HudManager::Instance().Init();
    sdk.adjustManager->LaunchEvent();
    sdk.adjustManager->LaunchUser();
    engine::Device::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    sdk.MyCommonClass->HideSplash();
    Step_GameRoot(0, "SectionManager.Init");
    co_await SectionManager::Instance().Init();

    // The databases open before the configuration tables are read, and those before every
    // manager that reads them.
    Step_GameRoot(1, "DBManager.Init");
    // The result is kept rather than awaited at once, so that a failure is checked first and the
    // start can end without waiting on it.
    auto opened = DBManager::Instance().Init();
    // The data layer only reports the failure; telling the player is the root's. The notice stays
    // and the start ends here: every later step reads the data.
    if (DBManager::Instance().Failed()) {
        HudManager::Instance().PopTipPopView("The game data could not be opened.");
        // Once this is set, Booter's MayActivate stays false and its LoadLevel gives up, so the
        // next scene is not switched in.
        StopStart("step 1 DBManager.Init: " + DBManager::Instance().FailureReason());
        engine::Trace::Line("start", "stopped at step 1 DBManager.Init");
        co_return;
    }
    co_await opened;
    Step_GameRoot(2, "DBListManager.Init");
    co_await DBListManager::Instance().Init();
    Step_GameRoot(3, "StaticValueManager.Init");
    co_await StaticValueManager::Instance().Init();
    // The page manager makes its first pages under the lobby root: the lobby scene hands it over.
    if (!PageManager::Instance().ReadyForInit()) {
        engine::Trace::Line("start", "waiting for the lobby root before step 4");
        // When Booter is what loads the lobby, its intro movie holds the scene switch and
        // therefore prolongs this wait too.
        co_await engine::WaitUntil([] { return PageManager::Instance().ReadyForInit(); });
    }
    Step_GameRoot(4, "PageManager.Init");
    co_await PageManager::Instance().Init();
    Step_GameRoot(5, "PushgitManager.Init");
    co_await PushgitManager::Instance().Init();
    Step_GameRoot(6, "PVEGameManager.Init");
    co_await PVEGameManager::Instance().Init();
    Step_GameRoot(7, "TaskManager.Init");
    TaskManager::Instance().Init();
    Step_GameRoot(7, "AdvertisingManager.Init");
    co_await AdvertisingManager::Instance().Init();

    Step_GameRoot(8, "StorageManager.Init");
    // Nothing is awaited from here to the end, so the rest of the sequence runs in one go within a
    // single frame. A manager whose Init returns a routine to wait for belongs above, or needs its
    // own co_await.
    StorageManager::Instance().Init();
    Step_GameRoot(8, "StageManager.Init");
    StageManager::Instance().Init();
    Step_GameRoot(8, "UserRoleManager.Init");
    UserRoleManager::Instance().Init();
    Step_GameRoot(8, "LocalDataManager.Init");
    LocalDataManager::Instance().Init();
    Step_GameRoot(8, "UIAudioManager.Init");
    UIAudioManager::Instance().Init();
    Step_GameRoot(8, "StoreManager.Init");
    StoreManager::Instance().Init();
    Step_GameRoot(8, "ATMManager.Init");
    ATMManager::Instance().Init();
    Step_GameRoot(8, "NotifyMsgManager.Init");
    NotifyMsgManager::Instance().Init();
    Step_GameRoot(8, "SystemTaskManager.Init");
    SystemTaskManager::Instance().Init();
    Step_GameRoot(8, "TimeManager.Init");
    TimeManager::Instance().Init();
    Step_GameRoot(8, "DropDataManager.Init");
    DropDataManager::Instance().Init();
    Step_GameRoot(8, "SubTutorialManager.Init");
    SubTutorialManager::Instance().Init();
    Step_GameRoot(8, "WeaponPartUpgradeManager.Init");
    WeaponPartUpgradeManager::Instance().Init();
    Step_GameRoot(8, "BattleBotManager.Init");
    BattleBotManager::Instance().Init();
    Step_GameRoot(8, "OnlineRewardManager.Init");
    OnlineRewardManager::Instance().Init();
    Step_GameRoot(8, "NetTimeService.Init");
    NetTimeService::Instance().Init();
    Step_GameRoot(8, "ResMgr.ResInit");
    FrameWork::ResMgr::Instance().ResInit();
    Step_GameRoot(8, "DownloadMgr.StartCheckDownloader");
    FrameWork::HotUpdate::DownloadMgr::Instance().StartCheckDownloader();
    Step_GameRoot(8, "DownloadMgr.InitDownloadSize");
    FrameWork::HotUpdate::DownloadMgr::Instance().InitDownloadSize();
    Step_GameRoot(8, "MyAnalytics.OnLogin");
    sdk.MyAnalytics->OnLogin();
    // Seeding from the tick count makes runs differ. Random numbers drawn by the Init calls above
    // come before this seed, those drawn by the two below come after it.
    engine::Random::InitState(static_cast<int>(engine::Time::TickCountMs()));
    engine::Device::SetFullScreen(true);
    Step_GameRoot(8, "PVEGameEvents.Init");
    PVEGameEvents::Instance().Init();
    Step_GameRoot(8, "Player3DManager.Init");
    Player3DManager::Instance().Init();
    // Both templates stay unset until this point, which is why Update has to check battlePlayer
    // before copying it.
    battleUIPrefab = ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false);
    battlePlayer = ResManager::GetInstance().Load("Characters/Prefabs/Soldier_PVE", false);

    // Sent last, so that listeners find the managers initialized. For a player without the flag
    // this sequence sends no enter event.
    if (engine::Settings::GetInt(KEY_FirstLogin, 0) != 0) {
        engine::Trace::Line("event", UIEventKeyDef::UI_EnterPage_EnterGame);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_EnterPage_EnterGame, Options{});
    }
    engine::Trace::Line("start", "start sequence done");
}

// --- frame ---

void GameRoot::Update() {
    // Without this test a duplicate would raise onUpdate and handle the back key a second time in
    // the same frame.
    if (!_isRoot) return;
    // A debug aid: a copy of the battle player. Without the template there is nothing to copy.
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        if (auto player = engine::AsTemplate(battlePlayer)) engine::Instantiate(player);
    }
    if (!onUpdate.Empty()) onUpdate.Raise();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void GameRoot::OnBackKey() {
    // The key is swallowed for as long as an object of this name exists.
    if (engine::SceneObject::Find("TutorialReward0")) return;

    auto& stages = StageManager::Instance();
    // With no current chapter, or no unlocked level in it, the key goes on to the next checks.
    // With 100102 as the newest level it is ignored; with 100104 it is not.
    if (auto chapter = stages.CurrentChapter()) {
        const Wexlo::StageLevel* level =
            stages.GetLastUnLockedStageLevelOfChapter(chapter->ChapterID, ChapterType::Normal);
        if (level && IsFirstTeachingStage(level->id)) return;
    }

    // One press only leaves the weapon view. The flag was set by OnEnterWeaponmodel and is cleared
    // here, so the next press reaches the normal handling.
    if (IsShowWeapon) {
        EventDispatcher::SendEvent(EVENT_ExitWeaponmodel, Options{});
        IsShowWeapon = false;
        return;
    }

    // Only the lobby scene and a running tutorial phase take the key; a battle outside a tutorial
    // ignores it.
    const std::string curPage = PageManager::Instance().GetCurPageName();
    TutorialManager* tutorial = TutorialManager::UIInstance();
    // This branch skips the scene test, so a battle with tutorial phases can still pass the key
    // on, provided no tutorial step is being processed.
    if (tutorial && tutorial->Phases()) {
        if (tutorial->Phases()->IsProcessingTutorial || curPage == "EnterBlackList") return;
    } else {
        if (engine::SceneManager::ActiveSceneName() != "UIScene") return;
        if (curPage == "EnterBlackList") return;
    }
    BackAction();
}

// Tries the possible receivers from the innermost outwards: an open popup, the battle page, a
// screen that answers the event, and finally the page stack.
void GameRoot::BackAction() {
    auto& pages = PageManager::Instance();
    // Returning after the close means stacked popups go one per press and the page beneath is not
    // touched.
    if (PopPageBase* pop = pages.GetTopStackPopPage()) {
        pop->Close();
        return;
    }

    if (PVEUIManager* battle = PVEUIManager::Instance()) {
        const std::string& page = battle->CurrentPage;
        if (page == "WinPage") {
            EventDispatcher::SendEvent("UI_WinPage_BackToUIScene", Options{});
        } else if (page == "LosePage") {
            EventDispatcher::SendEvent("UI_LosePage_BackToUIScene", Options{});
        } else if (page == "TaskShowPage") {
            EventDispatcher::SendEvent("UI_TaskShow_Close", Options{});
        } else {
            pages.PopPage("PausePage", Options{});
        }
    }

    // A screen that handles the key itself answers the event.
    if (EventDispatcher::SendEvent("UI_Click_Back_Key", Options{})) return;

    // The root page has nothing to go back to, so the player is asked about quitting instead.
    if (pages.IsRootPage()) {
        ShowQuitView();
    } else {
        pages.Back();
    }
}

void GameRoot::ShowQuitView() {
    SimplePopPage::Options options;
    options.style = SimplePopPage::Style::TwoBtn;
    options.title = Wexlo::Localization::GetText("warn001");
    options.content = Wexlo::Localization::GetText("warn070");
    options.tipLBtn = Wexlo::Localization::GetText("set006");
    options.tipRBtn = Wexlo::Localization::GetText("set005");
    // Only the right button is given an action here, and quitting depends on that press. The texts
    // are looked up at each call and so follow the language in use.
    options.actionRBtn = [] { engine::Device::Quit(); };
    HudManager::Instance().PopSimplePopView(options);
}

// --- pause and resume ---

void GameRoot::OnApplicationPause(bool paused) {
    if (!_isRoot) return;
    IsApplicationPause = paused;
    // Resuming resets the clocks of both time-keeping managers and asks for the background music
    // whether or not a battle is on. Pausing stops the music only during a battle. The audio
    // manager may be absent in either case.
    if (!paused) {
        TimeManager::Instance().ResetTime();
        WeaponPartUpgradeManager::Instance().ResetTime();
        if (Wexlo::AudioManager* audio = Wexlo::AudioManager::Instance()) audio->PlayBackground(true);
    } else if (PVEUIManager::Instance()) {
        if (Wexlo::AudioManager* audio = Wexlo::AudioManager::Instance()) audio->PauseBackground();
    }
}

// --- time scale ---

void GameRoot::PauseGame() {
    // CheckGameFps ignores frames with a time scale below 1, so paused and slowed frames stay out
    // of its figures.
    engine::Time::setTimeScale(0);
}
// Goes to 1 whatever the scale was before the pause; a caller that had set 0.5 through
// SetTimeScale has to set it again.
void GameRoot::ResumeGame() {
    engine::Time::setTimeScale(1);
}
void GameRoot::SetTimeScale(float scale) {
    engine::Time::setTimeScale(scale);
}

// --- quality and frame rate ---

void GameRoot::SetFps(int fps) {
    // An unchanged value is neither saved nor applied again. A saved 0 reads as unset at the next
    // start, which then uses kDefaultFps.
    if (fps == LockFps) return;
    LockFps = fps;
    engine::Settings::SetInt(KEY_Fps, fps);
    engine::Time::setTargetFrameRate(fps);
}

void GameRoot::SetSavedQaulity(const std::string& quality) {
    // Compares with the saved name, not with the level the device is running at.
    if (quality == LockQuality) return;
    LockQuality = quality;
    engine::Settings::SetString(KEY_Quality, quality);
    SetQuality(quality);
}

// Only the frame rate takes effect; the quality argument is ignored.
void GameRoot::SetPerformance(int fps, const std::string& /*quality*/) {
    SetFps(fps);
}

void GameRoot::SetQuality(const std::string& name) {
    const auto& names = engine::Device::QualityNames();
    // A name's position in the device's list is its level, so the third name selects level 2. A
    // name that is not found leaves the current level in place.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            engine::Device::SetQualityLevel(static_cast<int>(i), true);
            return;
        }
    }
}

// --- helpers ---

void GameRoot::GC() {
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::CollectGarbage();
}

void GameRoot::BackToUI() {
    // The explicit std::string matters because options are held as std::any: a bare literal would
    // be stored as a character pointer, and a cast to std::string would not match it.
    PageManager::Instance().GoScene("UIScene", Options{std::string("CoopPage")});
}

void GameRoot::DisableDamageOnPlayer() {
    SetPlayerInvincible(true);
}
void GameRoot::EnableDamageOnPlayer() {
    SetPlayerInvincible(false);
}

// Shared by the two switches above. It does nothing in the TeamPVE mode, nor when there is no
// local player, so a request made before the player exists is not remembered.
void GameRoot::SetPlayerInvincible(bool invincible) {
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::TeamPVE) return;
    if (Pawn* player = Wexlo::ActorManager::Instance().LocalPlayer())
        player->SetInvincible(invincible, kInvincibleSeconds);
}
