// The simple result pages: the level-up panel's click by its `_next`, and the result page's way to
// the lobby's main page.
#include <gtest/gtest.h>

#include "battle/interface/BattlePagesFixture.h"
#include "battle/interface/LevelUpPage.h"
#include "battle/interface/TaskShowPage.h"
#include "battle/interface/WinResultPage.h"

namespace {

using ResultPagesTest = battlepagestest::BattlePageTest;

TEST_F(ResultPagesTest, TheLevelUpPanelRestartsOnTwoAndOtherwiseGoesToStageSelect) {
    Battle();
    LevelUpPage* panel = PVEUIManager::Instance()->levelUpPage.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());  // nothing opens it
    for (const auto& [next, scene] : {std::pair{0, "UIScene on WeaponDisplayPage"}, std::pair{1, "UIScene on WeaponDisplayPage"},
                                      std::pair{2, "UIScene on WeaponReplace"}}) {
        SCOPED_TRACE(next);
        panel->_next = next;
        panel->OnClick();
        EXPECT_EQ(TakeScene(), scene);
    }
    panel->gameObject()->SetActive(true);
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ResultPagesTest, TheResultPageReturnsToTheMainPage) {
    auto* page = engine::SceneObject::Create("WinResultPage")->AddComponent<WinResultPage>();
    page->OnReturnGame();
    EXPECT_EQ(TakeScene(), "UIScene on GameMainPage");
}

}  // namespace
