// The side guides: when one counts as done, its overlay under the right root, the button that
// stores the done mark once, and a guide that has nowhere to go or is already on screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "progression/SubTutorialManager.h"
#include "progression/tutorial/SubTutorialGuide.h"
#include "progression/tutorial/TutorialFixture.h"

namespace {

using tutorialtest::TutorialTest;

class SideGuideTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Open("DELETE FROM player_module_status WHERE type >= 500 AND type <= 503;");
        armorytest::RegisterContent({"Prefabs/Tutorial/TutorialEp", "Prefabs/Tutorial/SubTutorialReward",
                                     "Prefabs/Tutorial/SubTutorialBlackListMode",
                                     "Prefabs/Tutorial/SubTutorialDelayUpgrade"});
        PageManager::Instance()._TuorialUIRoot = tutorialRoot;  // not an earlier test's lobby
        GlobalMiscData::TutorialPhase(11);
    }
    void TearDown() override {
        Guides().Reset();
        TutorialTest::TearDown();
    }
    static SubTutorialManager& Guides() { return SubTutorialManager::Instance(); }
    static bool Done(int phase) { return UserRoleManager::Instance().GetPlayerModuleStatus(500 + phase) != nullptr; }
    static int Overlays(engine::SceneObject* root) {
        return root ? static_cast<int>(root->GetComponentsInChildren<TutorialExcute>(true).size()) : 0;
    }
    // A frame for the button's trigger to hook itself, then the click.
    static void Press(TutorialExcute* overlay) {
        engine::Engine::RunFrames(1);
        overlay->gameObject()->GetComponentInChildren<engine::Button>(true)->onClick().Invoke();
    }
};

TEST_F(SideGuideTest, AGuideCountsAsDoneWithItsRecordOrBeforeTheNewcomerPhaseEight) {
    for (const auto& [tutorialPhase, done] : {std::pair{7, true}, {8, false}, {11, false}}) {
        GlobalMiscData::TutorialPhase(tutorialPhase);
        EXPECT_EQ(Guides().IsEndSubTutorial(2), done) << tutorialPhase;
    }
    Guides().SaveSubTutorial(2);
    EXPECT_TRUE(Done(2));
    EXPECT_TRUE(Guides().IsEndSubTutorial(2));
    EXPECT_FALSE(Guides().IsEndSubTutorial(1));
}

TEST_F(SideGuideTest, TheBlacklistGuideShowsItsFirstStepAndItsButtonEndsItOnce) {
    int called = 0;
    Guides().InitSubTutorial(2, [&] { ++called; });
    ASSERT_EQ(Overlays(tutorialRoot.get()), 1);
    EXPECT_EQ(Shown(), 0);  // the template keeps the step hidden; the guide shows it
    Guides().InitSubTutorial(2, [&] { called += 10; });  // on screen already: not started again
    EXPECT_EQ(Overlays(tutorialRoot.get()), 1);

    events_.clear();
    Press(Overlay());
    EXPECT_TRUE(Done(2));
    EXPECT_TRUE(Guides().IsEndSubTutorial(2));
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_[0].table, "player_module_status");
    EXPECT_EQ(Wexlo::Cell::ToText(events_[0].row.at("type")), "502");
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Guides().Running(2), nullptr);

    EventDispatcher::SendEvent("SubTutorialButtonEvent");  // nothing listens any more
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Done(1));
}

TEST_F(SideGuideTest, EachGuideGoesUnderItsOwnRoot) {
    Guides().InitSubTutorial(0, nullptr);
    Guides().InitSubTutorial(3, nullptr);
    Guides().InitSubTutorial(4, nullptr);  // no such guide
    Guides().InitSubTutorial(-1, nullptr);
    EXPECT_EQ(Overlays(tutorialRoot.get()), 1);
    EXPECT_NE(Guides().Running(3), nullptr);
    // The energy guide lies over the whole interface, beside the tutorial root.
    EXPECT_EQ(Overlays(PageManager::Instance().mainUIRoot()), 2);
    ASSERT_NE(Guides().Running(0), nullptr);
    EXPECT_EQ(Guides().Running(0)->tutorialExcute->gameObject()->transform().parent()->gameObject(),
              PageManager::Instance().mainUIRoot());

    // One button event ends every guide on screen.
    EventDispatcher::SendEvent("SubTutorialButtonEvent");
    EXPECT_TRUE(Done(0));
    EXPECT_TRUE(Done(3));
    EXPECT_FALSE(Done(1));
}

TEST_F(SideGuideTest, WithoutItsRootAGuideLeavesNoOverlayAndStaysNotDone) {
    while (engine::SceneObject* root = engine::SceneObject::Find("MainUIRoot/TutorialUI"))
        engine::SceneObject::DestroyImmediate(root);
    PageManager::Instance()._TuorialUIRoot = nullptr;
    Guides().InitSubTutorial(1, nullptr);
    EXPECT_EQ(Guides().Running(1), nullptr);
    EXPECT_EQ(Overlays(PageManager::Instance().mainUIRoot()), 0);
    EventDispatcher::SendEvent("SubTutorialButtonEvent");
    EXPECT_FALSE(Done(1));
    EXPECT_FALSE(Guides().IsEndSubTutorial(1));
}

}  // namespace
