/*
 * Tests GameRoot from the outside, mostly through the captured trace: the helpers cut trace lines
 * into category and text, and the tests compare the resulting lists. The fixture gives each test
 * its own data folder and points the package folder at the built content. Tests that need the full
 * start sequence skip when the databases are missing, then use StartedRoot to run it to its end.
 * The back key tests add a recorder, Happenings, which merges events, pop-up closings and trace
 * lines into one ordered list.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/PVEUIManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Input.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/popups/HudManager.h"

namespace {

// A trace line is "%8.3f %-8s text".
std::string Category(const std::string& line) {
    // The time takes 8 characters and a space, so the category begins at 9 and fills 8, padded
    // with spaces. For "start   " the cut at the first space leaves "start"; a category of full
    // width has no space and is kept whole.
    std::string c = line.substr(9, 8);
    return c.substr(0, c.find(' '));
}
std::string Text(const std::string& line) {
    // 8 for the time, a space, 8 for the category and a space put the text at 18.
    return line.substr(18);
}

// The trace lines of some categories, without their time stamps, captured from index `from` on.
std::vector<std::string> Traced_GameRoot(const std::vector<std::string>& categories, size_t from = 0) {
    std::vector<std::string> out;
    const auto& lines = engine::Trace::Captured();
    // Going through the lines first keeps them in the order they were traced, whatever the order
    // of the categories asked for.
    for (size_t i = from; i < lines.size(); ++i) {
        for (const auto& c : categories)
            if (Category(lines[i]) == c) out.push_back(c + " " + Text(lines[i]));
    }
    return out;
}

// The program's content (built databases) in the package folder and a fresh data folder.
class GameRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the X characters, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/longshot_gameroot_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(data));
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Load(std::string(LONGSHOT_BUILT_CONTENT) + "/settings.json");
        engine::Log::SetEcho(false);
        // The helpers and most tests read the captured lines, so capturing must be on before a
        // root is created.
        engine::Trace::Capture(true);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    static bool HaveDatabases() {
        // One database file is looked for as the sign that the whole set was built.
        return engine::Paths::IsFile(std::string(LONGSHOT_BUILT_CONTENT) + "/DB/data_lock.db");
    }
    static bool SequenceDone() {
        // The end of the sequence is recognised by its trace text, so changing that text would
        // make StartedRoot run to its limit and fail.
        for (const auto& l : engine::Trace::Captured())
            if (Text(l) == "start sequence done") return true;
        return false;
    }
    // The page manager gets a lobby root, as the lobby scene hands it over, without a first page.
    static engine::SceneObject* HandOverLobbyRoot() {
        engine::SceneObject* root = engine::SceneObject::Create("MainUIRoot");
        // Step 4 of the start sequence waits for this root, so without it the sequence does not
        // reach its end.
        PageManager::Instance()._mainUIRoot = root;
        return root;
    }
    // Creates the root, hands over a lobby root and runs frames until its start sequence has ended.
    static GameRoot* StartedRoot() {
        GameRoot* root = GameRoot::Instance();
        HandOverLobbyRoot();
        // EXPECT is used because ASSERT needs a function that returns void. After a failure the
        // caller still gets the root and goes on.
        EXPECT_TRUE(engine::Engine::RunUntil(SequenceDone, 60));
        return root;
    }
    static void GoToScene(const std::string& name) {
        // The scene is registered with no objects, so a test can be in a scene of a given name and
        // add just what it needs.
        engine::SceneManager::Register(name, {{"objects", nlohmann::json::array()}});
        engine::SceneManager::LoadScene(name);
        // The load is complete after one frame. A failed ASSERT below leaves this function but not
        // the test that called it.
        engine::Engine::Frame();
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }

    std::string data;
};

// The full expected start order. Steps may share a number: the two of step 0 run in the same
// frame, and the order within a number is compared as well.
const std::vector<std::string> kStartOrder = {
    "step 0 HudManager.Init",
    "step 0 SectionManager.Init",
    "step 1 DBManager.Init",
    "step 2 DBListManager.Init",
    "step 3 StaticValueManager.Init",
    "step 4 PageManager.Init",
    "step 5 PushgitManager.Init",
    "step 6 PVEGameManager.Init",
    "step 7 TaskManager.Init",
    "step 7 AdvertisingManager.Init",
    "step 8 StorageManager.Init",
    "step 8 StageManager.Init",
    "step 8 UserRoleManager.Init",
    "step 8 LocalDataManager.Init",
    "step 8 UIAudioManager.Init",
    "step 8 StoreManager.Init",
    "step 8 ATMManager.Init",
    "step 8 NotifyMsgManager.Init",
    "step 8 SystemTaskManager.Init",
    "step 8 TimeManager.Init",
    "step 8 DropDataManager.Init",
    "step 8 SubTutorialManager.Init",
    "step 8 WeaponPartUpgradeManager.Init",
    "step 8 BattleBotManager.Init",
    "step 8 OnlineRewardManager.Init",
    "step 8 NetTimeService.Init",
    "step 8 ResMgr.ResInit",
    "step 8 DownloadMgr.StartCheckDownloader",
    "step 8 DownloadMgr.InitDownloadSize",
    "step 8 MyAnalytics.OnLogin",
    "step 8 PVEGameEvents.Init",
    "step 8 Player3DManager.Init",
};

std::vector<std::string> StartSteps() {
    std::vector<std::string> steps;
    // rfind with position 0 tests for a prefix. Cutting 6 characters removes "start ", so "start
    // step 4 PageManager.Init" becomes "step 4 PageManager.Init", the form used in kStartOrder.
    for (const auto& l : Traced_GameRoot({"start"}))
        if (l.rfind("start step ", 0) == 0) steps.push_back(l.substr(6));
    return steps;
}

TEST_F(GameRootTest, StartSequenceRunsTheManagersInOrderOneAwaitedStepPerFrame) {
    if (!HaveDatabases()) GTEST_SKIP() << "the sample databases are not built";
    GameRoot::Instance();
    // The sequence starts with the root's first frame and stops at each awaited token.
    engine::Engine::Frame();
    // Both managers of step 0 run in the first frame; DBManager has to wait for the second.
    EXPECT_EQ(StartSteps(), (std::vector<std::string>{kStartOrder[0], kStartOrder[1]}));
    engine::Engine::Frame();
    EXPECT_EQ(StartSteps().back(), "step 1 DBManager.Init");

    // The page manager's step waits for the lobby root, however long the boot scene takes.
    engine::Engine::RunFrames(30);
    // Thirty frames are far more than steps 2 and 3 need, so stopping after step 3 shows that the
    // sequence is waiting and not just slow.
    EXPECT_EQ(StartSteps().back(), "step 3 StaticValueManager.Init");
    EXPECT_EQ(Traced_GameRoot({"start"}).back(), "start waiting for the lobby root before step 4");
    HandOverLobbyRoot();
    ASSERT_TRUE(engine::Engine::RunUntil(SequenceDone, 30));
    EXPECT_EQ(StartSteps(), kStartOrder);
    // The enter-game event belongs to a start with FirstLogin set, which the next test covers.
    EXPECT_TRUE(Traced_GameRoot({"event"}).empty()) << "FirstLogin is unset";
    EXPECT_EQ(engine::Device::SleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_TRUE(engine::Device::FullScreen());

    // The frame ticks the subscribers in the order of their Init (TimeManager, between the role and
    // the part upgrades, traces nothing of its own).
    GameRoot* root = GameRoot::Instance();
    // Six subscribers are counted but five tick lines are expected below, since one of them traces
    // nothing.
    EXPECT_EQ(root->onUpdate.Count(), 6u);
    engine::Trace::SetVerbose(true);
    // Remembering the length of the capture limits the comparison to the lines of the single frame
    // that follows.
    size_t from = engine::Trace::Captured().size();
    engine::Engine::Frame();
    EXPECT_EQ(Traced_GameRoot({"tick"}, from),
              (std::vector<std::string>{"tick PushgitManager", "tick TaskManager", "tick AdvertisingManager",
                                        "tick UserRoleManager", "tick WeaponPartUpgradeManager"}));
}

TEST_F(GameRootTest, FirstLoginSendsEnterGameAtTheEnd) {
    if (!HaveDatabases()) GTEST_SKIP() << "the sample databases are not built";
    // Set before the root exists, so the start sequence finds it whenever it looks.
    engine::Settings::SetInt("FirstLogin", 1);
    int sent = 0;
    EventDispatcher::RegEvent("UI_EnterPage_EnterGame",
                              EventDispatcher::OnEvent([&](bool, const MaybeOptions& o) -> MaybeOptions {
                                  // The event must carry a list of options that is empty, which is
                                  // different from carrying none at all.
                                  EXPECT_TRUE(o && o->empty());
                                  // Checked inside the handler, because here the last traced step
                                  // shows when the event was sent. Checking after StartedRoot
                                  // could not tell an early event from a late one.
                                  EXPECT_EQ(StartSteps().back(), "step 8 Player3DManager.Init");
                                  ++sent;
                                  return std::nullopt;
                              }));
    StartedRoot();
    // Without this count the checks in the handler would pass unnoticed if the event were not
    // sent.
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(Traced_GameRoot({"event"}), (std::vector<std::string>{"event UI_EnterPage_EnterGame"}));
}

TEST_F(GameRootTest, FailingReportMethodsDropTheirEventsAndTheStartGoesOn) {
    if (!HaveDatabases()) GTEST_SKIP() << "the sample databases are not built";
    // The reporting methods are made to fail before the root is created, so the calls made during
    // the start are hit too.
    for (const char* method : {"Init", "OnLogin", "OnEvent", "OnEventValue", "OnUserSign", "TraceEvent",
                               "addDesignEventWithEventId", "addProgressionEvent", "addResourceEvent"})
        engine::Host::SetFailing(method);
    StartedRoot();
    // The failures must not remove, repeat or reorder a single step.
    EXPECT_EQ(StartSteps(), kStartOrder);
    std::vector<std::string> failed, dropped;
    for (const auto& l : Traced_GameRoot({"host", "error"})) {
        // The category is tested as well as " failed: ", so an error line that repeats the host's
        // message is not counted here.
        if (l.rfind("host ", 0) == 0 && l.find(" failed: ") != std::string::npos) failed.push_back(l);
        if (l.rfind("error ", 0) == 0) dropped.push_back(l);
    }
    // The launch events, the plug-in's start and the login at least; each failure is one dropped event.
    EXPECT_GE(failed.size(), 4u);
    // Equal counts mean that no failure goes unreported and that no other error was traced. On a
    // mismatch the dropped lines are printed.
    EXPECT_EQ(dropped.size(), failed.size()) << ::testing::PrintToString(dropped);
}

TEST_F(GameRootTest, AFailingInitEndsTheSequence) {
    // No databases in the package: opening them fails, and nothing after it runs.
    engine::Paths::SetPackageFolder(data + "/empty");
    // There is no skip for missing databases here, because their absence is what the test needs.
    GameRoot* root = GameRoot::Instance();
    engine::Engine::RunFrames(30);
    // The failing DBManager.Init is in the list too: a step is traced even when it fails, so the
    // last entry names the culprit.
    EXPECT_EQ(StartSteps(), (std::vector<std::string>{kStartOrder[0], kStartOrder[1], kStartOrder[2]}));
    // The managers that subscribe to the frame come later in the sequence, so none may be there.
    EXPECT_TRUE(root->onUpdate.Empty());
    EXPECT_FALSE(SequenceDone());
    EXPECT_TRUE(engine::Log::Contains("DBManager"));
    // Only the beginning is compared, that is the step and the manager; the rest of the message
    // depends on the cause.
    EXPECT_EQ(GameRoot::StartFailure().rfind("step 1 DBManager.Init: DBManager: ", 0), 0u);
    // The root, not the data layer, tells the player.
    ASSERT_FALSE(HudManager::Instance().Shown().empty());
}

TEST_F(GameRootTest, NoSavedKeysGiveHighQualityAnd60Fps) {
    GameRoot* root = GameRoot::Instance();
    // QualityLevel is an index into QualityNames, so the test compares names and does not depend
    // on the position of a level.
    EXPECT_EQ(engine::Device::QualityNames()[engine::Device::QualityLevel()], "High");
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // With nothing saved LockFps is 0, although the frame rate in force is 60.
    EXPECT_EQ(root->LockFps, 0);
    EXPECT_EQ(root->LockQuality, "");
    EXPECT_EQ(engine::Device::Culture(), "en-us");

    root->SetFps(0);  // the current value: nothing saved
    EXPECT_FALSE(engine::Settings::HasKey("KEY_Fps"));
    root->SetPerformance(30, GameRoot::Quality::Low);  // only the frame rate applies
    EXPECT_EQ(engine::Settings::GetInt("KEY_Fps"), 30);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // Low was passed together with the frame rate, yet the level is still High.
    EXPECT_EQ(engine::Device::QualityNames()[engine::Device::QualityLevel()], "High");

    // This call both saves the level and applies it, unlike SetPerformance above.
    root->SetSavedQaulity(GameRoot::Quality::VeryLow);
    EXPECT_EQ(engine::Settings::GetString("KEY_Quality"), "VeryLow");
    EXPECT_EQ(engine::Device::QualityNames()[engine::Device::QualityLevel()], "VeryLow");
    // An unknown name leaves the level in force unchanged.
    root->SetQuality("NoSuchLevel");
    EXPECT_EQ(engine::Device::QualityNames()[engine::Device::QualityLevel()], "VeryLow");
}

TEST_F(GameRootTest, SavedKeysAreAppliedAtCreation) {
    // Both keys are written before the first call of Instance, since the saved values are applied
    // when the root is created.
    engine::Settings::SetString("KEY_Quality", "Low");
    engine::Settings::SetInt("KEY_Fps", 30);
    GameRoot* root = GameRoot::Instance();
    EXPECT_EQ(engine::Device::QualityNames()[engine::Device::QualityLevel()], "Low");
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(root->LockFps, 30);
    EXPECT_EQ(root->LockQuality, "Low");
}

TEST_F(GameRootTest, InstanceTakesTheObjectNamedGameRootSurvivesScenesAndEndsWithIt) {
    // Created before the first call of Instance, so that the root has an object to take over
    // instead of making its own.
    engine::SceneObject* placed = engine::SceneObject::Create("GameRoot");
    GameRoot* root = GameRoot::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject(), placed);
    EXPECT_EQ(GameRoot::Instance(), root);

    GoToScene("UIScene");
    // The same pointer after a scene change shows that the root was kept and not created anew.
    EXPECT_EQ(GameRoot::Instance(), root);

    EventDispatcher::SendEvent("UI_WeaponSystem_EnterWeaponmodel", Options{true});
    EXPECT_TRUE(root->IsShowWeapon);
    // An event without options must leave the flag as it was; it is true beforehand, so a reset to
    // false would show.
    EventDispatcher::SendEvent("UI_WeaponSystem_EnterWeaponmodel", std::nullopt);
    EXPECT_TRUE(root->IsShowWeapon);

    engine::SceneObject::Destroy(placed);
    // The frame lets the destruction take effect before the checks.
    engine::Engine::Frame();
    // Once its object is gone Instance gives null and does not create a second root, so callers
    // that may run this late have to allow for null.
    EXPECT_EQ(GameRoot::Instance(), nullptr);
    EXPECT_EQ(EventDispatcher::SendEvent("UI_WeaponSystem_EnterWeaponmodel", Options{false}), std::nullopt);
}

TEST_F(GameRootTest, PauseAndResume) {
    GameRoot* root = GameRoot::Instance();
    GoToScene("Stage");
    // A battle interface is put in the scene, so the pause is tested as it happens during a
    // battle.
    engine::SceneObject::Create("Battle")->AddComponent<PVEUIManager>();
    auto* audio = engine::SceneObject::Create("Audio")->AddComponent<Wexlo::AudioManager>();
    audio->_backgroundClip = std::make_shared<engine::AudioClip>("Battle_01");
    // The clip is given a length well beyond the few frames of this test, so it cannot stop by
    // running out.
    audio->_backgroundClip->length = 120;
    audio->PlayBackground(true);
    engine::Trace::SetVerbose(true);

    // Engine::Pause stands for the application being paused by the system. PauseGame further down
    // is the game's own pause, checked through the time scale.
    engine::Engine::Pause(true);
    EXPECT_TRUE(root->IsApplicationPause);
    EXPECT_FALSE(audio->BackgroundSource()->isPlaying());

    // Taken after the pause, so the list compared below holds what the resume traced and nothing
    // earlier.
    size_t from = engine::Trace::Captured().size();
    engine::Engine::Pause(false);
    EXPECT_FALSE(root->IsApplicationPause);
    EXPECT_EQ(Traced_GameRoot({"tick"}, from),
              (std::vector<std::string>{"tick WeaponPartUpgradeManager.ResetTime"}));
    EXPECT_TRUE(audio->BackgroundSource()->isPlaying());

    root->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    root->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameRootTest, DamageOnThePlayerIsSwitchedUnlessTeamPve) {
    GameRoot* root = GameRoot::Instance();
    auto* player = engine::SceneObject::Create("Player")->AddComponent<ActionController>();
    // Registering the actor in the local player's group is what lets the root find it.
    Wexlo::ActorManager::Instance().RegisterActor(player, Wexlo::GROUP_ID::LocalPlayer);

    root->DisableDamageOnPlayer();
    EXPECT_TRUE(player->IsInvincible());
    // No frame has run since the call, so the current time is still the one it used: at time 2 the
    // end would be 102.
    EXPECT_FLOAT_EQ(player->_invincibleEndTime, engine::Time::time() + 100);
    root->EnableDamageOnPlayer();
    EXPECT_FALSE(player->IsInvincible());

    // The player can be hurt again at this point, so in this mode the call to disable damage must
    // change nothing.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TeamPVE;
    root->DisableDamageOnPlayer();
    EXPECT_FALSE(player->IsInvincible());
}

// --- the back key ---

// What the back key did, in order: events sent, page and pop-up traces, pop-ups closed.
struct Happenings {
    void Note(const std::string& what) {
        // Trace lines not yet collected are older than this note, so they go in first; otherwise
        // the list would lose the true order.
        Flush();
        seen.push_back(what);
    }
    void Flush() {
        const auto& lines = engine::Trace::Captured();
        // The position is kept between calls, so a line is taken once. Categories other than page
        // and popup are passed over.
        for (; traced < lines.size(); ++traced) {
            std::string c = Category(lines[traced]);
            if (c == "page" || c == "popup") seen.push_back(c + " " + Text(lines[traced]));
        }
    }
    size_t traced = 0;  // trace lines looked at
    std::vector<std::string> seen;
};

// A pop-up that notes when the back key closes it.
class NotedPop : public PopPageBase {
public:
    void Close() override {
        // Noted before the base class closes the pop-up, so "closed Newer" comes ahead of the
        // trace line "popup close Newer".
        happenings->Note("closed " + gameObject()->name());
        PopPageBase::Close();
    }
    // Not owned; OpenPop sets it before the pop-up is initialised.
    Happenings* happenings = nullptr;
};

// One press of the back key: the situation to build, and the exact list of happenings it must lead
// to. An empty list means that the key is ignored.
struct BackCase {
    const char* name;
    std::string scene;
    std::string page;  // the page manager's current page
    // May be null when the scene and page are all that the case needs.
    std::function<void(Happenings&)> setUp;
    std::vector<std::string> expected;
};

// Events whose sending is recorded. One that is not listed here does not appear in a case's
// result.
const char* const kWatched[] = {"UI_WeaponSystem_ExitWeaponmodel", "UI_WinPage_BackToUIScene",
                                "UI_LosePage_BackToUIScene", "UI_TaskShow_Close", "UI_Click_Back_Key"};

void OpenPop(Happenings& h, const std::string& name) {
    auto* pop = engine::SceneObject::Create(name)->AddComponent<NotedPop>();
    // Has to be set before the pop-up can be closed, because Close writes through it.
    pop->happenings = &h;
    pop->Init(Options{});
}

void Battle(const std::string& currentPage) {
    // currentPage is the battle interface's own page, separate from the page manager's name in
    // BackCase::page.
    engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>()->CurrentPage = currentPage;
}

void Tutorial(bool processing) {
    auto phase = std::make_unique<TutorialPhaseBase>();
    // The flag is set while the phase is still held here; SetPhases takes over its ownership.
    phase->IsProcessingTutorial = processing;
    engine::SceneObject::Create("Tutorial")->AddComponent<TutorialManager>()->SetPhases(std::move(phase));
}

// Stands for the quit question's notice line, whose texts come from the localization.
const std::string kQuit = "<quit question>";
// The alert pop-up that shows it.
const std::string kQuitOpened = "popup open SimplePopView(Clone)  pop-ups=[SimplePopView(Clone)]";

std::string QuitLine() {
    // Built when the test runs, because the texts are not available yet when the table of cases is
    // made. The test puts this line in place of kQuit.
    return "popup notice " + Wexlo::Localization::GetText("warn001") + ": " + Wexlo::Localization::GetText("warn070");
}

// Makes GoogleTest show a case by its name instead of dumping its bytes.
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKey : public GameRootTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, Press) {
    const BackCase& c = GetParam();
    if (!HaveDatabases()) GTEST_SKIP() << "the sample databases are not built";
    StartedRoot();
    // The scene changes after the start sequence, so what setUp creates belongs to the scene in
    // which the key is pressed.
    GoToScene(c.scene);
    // The name is set directly and no page is opened, which is why the expected lines of going
    // back end in "stack empty".
    PageManager::Instance()._curPageName = c.page;

    Happenings h;
    // The watchers are registered before setUp runs, so a handler added by a case comes after them
    // in the record.
    for (const char* name : kWatched) {
        std::string event = name;
        EventDispatcher::RegEvent(event, EventDispatcher::OnEvent([&h, event](bool, const MaybeOptions&) {
                                      h.Note("event " + event);
                                      // An empty answer means that the watcher did not deal with
                                      // the event, so recording it does not change what the key
                                      // does next.
                                      return MaybeOptions{};
                                  }));
    }
    if (c.setUp) c.setUp(h);

    // Skips the trace lines of the start and of setUp, such as the opening of pop-ups, so that the
    // record begins with the key press.
    h.traced = engine::Trace::Captured().size();
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine::Engine::Frame();
    // Collects the trace lines that came after the last note.
    h.Flush();
    std::vector<std::string> expected = c.expected;
    // Cases without the quit question are not affected, since they have no element equal to kQuit.
    std::replace(expected.begin(), expected.end(), kQuit, QuitLine());
    EXPECT_EQ(h.seen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameRoot, BackKey,
    ::testing::Values(
        BackCase{"PopUpOpen",
                 "UIScene",
                 "GameMainPage",
                 [](Happenings& h) {
                     // Two pop-ups are opened so that the order matters: the key closes the newer
                     // one and leaves the other, and UI_Click_Back_Key is not sent.
                     OpenPop(h, "Older");
                     OpenPop(h, "Newer");
                 },
                 {"closed Newer", "popup close Newer  pop-ups=[Older]"}},
        BackCase{"WeaponDisplay",
                 "UIScene",
                 "WeaponDisplayPage",
                 [](Happenings&) {
                     // Sends the event that sets the root's IsShowWeapon. The key then leaves the
                     // weapon display and does nothing else.
                     EventDispatcher::SendEvent("UI_WeaponSystem_EnterWeaponmodel", Options{true});
                 },
                 {"event UI_WeaponSystem_ExitWeaponmodel"}},
        BackCase{"BattleOutsideTutorialIgnored", "Stage", "BattleUI", [](Happenings&) { Battle(""); }, {}},
        BackCase{"TutorialRewardIgnored",
                 "UIScene",
                 "GameMainPage",
                 [](Happenings&) { engine::SceneObject::Create("TutorialReward0"); },
                 {}},
        BackCase{"EnterBlackListIgnored", "UIScene", "EnterBlackList", nullptr, {}},
        BackCase{"TutorialPhaseBusyIgnored",
                 "Stage",
                 "BattleUI",
                 [](Happenings&) {
                     Battle("");
                     // The same battle as in the next case, except that the phase is busy, and
                     // this alone makes the key do nothing.
                     Tutorial(true);
                 },
                 {}},
        BackCase{"TutorialBattlePauses",
                 "Stage",
                 "BattleUI",
                 [](Happenings&) {
                     // With an idle tutorial phase and no battle page open the key brings up the
                     // pause page. The last expected line names PausePage and not BattleUI, as the
                     // current page has changed by then.
                     Battle("");
                     Tutorial(false);
                 },
                 {"popup open PausePage  pop-ups=[PausePage]",
                  "event UI_Click_Back_Key",
                  "page Back from PausePage: stack empty"}},
        BackCase{"TutorialWinPage",
                 "Stage",
                 "WinPage",
                 [](Happenings&) {
                     // The battle interface's CurrentPage chooses the event: WinPage gives
                     // UI_WinPage_BackToUIScene. The general back key event and the step back
                     // follow it.
                     Battle("WinPage");
                     Tutorial(false);
                 },
                 {"event UI_WinPage_BackToUIScene", "event UI_Click_Back_Key", "page Back from WinPage: stack empty"}},
        BackCase{"TutorialLosePage",
                 "Stage",
                 "LosePage",
                 [](Happenings&) {
                     // As for the win page, but LosePage selects its own event.
                     Battle("LosePage");
                     Tutorial(false);
                 },
                 {"event UI_LosePage_BackToUIScene", "event UI_Click_Back_Key", "page Back from LosePage: stack empty"}},
        BackCase{"TutorialObjectivesPage",
                 "Stage",
                 "TaskShowPage",
                 [](Happenings&) {
                     // Here the event closes the objectives and does not lead back to the lobby
                     // scene; the steps after it are the same.
                     Battle("TaskShowPage");
                     Tutorial(false);
                 },
                 {"event UI_TaskShow_Close", "event UI_Click_Back_Key", "page Back from TaskShowPage: stack empty"}},
        BackCase{"TutorialInLobbyTutorialPopUpFirst",
                 "UIScene",
                 "GameMainPage",
                 [](Happenings& h) {
                     Tutorial(false);
                     // A tutorial in the lobby does not block the key: the open pop-up is closed
                     // first, and no back key event is sent.
                     OpenPop(h, "Guide");
                 },
                 {"closed Guide", "popup close Guide  pop-ups=[]"}},
        BackCase{
            "RootPageAsksToQuit", "UIScene", "GameMainPage", nullptr, {"event UI_Click_Back_Key", kQuit, kQuitOpened}},
        BackCase{"EnterPageAsksToQuit", "UIScene", "EnterPage", nullptr, {"event UI_Click_Back_Key", kQuit, kQuitOpened}},
        BackCase{"OtherPageGoesBack",
                 "UIScene",
                 "WeaponSystemPage",
                 nullptr,
                 {"event UI_Click_Back_Key", "page Back from WeaponSystemPage: stack empty"}},
        BackCase{"ScreenAnswersTheKey",
                 "UIScene",
                 "GameMainPage",
                 [](Happenings& h) {
                     EventDispatcher::RegEvent("UI_Click_Back_Key",
                                               EventDispatcher::OnEvent([&h](bool, const MaybeOptions&) {
                                                   h.Note("answered");
                                                   // Returning options, even an empty list, counts as
                                                   // an answer. The quit question that GameMainPage
                                                   // would otherwise bring up therefore does not
                                                   // appear.
                                                   return MaybeOptions{Options{}};
                                               }));
                 },
                 {"event UI_Click_Back_Key", "answered"}}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(GameRootTest, QuitQuestionRightButtonQuits) {
    if (!HaveDatabases()) GTEST_SKIP() << "the sample databases are not built";
    StartedRoot();
    GoToScene("UIScene");
    PageManager::Instance()._curPageName = "GameMainPage";
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine::Engine::Frame();

    // The pop-up's options are inspected directly, so the test needs no clicks on real buttons.
    const SimplePopPage::Options& quit = HudManager::Instance().lastSimplePop;
    EXPECT_EQ(quit.style, SimplePopPage::Style::TwoBtn);
    EXPECT_EQ(quit.tipLBtn, Wexlo::Localization::GetText("set006"));
    EXPECT_EQ(quit.tipRBtn, Wexlo::Localization::GetText("set005"));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_NE(quit.tipRBtn, "");
    // The left button has no action of its own, so it cannot request the quit.
    EXPECT_FALSE(quit.actionLBtn);
    ASSERT_TRUE(quit.actionRBtn);
    // Checked before the action is called, so that the request found afterwards can come from
    // nothing but the action.
    EXPECT_FALSE(engine::Engine::QuitRequested());
    quit.actionRBtn();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace

TEST(GameRootGc, ReleasesUnusedAssetsThenCollects) {
    // The counters run on from whatever happened earlier in the process, so the test compares
    // differences and not fixed numbers.
    int unloads = engine::Resources::UnloadUnusedAssetsCalls();
    int collects = engine::Resources::CollectGarbageCalls();
    GameRoot::GC();
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCalls(), unloads + 1);
    EXPECT_EQ(engine::Resources::CollectGarbageCalls(), collects + 1);
}
