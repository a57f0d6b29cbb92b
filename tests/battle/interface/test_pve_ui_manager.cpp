// The battle screen root: its template, the clock, the alert banner, pause, the victory hand-over
// and the ways back to the lobby.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "armory/WeaponData.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/LosePage.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/WinPage.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/Label.h"

namespace {

// Drives a live battle screen made from its template and checks what it leaves behind in shared
// state: label texts, active flags, the time scale, the trace of opened pages and the options of
// the last scene change. The fixture builds a fresh screen for each test, which registers itself
// as the instance and is then reached through `ui`. Tests first set the singletons the screen goes
// by, such as tutorial phase, game mode, sub-level and stage results, and then call it. Where one
// test loops over many cases, the screen lives on through the loop, so what a case leaves behind
// has to be reset by hand.
class PVEUIManagerTest : public stagetest::StageTest {
protected:
    // Row 700101 serves the holiday test at the end; its last value, 2 in cre_bace, is what makes
    // a stage a holiday one.
    std::string extraConfig() const override {
        return "INSERT OR REPLACE INTO StageLevel (id, scene_name, delay, music, cre_bace) VALUES (700101, 'Level_1_1', 0, 0, 2);";
    }
    void SetUp() override {
        StageTest::SetUp();
        namespace fs = std::filesystem;
        // The textures go into the package before the template is loaded. Files the base fixture
        // has already put there are kept, not overwritten.
        fs::copy(fs::path(LONGSHOT_SOURCE_DIR) / "content" / "Textures", fs::path(package_) / "Textures",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        StaticValueManager::Instance().Init();
        GlobalMiscData::TutorialPhase(19);  // past the tutorial battles
        // Emptied right before the load, so that the log then holds just what loading and
        // instantiating the template wrote; the wiring test fails on any such line.
        engine::Log::ClearLines();
        auto tpl = engine::AsTemplate(ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false));
        ASSERT_TRUE(tpl);
        engine::SceneObject* obj = engine::Instantiate(tpl);
        ASSERT_NE(obj, nullptr);
        ui = obj->GetComponent<PVEUIManager>();
        ASSERT_EQ(PVEUIManager::Instance(), ui);
    }
    // Puts a result straight into the manager's table, with status 1 for a won stage. An entry
    // already there for that stage is overwritten.
    static void Won(int stage) {
        StageResult result;
        result.srvData.id = stage;
        result.srvData.status = 1;
        StageManager::Instance().stageResultDict[stage] = result;
    }
    // The page the last scene change named, "" for none.
    static std::string LobbyPage() {
        // The first option of a lobby change is the page name. The cast throws if it holds any
        // other type than std::string, which fails the test instead of reading as "".
        const MaybeOptions params = PageManager::Instance().GetCurSceneParams();
        if (!params || params->empty()) return "";
        return std::any_cast<std::string>(params->front());
    }
    // Clears the loading mark along with the options. Otherwise a return that changes no scene
    // would be credited with the page left by the call before it.
    static void ForgetSceneChange() {
        PageManager::_inLoadingS = false;
        PageManager::Instance()._sceneParams.reset();
    }
    bool ShownOnly(engine::SceneObject* obj) const { return obj && obj->activeSelf(); }

    PVEUIManager* ui = nullptr;
};

TEST_F(PVEUIManagerTest, TheTemplateWiresEveryPartOfTheScreen) {
    // The fixture emptied the log before loading, so a line found here comes from building the
    // screen, and its text becomes the failure message.
    for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line;
    EXPECT_TRUE(ui->control && ui->indicator && ui->crosshairMng && ui->indicator->timmer);
    EXPECT_TRUE(ui->control->FalcrestSlider);
    EXPECT_TRUE(ui->HeartText && ui->Mask && ui->ShootEffectImage && ui->ReloadMove && ui->_hbtextani);
    EXPECT_TRUE(ui->entermask && ui->BattleUIRoot && ui->BattlePopUIRoot && ui->BattleTopMenuUIRoot);
    EXPECT_TRUE(ui->Alertness && ui->Danger && ui->DesText && ui->Des1Text && ui->Des && ui->Des1);
    EXPECT_TRUE(ui->DangerIcon && ui->AlertnessIcon && ui->TaskShow && ui->GasMaskImage && ui->GasMaskImageBlack);
    EXPECT_TRUE(ui->talkFarm && ui->upcontent && ui->downcontent && ui->btimage && ui->canvas);
    EXPECT_FALSE(ui->gameObjects.empty());
    for (const auto& obj : ui->gameObjects) EXPECT_TRUE(obj);
    EXPECT_TRUE(ui->crosshairMng->GetCrosshair(CrosshairType::SnipeAim));

    // A second screen removes itself; the first stays the root.
    auto tpl = engine::AsTemplate(ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false));
    // Held by a Ref because the object is expected to vanish: the Ref turns false once it is
    // destroyed, where a plain pointer would dangle. The frame below gives the removal time to
    // take effect.
    engine::Ref<engine::SceneObject> second = engine::Instantiate(tpl);
    engine::Engine::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(PVEUIManager::Instance(), ui);
}

TEST_F(PVEUIManagerTest, TheResultPagesCanBeMadeAheadHidden) {
    ArmThePlayer();  // the page templates
    ui->CreateWinPage();
    ASSERT_TRUE(ui->winPage);
    EXPECT_FALSE(ui->winPage->gameObject()->activeSelf());
    EXPECT_EQ(ui->winPage->transform().parent(), &ui->BattleUIRoot->transform());
    ui->CreateLosePage();
    ASSERT_TRUE(ui->losePage);
    EXPECT_FALSE(ui->losePage->gameObject()->activeSelf());
    EXPECT_EQ(ui->losePage->transform().parent(), &ui->BattleUIRoot->transform());
}

TEST_F(PVEUIManagerTest, TheClockShowsWholeMinutesAndSeconds) {
    struct Case {
        float remain;
        const char* shown;
        bool timeOver;
    };
    // Parts are cut, not rounded: 125.9 is 2 minutes and 5.9 seconds and reads "02:05", and 59.99
    // stays at "00:59". With 0.5 left the whole seconds are already 0, so time counts as over.
    // Minutes are not carried into hours, so 3600 reads "60:00".
    for (const Case& c : {Case{125.9f, "02:05", false}, Case{59.99f, "00:59", false}, Case{0.5f, "00:00", true},
                          Case{-1, "00:00", true}, Case{NAN, "00:00", true}, Case{3600, "60:00", false}}) {
        // Both are put back for each case, since a flag raised by the 0.5 case would still be up
        // when the next one is checked.
        ui->indicator->IsTimeOver = false;
        ui->indicator->timmer->setText("00:00");
        ui->SetTimeText(c.remain);
        EXPECT_EQ(ui->indicator->timmer->text(), c.remain >= 0 ? c.shown : "00:00") << c.remain;
        // `c.remain >= 0` is false for -1 and also for NaN, which compares false with everything.
        // For these two the flag is expected to stay down, and the timeOver column is not
        // consulted.
        EXPECT_EQ(ui->indicator->IsTimeOver, c.remain >= 0 && c.timeOver) << c.remain;
    }
    EXPECT_TRUE(ui->indicator->timmer->transform().parent()->gameObject()->activeSelf());
}

TEST_F(PVEUIManagerTest, ACautionBannerNeverReplacesADangerOne) {
    struct Case {
        const char* what;
        std::vector<int> states;
        int shown;
        const char* line2;
        bool danger;
    };
    // State 2 is a danger, 3 and 12 are cautions, 8 is the hostage's. A danger takes the place of
    // a caution, while 3 gives way to both 2 and 8 when they came first. Between two cautions the
    // later one wins, so 3 then 12 ends on 12. State 14 has no entry and leaves the banner as it
    // was, at state 0 with no key.
    for (const Case& c : {Case{"caution after danger", {2, 3}, 2, "Settlement27", true},
                          Case{"danger after caution", {3, 2}, 2, "Settlement27", true},
                          Case{"caution after the hostage", {8, 3}, 8, "Settlement31", false},
                          Case{"caution after caution", {3, 12}, 12, "Settlement35", false},
                          Case{"outside the table", {14}, 0, "", false}}) {
        // All cases share one banner. Left alone, the 8 from the third case would keep out the 3
        // that opens the fourth.
        ui->currentState = 0;
        ui->CurrentIsDanger = false;
        ui->Des1->Key("");
        for (int state : c.states) ui->ShowAIState(state);
        EXPECT_EQ(ui->currentState, c.shown) << c.what;
        EXPECT_EQ(ui->Des1->Key(), c.line2) << c.what;
        // State 0 means that no banner came up, so there are no icons or colours to compare.
        if (!c.shown) continue;
        EXPECT_TRUE(ui->Alertness->activeSelf()) << c.what;
        EXPECT_EQ(ui->DangerIcon->gameObject()->activeSelf(), c.danger) << c.what;
        EXPECT_EQ(ui->AlertnessIcon->gameObject()->activeSelf(), !c.danger) << c.what;
        const engine::Color colour = c.danger ? ui->DangerColor : ui->AlertnessColor;
        // Red is sampled on one text line and green on the other, which also shows that both lines
        // are recoloured.
        EXPECT_EQ(ui->Des1Text->color().r, colour.r) << c.what;
        EXPECT_EQ(ui->DesText->color().g, colour.g) << c.what;
    }
}

TEST_F(PVEUIManagerTest, TheBannerWaitsForTheObjectivesAndIgnoresTheStateShown) {
    // While the objectives are open a request is held back: three frames pass with the state still
    // 0. It is not lost either, as one frame after they close the banner shows state 3 without a
    // second call.
    ui->TaskShow->SetActive(true);
    ui->ShowAIState(3);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(ui->currentState, 0);
    EXPECT_FALSE(ui->Alertness->activeSelf());
    ui->TaskShow->SetActive(false);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(ui->currentState, 3);
    EXPECT_EQ(ui->Des->Key(), "Settlement23");

    // The state already up does nothing, not even while the objectives are open.
    ui->Alertness->SetActive(false);
    ui->TaskShow->SetActive(true);
    ui->ShowAIState(3);
    ui->TaskShow->SetActive(false);
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(ui->Alertness->activeSelf());

    // Opening the objectives page hides the banner.
    ui->Alertness->SetActive(true);
    ui->TaskShow->SetActive(true);
    EventDispatcher::SendEvent(UIEventKeyDef::PVEUIManage_AlertnessShow, Options{});
    EXPECT_FALSE(ui->Alertness->activeSelf());
}

TEST_F(PVEUIManagerTest, InStage100806TheBannerTextsChangeButItStaysHidden) {
    SectionManager::Instance().subLevelId = 100806;
    ui->ShowAIState(2);
    EXPECT_EQ(ui->currentState, 2);
    EXPECT_EQ(ui->Des->Key(), "Settlement25");
    EXPECT_FALSE(ui->Alertness->activeSelf());
}

TEST_F(PVEUIManagerTest, ThePauseWaitsForTheBulletCamera) {
    // The screen asks the level whether a bullet is being followed. The same call is made during
    // the flight, where no page may pop up, and after it, where PausePage must open.
    auto* level = engine::SceneObject::Create("Level")->AddComponent<PVELevelManager>();
    level->IsBulletFlyTime(true);
    ui->ShowPause();
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    level->IsBulletFlyTime(false);
    ui->ShowPause();
    EXPECT_TRUE(Traced("PopPage PausePage"));
}

TEST_F(PVEUIManagerTest, AWinInTheTargetRangeOffersATrialWeaponNotOwned) {
    ArmThePlayer();  // the page templates
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
    auto& role = *UserRoleManager::Instance().userRoleInfo;
    // The recommended weapon and the target-range mode have to be set before GetPrimaryWeapon is
    // called, since in that mode it hands out the trial weapon.
    role.DailyMissionRecomandWeapon = WeaponData::GetTargetRangeWeaponData();
    auto trial = role.GetPrimaryWeapon();
    ASSERT_TRUE(trial);
    // The owned pass comes first and must bring the win page without the offer. The second pass
    // empties the whole weapon store, so the same trial weapon now counts as not owned and the
    // offer joins the win page.
    for (bool owned : {true, false}) {
        engine::Trace::Capture(true);
        if (owned) StorageManager::Instance().weaponDict.TryAdd(trial->props.id, trial);
        else StorageManager::Instance().weaponDict.Clear();
        ui->ShowWin(LevelUpData{}, {}, {}, 0);
        EXPECT_TRUE(Traced("winPage")) << owned;
        EXPECT_EQ(Traced("WeaponDescountPopPage"), !owned) << owned;
    }
}

TEST_F(PVEUIManagerTest, AWinFreezesTheControlsAndPausesAMomentLater) {
    ui->ShowWin(LevelUpData{}, {}, {}, 0);
    // The last objective counted as done: the label's redraw took the flags it was given.
    EXPECT_FALSE(ui->indicator->IsKillAll || ui->indicator->IsKilltarget);
    EXPECT_FALSE(ui->indicator->IsInitTask);
    EXPECT_FALSE(ui->control->IsCanSetShader);
    EXPECT_FALSE(ui->control->FalcrestSlider->enabled());
    // Time must still run right after the call and stand still half a second later, so the stop is
    // a delayed step and not part of ShowWin itself.
    EXPECT_GT(engine::Time::timeScale(), 0);
    Frames(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(PVEUIManagerTest, ANewPlayerIsSentToTheMissionMapFromEveryReturn) {
    using Op = std::function<void(PVEUIManager*)>;
    struct Way {
        const char* own;
        Op go;
    };
    // Each return is paired with the page it names when nothing redirects it. The empty name for
    // GoStoragePage means that its scene change carries no page.
    const std::vector<Way> ways = {
        {"WeaponReplace", [](PVEUIManager* u) { u->RestartGame(); }},
        {"WeaponDisplayPage", [](PVEUIManager* u) { u->GoSelectLevelPage(); }},
        {"Weaponpartinfopage", [](PVEUIManager* u) { u->GoWeaponPartinfo(3, nullptr); }},
        {"WeaponDisplayPage", [](PVEUIManager* u) { u->GoWeaponDisplayPage(); }},
        {"SurvivalModePage", [](PVEUIManager* u) { u->GoPreparePage(); }},
        {"WeaponInfoPage", [](PVEUIManager* u) { u->GoWeaponInfoPage(7); }},
        {"MissionPage", [](PVEUIManager* u) { u->GoMissionPage(); }},
        {"", [](PVEUIManager* u) { u->GoStoragePage(); }},
    };
    struct Case {
        const char* what;
        int phase;
        bool wonBefore;     // this stage had been won before the battle
        bool keyStageWon;   // the stage named by the phase's static value
        bool redirected;
    };
    // In phase 6 the redirect hangs on this stage being won for the first time, in phases 9 and 10
    // on the key stage being won. In phase 11 even a won key stage redirects nothing.
    for (const Case& c : {Case{"phase 6, first win", 6, false, false, true},
                          Case{"phase 6, won before", 6, true, false, false},
                          Case{"phase 9, key stage won", 9, false, true, true},
                          Case{"phase 9, key stage open", 9, false, false, false},
                          Case{"phase 10, key stage won", 10, false, true, true},
                          Case{"phase 11", 11, false, true, false}}) {
        GlobalMiscData::TutorialPhase(c.phase);
        ui->_hasPlayed = c.wonBefore;
        // Drops the key stage's win from an earlier case; without this "key stage open" would
        // still find 100103 won and be redirected.
        StageManager::Instance().Clear();
        if (c.keyStageWon) Won(100103);  // static values 23 and 24
        for (const Way& way : ways) {
            ForgetSceneChange();
            way.go(ui);
            // SurvivalModePage is both the redirect's target and GoPreparePage's own page, so that
            // row reads the same either way.
            EXPECT_EQ(LobbyPage(), c.redirected ? "SurvivalModePage" : way.own) << c.what << " / " << way.own;
        }
    }
}

TEST_F(PVEUIManagerTest, TheReturnsCarryTheirPagesOptions) {
    GlobalMiscData::TutorialPhase(19);
    // An id of -1 asks for the primary weapon: the second option then carries that weapon's id, or
    // 0 if the role has none.
    ui->GoWeaponInfoPage(-1);
    MaybeOptions params = PageManager::Instance().GetCurSceneParams();
    ASSERT_TRUE(params && params->size() == 3u);
    auto primary = UserRoleManager::Instance().userRoleInfo->GetPrimaryWeapon();
    EXPECT_EQ(std::any_cast<int>((*params)[1]), primary ? primary->props.id : 0);
    EXPECT_FALSE(std::any_cast<bool>((*params)[2]));

    ForgetSceneChange();
    ui->GoWeaponPartinfo(12, SectionManager::Instance().stageLevel);
    params = PageManager::Instance().GetCurSceneParams();
    ASSERT_TRUE(params && params->size() == 3u);
    EXPECT_EQ(std::any_cast<int>((*params)[1]), 12);
    // any_cast matches the exact type, so the option has to be stored as a pointer to const
    // StageLevel; one stored as a plain StageLevel pointer would throw here.
    EXPECT_EQ(std::any_cast<const Wexlo::StageLevel*>((*params)[2]), SectionManager::Instance().stageLevel);
}

TEST_F(PVEUIManagerTest, AHolidayStageReturnsToTheHolidayPage) {
    GlobalMiscData::TutorialPhase(19);
    // Needs the row from extraConfig. Phase 19 keeps the new-player redirect out of the way, so
    // the stage alone turns the usual WeaponDisplayPage into the holiday page.
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(700101));
    ui->GoSelectLevelPage();
    EXPECT_EQ(PageManager::Instance().GetCurSceneName(), "UIScene");
    EXPECT_EQ(LobbyPage(), "NationalDayActivitiesPage");
}

}  // namespace
