// The pause pages: pausing and continuing (also from the back key and in adrenaline mode) without a
// hidden pop-up left behind, the texts, abort, the restart's energy rules and the energy clock, the
// holiday stage, and the contract battle's sensitivity panel; a restart under way takes no second tap.
#include <gtest/gtest.h>

#include <functional>

#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattlePagesFixture.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/GVEPausePage.h"
#include "battle/interface/PausePage.h"
#include "battle/interface/TaskShowPage.h"
#include "battle/stage/LevelManager.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/weapons/HeartCD.h"
#include "battle/stage/SectionManager.h"
#include "data/Localization.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "progression/UserRoleInfo.h"
#include "ui/popups/HudManager.h"

namespace {

using battlepagestest::BattlePageTest;
using M_PausePage = GlobalMiscData::GameMode;

// Each test starts in a running battle with the task page closed, so the time scale is 1 until
// Pause() stops it.
class PausePageTest : public BattlePageTest {
protected:
    std::string extraConfig() const override {
        // The holiday stage, played in the main stage's scene. A test selects it by its id before
        // it pauses.
        return "INSERT INTO StageLevel (id, scene_name, delay, music, cre_bace) VALUES (100197, 'Level_1_1', 0, 0, 2);";
    }
    void SetUp() override {
        BattlePageTest::SetUp();
        Battle();
        if (auto* page = InGamePage<TaskShowPage>("TaskShowPage")) page->CloseTaskShow();
    }
    void TearDown() override {
        BattlePageTest::TearDown();
    }
    // The newest pause pop-up: one a restart or abort left stays with the battle's scene.
    PausePage* Pause() {
        PVEUIManager::Instance()->ShowPause();
        engine::SceneObject* root = PVEUIManager::Instance()->BattlePopUIRoot.get();
        // Searches from the last child to the first, because a new pop-up is added at the end.
        // Going forwards could return an older page that is still under the same root.
        for (int i = root->transform().childCount() - 1; i >= 0; --i)
            if (auto* page = root->transform().GetChild(i)->gameObject()->GetComponent<PausePage>()) return page;
        // Null means that the pause did not open a page; most callers assert on it before they go
        // on.
        return nullptr;
    }
    static bool AnyPopUp() { return PageManager::Instance().HasPopPage(); }
};

// A pause is complete when the scale is 0 and the page is on top. A continue is complete when the
// scale is back, the battle page is current and no pop-up remains, hidden ones included.
TEST_F(PausePageTest, PausesWithTheObjectiveAndContinuesWithoutAPopUpLeft) {
    PausePage* page = Pause();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "PausePage");
    EXPECT_EQ(TextOf(page->TaskInfo), Wexlo::Localization::GetText("task_kill_target"));
    EXPECT_EQ(TextOf(page->StageInfo), "Take out the lookouts on the pier.");
    page->OnClickContinue();
    // Closing takes some frames, and they still run while the game stands.
    Frames(0.25f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "BattleUI");
    EXPECT_FALSE(AnyPopUp());

    // The back key closes the top pop-up: the same way on, twice over.
    for (int i = 0; i < 2; ++i) {
        // The second round would show what the first left behind: a pop-up kept in the list or a
        // scale not restored.
        ASSERT_NE(Pause(), nullptr);
        PageManager::Instance().GetTopStackPopPage()->Close();
        Frames(0.25f);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(AnyPopUp());
    }

    // The adrenaline flag is set directly. With it the continue must go back to the slow 0.1 and
    // not to 1.
    engine::SceneObject::Create("Adrenaline")->AddComponent<BtManager>()->_isInBt = true;
    Pause()->OnClickContinue();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
}

// Several parts of the battle set the time scale when they end. While the pause page is open none
// of them may start the game again; the scale they ask for has to wait for the continue.
TEST_F(PausePageTest, RestoresBehindTheOpenPageWaitForItsContinue) {
    struct Road {
        const char* name;
        std::function<void()> before;  // what runs when the pause opens
        std::function<void()> behind;  // what ends behind the page
        // 1 for the rows that end their slow motion. The scope row gives 0.1, because adrenaline
        // still runs after the scope has closed.
        float continued = 1;           // the scale the continue sets
    };
    BattleControl* control = PVEUIManager::Instance()->control.get();
    ASSERT_NE(control, nullptr);
    engine::Ref<HeartCD> heart = engine::SceneObject::Create("Bottom")->AddComponent<HeartCD>();
    engine::Ref<BtManager> bt = engine::SceneObject::Create("Adrenaline")->AddComponent<BtManager>();
    // The rows share one HeartCD and one BtManager, so their order matters: the third leaves
    // _isInBt set, the fourth ends it through QuitBtState, and so the fifth can expect a scale of
    // 1.
    const Road roads[] = {
        {"breath hold released",
         [&] {
             // Puts the battle into a held breath by hand: the slow scale, and the two flags that
             // make the release have something to end.
             Wexlo::LevelManager::TimeScale(0.1f);
             heart->isbx = heart->isInHeartCd = true;
         },
         [&] { heart->EndHoldBreath(); }},
        {"breath gauge empty",
         [&] {
             Wexlo::LevelManager::TimeScale(0.1f);
             heart->isbx = heart->isInHeartCd = true;
         },
         [&] { heart->InterraptHoldBreath(); }},
        {"scope closed in adrenaline",
         [&] {
             // The flag comes before the scope opens, so that closing the scope happens with
             // adrenaline still running.
             bt->_isInBt = true;
             control->OpenScope();
         },
         [&] { control->OnCloseScopr(); }, 0.1f},
        {"adrenaline countdown over",
         [&] {
             bt->_isInBt = true;
             engine::Time::setTimeScale(0.1f);
         },
         [&] { bt->QuitBtState(); }},
        {"slow motion step", [] { Wexlo::LevelManager::TimeScale(0.3f); }, [] { Wexlo::LevelManager::TimeScale(0.3f); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // This must come before the pause, so that the page opens over a game that is already in
        // slow motion.
        road.before();
        PausePage* page = Pause();
        ASSERT_NE(page, nullptr);
        road.behind();
        // Checked at once and again after some frames: the first catches a write made within the
        // call, the second one made by a later update.
        EXPECT_EQ(engine::Time::timeScale(), 0);
        Frames(0.25f);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        page->OnClickContinue();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), road.continued);
        // Lets the page finish closing, so that the next row gets a page of its own.
        Frames(0.25f);
    }
    // What a level write asked for behind the page leaves the physics step in line with the continue.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30);
}

// A second request while the page is open must return the same page. A duplicate would remain
// after the continue and keep the pop-up list from becoming empty.
TEST_F(PausePageTest, APauseOverThePausePageOpensNoSecondOne) {
    auto pages = [] {
        int n = 0;
        // Counts in the manager's own list, where a page that is hidden but not removed would
        // still be found.
        for (const auto& pop : PageManager::Instance()._popPageArray)
            n += dynamic_cast<PausePage*>(pop.get()) != nullptr;
        return n;
    };
    PausePage* page = Pause();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Pause(), page);
    EXPECT_EQ(pages(), 1);
    page->OnClickContinue();
    Frames(0.25f);
    EXPECT_EQ(pages(), 0);
    EXPECT_FALSE(AnyPopUp());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The indicator's position can run past its rows. Here it lies three beyond their number, and the
// page has to fall back to the last row instead of reading outside the list.
TEST_F(PausePageTest, PastTheLastObjectiveRowTheLastOneIsShown) {
    BattleIndicator* indicator = PVEUIManager::Instance()->indicator.get();
    // The last row is read below, which needs a list with at least one entry.
    ASSERT_FALSE(indicator->_levelResult.empty());
    indicator->lenght = static_cast<int>(indicator->_levelResult.size()) + 3;
    PausePage* page = Pause();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->TaskInfo), Wexlo::Localization::GetText(indicator->_levelResult.back().desc));
}

// Each row sets the mode and the energy, presses restart once, and expects either a request with
// one energy less or the energy pop-up with nothing taken.
TEST_F(PausePageTest, RestartPaysOneEnergyInEveryModeButBlacklistWhichNeedsTwo) {
    struct Case {
        M_PausePage mode;
        int energy;
        bool restarts;
        const char* request;  // what the start service is asked
    };
    // The first two rows are the border: with 1 energy a main stage restarts and ends at 0, while
    // the blacklist refuses and keeps its 1. The restarting modes share one request, which carries
    // no mode, unlike the retry of the lose page.
    for (const Case& c : {Case{M_PausePage::SinglePVE, 1, true, "{id=100101, pid=39}"},
                          Case{M_PausePage::BlackList, 1, false, ""},
                          Case{M_PausePage::RewardMode, 5, true, "{id=100101, pid=39}"},
                          Case{M_PausePage::MultipleHit, 5, true, "{id=100101, pid=39}"},
                          Case{M_PausePage::GVE, 5, true, "{id=100101, pid=39}"},
                          Case{M_PausePage::SinglePVE, 0, false, ""}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " with " + std::to_string(c.energy));
        Mode(c.mode);
        SetEnergy(c.energy);
        ClearTrace();
        PausePage* page = Pause();
        ASSERT_NE(page, nullptr);
        page->PauseBtn();
        EXPECT_EQ(Energy(), c.restarts ? c.energy - 1 : c.energy);
        EXPECT_EQ(TakeScene(), c.restarts ? "Level_1_1" : "");
        if (c.restarts) EXPECT_TRUE(Traced(std::string("StageStartService.stageStart ") + c.request + " -> ec=0"));
        // The two outcomes exclude each other: the energy pop-up is there exactly when no restart
        // was made.
        EXPECT_EQ(PopUp<engine::Behaviour>("PopTiliPage") != nullptr, !c.restarts);
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        // The search includes hidden objects. A pop-up left over from this row would otherwise
        // answer for the next one.
        if (auto* tili = engine::SceneObject::FindIncludingInactive("PopTiliPage"))
            engine::SceneObject::DestroyImmediate(tili);
        // The restart's scene change is not run: the next case pauses the same battle on a new page.
        PVEGameEvents::Instance().IsGameEnd = false;
        // Removes the page at once, or the next Pause() could return this one, whose restart is
        // already under way.
        engine::SceneObject::DestroyImmediate(page->gameObject());
    }
}

// The first tap pays, 29 to 28. The other two fall before the scene has changed and are refused,
// so there is one request and two refusals.
TEST_F(PausePageTest, TapsOnRestartWhileItsSceneLoadsPayOnce) {
    SetEnergy(29);
    PausePage* page = Pause();
    ASSERT_NE(page, nullptr);
    ClearTrace();
    for (int tap = 0; tap < 3; ++tap) page->PauseBtn();  // one frame
    EXPECT_EQ(Energy(), 28);
    EXPECT_EQ(TracedTimes("PausePage restart refused"), 2);
    EXPECT_EQ(TracedTimes("StageStartService.stageStart"), 1);
    EXPECT_EQ(TakeScene(), "Level_1_1");
}

// At full energy there is nothing to refill and the clock stands. The one energy a restart takes
// brings the player below the maximum, and that has to start the clock.
TEST_F(PausePageTest, RestartAtFullEnergyStartsTheEnergyClock) {
    UserRoleManager& roles = UserRoleManager::Instance();
    roles.GetNetTime = true;
    // Cleared first, so that the flag found set afterwards comes from this press.
    roles.IsStartEpTime = false;
    // The server time is known, so the clock starts within the press.
    NetTimeService::Instance()._isGetting = true;
    NetTimeService::Instance()._isSuc = true;
    SetEnergy(UserRoleInfo::GetMaxEp());
    Pause()->PauseBtn();
    EXPECT_TRUE(roles.IsStartEpTime);
    EXPECT_EQ(Energy(), UserRoleInfo::GetMaxEp() - 1);
    // The role manager is shared, so the flag does not stay set for other tests.
    roles.GetNetTime = false;
}

// An abort ends the battle and leaves for the stage select. It sends no report and does not touch
// the energy, in a main stage and in the reward mode alike.
TEST_F(PausePageTest, AbortEndsTheObjectivesAndGoesToStageSelectWithoutAReport) {
    for (M_PausePage mode : {M_PausePage::SinglePVE, M_PausePage::RewardMode}) {
        Mode(mode);
        ClearTrace();
        const int energy = Energy();
        Pause()->OnClickAbort();
        EXPECT_TRUE(PVEGameEvents::Instance().IsGameEnd);
        EXPECT_EQ(TakeScene(), "UIScene on WeaponDisplayPage");
        EXPECT_FALSE(Traced("report sent"));
        EXPECT_EQ(Energy(), energy);  // nothing refunded
        // The first abort marked the game as ended. The mark is taken back so that the second mode
        // can pause and abort the same battle.
        PVEGameEvents::Instance().IsGameEnd = false;
    }
}

// The page has to hide restart each time it is shown, not just at its first opening.
TEST_F(PausePageTest, AHolidayStageHidesRestartEvenAfterTheBattle) {
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100197));
    PausePage* page = Pause();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->BtnRestart->activeSelf());
    // Switched on by hand, so that the last check passes only if the second Show() hides it again.
    page->BtnRestart->SetActive(true);
    PVELevelManager::Instance()->EndGame(false);
    page->Show();
    EXPECT_FALSE(page->BtnRestart->activeSelf());
}

TEST_F(PausePageTest, TheSensitivityPanelStepsByAHundredthWithinTheClamp) {
    // The panel starts hidden in the battle page, which an ordinary search for active objects
    // would pass over.
    engine::SceneObject* panel = engine::SceneObject::FindIncludingInactive("BattleUI/GVEPausePage");
    ASSERT_NE(panel, nullptr);
    auto* gve = panel->GetComponent<GVEPausePage>();
    ASSERT_NE(gve, nullptr);
    gve->Show();
    EXPECT_EQ(engine::Time::timeScale(), 1);  // it does not pause
    // One step down from 0.02 gives 0.01. The label shows hundredths in two digits, so it reads
    // 01.
    gve->slider->setValue(0.02f);
    gve->OnClickDec();
    EXPECT_EQ(TextOf(gve->sliderText), "01");
    EXPECT_FLOAT_EQ(GlobalMiscData::Instance().Sensitivity(), 0.01f);
    gve->OnClickDec();  // below the range: the slider and the setter hold it
    EXPECT_FLOAT_EQ(GlobalMiscData::Instance().Sensitivity(), 0.01f);
    // 0.1 is the upper end: a step up leaves both the label at 10 and the stored value at 0.1.
    gve->slider->setValue(0.1f);
    gve->OnClickAdd();
    EXPECT_EQ(TextOf(gve->sliderText), "10");
    EXPECT_FLOAT_EQ(GlobalMiscData::Instance().Sensitivity(), 0.1f);
    gve->OnContinueBtnClicked();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
