// The stand-ins of screens not built yet: they open under their own names from the built content,
// say so, and their close button leaves them as the real screens' would.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PendingPage.h"
#include "ui/navigation/PendingPopPage.h"

namespace {

using namespace navtest;

// Finds "_close" under the screen and presses its Button. A missing child, a missing Button and a
// refused press all give false, so an ASSERT_TRUE on the result covers the three cases at once.
bool PressClose(engine::SceneObject* screen) {
    engine::Transform* close = screen->transform().Find("_close");
    if (!close) return false;
    auto* button = close->gameObject()->GetComponent<engine::Button>();
    return button && button->Press();
}

TEST_F(NavigationTest, AStandInPageOpensOnTheStackAndItsCloseButtonGoesBack) {
    RegisterPage("A");
    InLobby();
    Pages().GoPage("A", Options{});
    Pages().GoPage("FriendPage", Options{1});

    EXPECT_EQ(Stack(), (Names{"A", "FriendPage"}));
    EXPECT_EQ(Pages().GetCurPageName(), "FriendPage");
    ASSERT_NE(dynamic_cast<PendingPage*>(Pages().CurActivePage()), nullptr);
    EXPECT_TRUE(WasTraced("page FriendPage is not built yet"));

    ASSERT_TRUE(PressClose(Pages().CurActivePage()->gameObject()));
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_EQ(Pages().GetCurPageName(), "A");
}

TEST_F(NavigationTest, AStandInPopUpRegistersAndItsCloseButtonClosesIt) {
    InLobby();
    PopPageBase* pop = Pages().PopPage("SellPropPopPage", Options{});
    ASSERT_NE(dynamic_cast<PendingPopPage*>(pop), nullptr);
    EXPECT_TRUE(Pages().HasPopPage());
    EXPECT_TRUE(WasTraced("page SellPropPopPage is not built yet"));

    // Held as a Ref because it turns false once the object is destroyed, which the raw pop pointer
    // could not show. The pop-up leaves the manager's list at once, but its object is checked only
    // after a frame.
    engine::Ref<engine::SceneObject> obj = pop->gameObject();
    ASSERT_TRUE(PressClose(obj.get()));
    EXPECT_FALSE(Pages().HasPopPage());
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(obj);
}

}  // namespace
