// The objectives page: its opening at the first wave and the stages that never show it, its texts
// (contract ones from the saved contract), the freeze and its end on closing, the gas-mask stage and
// the holiday stage's weapon recommendation.
#include <gtest/gtest.h>

#include "armory/WeaponData.h"
#include "armory/WeaponRecommendPage.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BattlePagesFixture.h"
#include "battle/interface/TaskShowPage.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/SpawnWaveConfig.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "progression/UserRoleManager.h"

namespace {

using battlepagestest::BattlePageTest;
using Wexlo::Localization;

// Runs whole battles up to the objectives page and checks how it takes the screen over and gives
// it back. Opening the page hides the controls and the crosshair, marks the objectives as shown
// and, once the entry mask has played, stops time; CloseTaskShow puts the controls, the page name
// and, except on a gas-mask stage, time back. Since Battle() already leaves the page open, tests
// that need a fresh opening close it first. Game mode, sub-level and time scale are shared state,
// set directly to steer the page.
class TaskShowPageTest : public BattlePageTest {
protected:
    // 100198: a gas-mask stage without objective rows; 100197: a holiday stage.
    std::string extraConfig() const override {
        // The rows differ in two columns: Animation 1 makes 100198 the gas-mask stage, and
        // cre_bace 2 makes 100197 the holiday one.
        return "INSERT INTO StageLevel (id, scene_name, delay, music, Animation, cre_bace) VALUES "
               "(100198, 'Level_1_1', 0, 0, 1, 0), (100197, 'Level_1_1', 0, 0, 0, 2);";
    }
    TaskShowPage* Page() { return InGamePage<TaskShowPage>("TaskShowPage"); }
    static PVEUIManager* Ui() { return PVEUIManager::Instance(); }
};

TEST_F(TaskShowPageTest, OpensAtTheFirstWaveOverHiddenControlsAndFreezesUntilClosed) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Ui()->CurrentPage, "TaskShowPage");
    EXPECT_TRUE(Ui()->indicator->isShowedTargetTask);
    EXPECT_FALSE(Ui()->ControlObject()->activeSelf());
    EXPECT_FALSE(Ui()->crosshairMng->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(page->TaskStageName), "Harbour Watch");
    EXPECT_EQ(TextOf(page->TaskShowText), "Take out the lookouts on the pier.");
    EXPECT_EQ(TextOf(page->TaskTargetText), Localization::GetText("task_kill_target"));
    // The entry mask plays its second on real time and lets touches through; then time stands.
    auto* mask = Ui()->entermask->GetComponent<engine::Image>();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->raycastTarget());
    // The freeze must wait for the mask: time still runs while the mask takes touches. The 1.25
    // seconds below cover its one second with a quarter to spare.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Frames(1.25f);
    EXPECT_FALSE(mask->raycastTarget());
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // Closing has to undo all that opening did: time, page name, controls and crosshair.
    page->CloseTaskShow();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Ui()->CurrentPage, "BattleUI");
    EXPECT_TRUE(Ui()->ControlObject()->activeSelf());
    EXPECT_TRUE(Ui()->crosshairMng->gameObject()->activeSelf());
    EXPECT_FALSE(page->TaskShowUIObj->activeSelf());
}

TEST_F(TaskShowPageTest, OpensOnceAndNeverOnAStageWithoutWavesACutSceneStage100103OrInTargetRange) {
    Battle();
    // Battle() has opened the page by itself; it is closed so that the cases start from the plain
    // battle screen.
    Page()->CloseTaskShow();
    struct Case {
        const char* what;
        bool waves;
        int cutScene, stage;
        GlobalMiscData::GameMode mode;
        // `opens` says whether stage, wave and mode allow the page, `shownBefore` whether the flag
        // is already up. The page is expected when the first holds and the second does not.
        bool shownBefore, opens;
    };
    using M = GlobalMiscData::GameMode;
    // The second row is the first with the flag already up, so the page stays away though
    // everything else allows it. Each later row changes one condition of the first, so a failure
    // points at that condition.
    for (const Case& c : {Case{"plain", true, 0, 100101, M::SinglePVE, false, true},
                          Case{"shown already", true, 0, 100101, M::SinglePVE, true, true},
                          Case{"no waves", false, 0, 100101, M::SinglePVE, false, false},
                          Case{"cut-scene", true, 7, 100101, M::SinglePVE, false, false},
                          Case{"stage 100103", true, 0, 100103, M::SinglePVE, false, false},
                          Case{"target range", true, 0, 100101, M::TargetRange, false, false}}) {
        SCOPED_TRACE(c.what);
        SpawnWaveConfig wave;
        wave.BeAnimatorID = c.cutScene;
        ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(c.stage));
        GlobalMiscData::Instance()._gameMode = c.mode;
        Ui()->indicator->isShowedTargetTask = c.shownBefore;
        Ui()->CurrentPage = "BattleUI";
        // A null wave stands for a stage without waves. A non-zero BeAnimatorID marks the wave as
        // a cut-scene one.
        TaskShowPage::OpenAtWaveStart(c.waves ? &wave : nullptr);
        EXPECT_EQ(Ui()->CurrentPage == "TaskShowPage", c.opens && !c.shownBefore);
        // A refused opening must leave the flag down, or the objectives would count as shown
        // without having been seen.
        EXPECT_EQ(Ui()->indicator->isShowedTargetTask, c.opens || c.shownBefore);
        // Closing brings back the controls and running time for the next case.
        if (Ui()->CurrentPage == "TaskShowPage") Page()->CloseTaskShow();
    }
}

TEST_F(TaskShowPageTest, AContractShowsItsSavedObjectiveAndWithoutOneTheStagesTexts) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    // The contract texts need the contract mode, the entrance name and the saved numbers together,
    // so all three are set before the page is redrawn.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::GVE;
    StageManager::Instance().GVEEntranceName = "ContractLobbyPage";
    engine::Settings::SetString("CurGVELevelData", "1,50,2,5,3,15");
    page->TaskShow();
    EXPECT_EQ(TextOf(page->TaskStageName), Localization::GetText("contract1"));
    EXPECT_EQ(TextOf(page->TaskTargetText), Localization::GetText("mp26"));
    EXPECT_EQ(TextOf(page->TaskShowText), "Eliminate " + Localization::GetText("aims3"));

    // Two numbers are too few for an objective. Mode and entrance are unchanged, so the short
    // setting alone sends the page back to the stage's own texts.
    engine::Settings::SetString("CurGVELevelData", "1,50");
    page->TaskShow();
    EXPECT_EQ(TextOf(page->TaskStageName), "Harbour Watch");
    EXPECT_EQ(TextOf(page->TaskShowText), "Take out the lookouts on the pier.");
}

TEST_F(TaskShowPageTest, ClosingBeforeTheEntryMaskHasPlayedLeavesTheBattleRunning) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    // Ends the opening made by Battle(), so that the one below is the only one under test.
    page->CloseTaskShow();
    auto* mask = Ui()->entermask->GetComponent<engine::Image>();
    ASSERT_NE(mask, nullptr);
    // The page takes the mask's raycast target as the sign that it is still playing; setting it by
    // hand holds the freeze off for as long as the test wants.
    mask->setRaycastTarget(true);  // the mask still playing
    page->TaskShow();
    Frames(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Closed while the freeze is still waiting for the mask. When the mask then ends, the wait
    // must not go on to stop time, as no page would be left to start it again.
    page->CloseTaskShow();
    mask->setRaycastTarget(false);
    Frames(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TaskShowPageTest, AGasMaskStageWithoutRowsPlaysTheMaskAndGivesTheWeaponBackASecondLater) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100198));
    Frames(1.25f);  // the entry mask has played: time stands
    // Redraws the page for the new stage. With no objective rows the result list and the target
    // text must come out empty, not keep those of the stage before.
    page->TaskShow();
    EXPECT_TRUE(page->_levelResult.empty());
    EXPECT_EQ(TextOf(page->TaskTargetText), "");
    // Objects the battle already has are reused and just the lacking ones are made, so that no
    // second object bears the same name.
    engine::SceneObject* weapon = engine::SceneObject::Find("Weapon_node");
    if (!weapon) weapon = engine::SceneObject::Create("Weapon_node");
    engine::SceneObject* soldier = engine::SceneObject::Find("Soldier");
    if (!soldier) soldier = engine::SceneObject::Create("Soldier");
    AIPlayer* player = soldier->GetComponentInChildren<AIPlayer>(true);
    if (!player) player = soldier->AddComponent<AIPlayer>();
    if (!player->GasMask) player->GasMask = engine::SceneObject::Create("GasMask");
    // Both start hidden, so that finding them shown later is the page's doing.
    player->GasMask->SetActive(false);
    Ui()->GasMaskImage->SetActive(false);

    page->CloseTaskShow();
    EXPECT_TRUE(Ui()->IsPutMaskLevel);
    EXPECT_FALSE(weapon->activeSelf());
    EXPECT_TRUE(player->GasMask->activeSelf());
    EXPECT_TRUE(Ui()->GasMaskImageBlack->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);  // until the mask state's exit
    // Stands in for the mask state's exit, which would start time again. From here the wait of one
    // second can pass: the weapon comes back, the mask on the player goes and the screen's mask
    // image shows.
    engine::Time::setTimeScale(1);
    Frames(1.25f);
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_TRUE(Ui()->GasMaskImage->activeSelf());
    EXPECT_FALSE(player->GasMask->activeSelf());
}

TEST_F(TaskShowPageTest, AHolidayStageAddsTheWeaponRecommendation) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(engine::SceneObject::Find("WeaponRecommend(Clone)"), nullptr);
    // The stage is switched after the battle has opened its page, so the panel can come from the
    // direct call below alone.
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100197));
    page->CheckNeedWeaponRecommend();
    // Searched among inactive objects too, since the check is that the panel was made under the
    // page, not that it shows.
    engine::SceneObject* recommend = engine::SceneObject::FindIncludingInactive("WeaponRecommend(Clone)");
    ASSERT_NE(recommend, nullptr);
    EXPECT_EQ(recommend->transform().parent(), &page->gameObject()->transform());
}

// The trial-weapon panel over the objectives: its own close leaves the battle frozen while the
// objectives show, and the objectives' close takes the panel along, so that nothing of either
// covers the battle controls once time runs.
TEST_F(TaskShowPageTest, TheTrialWeaponPanelLeavesWithTheObjectivesWhichHoldTheTime) {
    Battle();
    TaskShowPage* page = Page();
    ASSERT_NE(page, nullptr);
    Frames(1.25f);
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // A weapon lent to the role, as the holiday battle lends its own.
    auto& role = *UserRoleManager::Instance().userRoleInfo;
    role.DailyMissionRecomandWeapon = std::make_shared<WeaponData>();
    const auto mode = GlobalMiscData::Instance()._gameMode;
    // GetPrimaryWeapon takes up the lent weapon as the temporary one in target-range mode alone,
    // so the mode is switched for that call and then put back.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
    role.GetPrimaryWeapon();
    GlobalMiscData::Instance()._gameMode = mode;
    ASSERT_TRUE(role.TargetRangeTempWapon());
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100197));
    auto place = [&] {
        page->CheckNeedWeaponRecommend();
        engine::Engine::Frame();  // the panel starts
        // A new panel is appended as the page's last child, so back() is the one just made, even
        // while a closed one is still among the children.
        return page->gameObject()->transform().children().back()->GetComponent<WeaponRecommendPage>();
    };

    WeaponRecommendPage* first = place();
    ASSERT_NE(first, nullptr);
    first->Close();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The panel's own close must not start time, because the objectives underneath still hold it.
    EXPECT_EQ(engine::Time::timeScale(), 0);

    WeaponRecommendPage* second = place();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ASSERT_TRUE(second->gameObject()->activeInHierarchy());
    // The second panel is left open on purpose: closing the objectives has to hide it as well
    // before time runs.
    page->CloseTaskShow();
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The role belongs to a singleton, so the lent weapon is handed back before the test ends.
    role.ClearTempWeapon();
}

}  // namespace
