// Page navigation faults found in review.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "ui/navigation/NavigationFixture.h"

using namespace navtest;

namespace {

// Going to a page whose template is missing is skipped as a whole: the page on screen stays there
// and can still be left and returned to.
TEST_F(NavigationTest, AMissingPageLeavesTheCurrentPageShown) {
    RegisterPage("A");
    RegisterPage("B");
    InLobby();
    Pages().GoPage("A", Options{1});
    Page("A")->saved = Options{9};
    engine::Engine::RunFrames(40);

    Pages().GoPage("NoSuchPage", Options{});
    engine::Engine::RunFrames(40);
    EXPECT_TRUE(engine::Log::Contains("no page template ABPath/Prefabs/UI/Pages/NoSuchPage"));
    TestPage* a = Page("A");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->exits, 0);
    EXPECT_EQ(First(Pages()._pageStack.back()->options), 1);  // nothing saved for a move that did not happen
    EXPECT_EQ(Pages().GetCurPageName(), "A");

    Pages().GoPage("B", Options{});
    Pages().Back();
    EXPECT_EQ(Pages().GetCurPageName(), "A");
    EXPECT_EQ(First(a->inits.back()), 9);
}

}  // namespace
