// The app-wide notices: the counted wait indicator and the generic alert's buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

using namespace navtest;

namespace {

class PopupServiceTest : public NavigationTest {
protected:
    static HudManager& Hud() { return HudManager::Instance(); }
    static bool WaitViewShown() { return Hud()._popSimp1 && Hud()._popSimp1->gameObject()->activeSelf(); }
    static SimplePopPage* TopAlert() { return dynamic_cast<SimplePopPage*>(Pages().GetTopStackPopPage()); }
};

TEST_F(PopupServiceTest, TheWaitViewCountsItsShowsAndNeverGoesBelowZero) {
    // Never made: a delayed hide does nothing, a hide only keeps the count at 0.
    Hud().HideWaitViewDelay(1);
    Hud().HideWaitView();
    EXPECT_FALSE(Hud()._popSimp1);
    EXPECT_EQ(Hud()._popSimp1Ref, 0);

    Hud().PopWaitView();
    Hud().PopWaitView();
    Hud().HideWaitView();
    EXPECT_TRUE(WaitViewShown());
    EXPECT_TRUE(Hud().WaitViewIsShow());
    Hud().HideWaitView();
    EXPECT_FALSE(WaitViewShown());
    Hud().HideWaitView();  // a scene change hides once whether or not a wait is shown
    EXPECT_EQ(Hud()._popSimp1Ref, 0);
    Hud().PopWaitView();
    EXPECT_TRUE(WaitViewShown());
    EXPECT_TRUE(Hud().WaitViewIsShow());

    // A title shows its background; none hides it.
    engine::SceneObject* titleBg = Hud()._popSimp1->_titleBg->gameObject();
    Hud().PopWaitView("loading");
    EXPECT_TRUE(titleBg->activeSelf());
    EXPECT_EQ(Hud()._popSimp1->_titleLb->Text(), "loading");
    Hud().PopWaitView();
    EXPECT_FALSE(titleBg->activeSelf());
}

TEST_F(PopupServiceTest, DelayedAndFullHidesForgetTheCount) {
    StartedRoot();
    Hud().PopWaitView();
    Hud().PopWaitView();
    Hud().HideWaitViewDelay(1);
    engine::Engine::RunSeconds(0.9);
    EXPECT_TRUE(WaitViewShown());
    engine::Engine::RunSeconds(0.2);
    EXPECT_FALSE(WaitViewShown());
    EXPECT_EQ(Hud()._popSimp1Ref, 0);

    // A full hide of a hidden indicator leaves the count alone.
    Hud()._popSimp1Ref = 3;
    Hud().HideWaitViewFull();
    EXPECT_EQ(Hud()._popSimp1Ref, 3);
}

TEST_F(PopupServiceTest, TheNetNoticeAnswersTheBackKeyWithItsLeftButtonOnce) {
    int left = 0, right = 0;
    auto open = [&] {
        Hud().PopTwoBtnNetCustom([&] { ++right; }, [&] { ++left; }, "warn001", "warn037", "button001",
                                 "button002");
    };
    open();
    SimplePopPage* alert = TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->options().title, Wexlo::Localization::GetText("warn001"));
    EXPECT_EQ(alert->btnLeftLabel->Text(), Wexlo::Localization::GetText("button001"));
    alert->Close();  // the back key's way
    alert->Close();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    engine::Engine::Frame();

    open();
    alert = TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->btnRight->Press());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    EXPECT_FALSE(Pages().HasPopPage());
}

TEST_F(PopupServiceTest, TheBackgroundClosesOnlyAfterASecondAndOnlyWhenAllowed) {
    Hud().PopTipPopView("tip");
    SimplePopPage* tip = TopAlert();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->Img_black->Press());  // a stray tap right after it opened
    engine::Engine::RunSeconds(1.05);
    EXPECT_TRUE(tip->Img_black->Press());
    EXPECT_FALSE(Pages().HasPopPage());

    Hud().PopOneBtnCuStom(nullptr, "warn001", "warn070", "button002", false);
    SimplePopPage* custom = TopAlert();
    engine::Engine::RunSeconds(2);
    EXPECT_FALSE(custom->Img_black->Press());
    EXPECT_EQ(TopAlert(), custom);
}

TEST_F(PopupServiceTest, TheErrorNoticeTitleCarriesTheCode) {
    int pressed = 0;
    Hud().PopErrPopView(1203, "failed", [&] { ++pressed; });
    SimplePopPage* alert = TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->titleLabel->Text(), Wexlo::Localization::GetText("warn001") + "(1203)");
    EXPECT_EQ(alert->btnMidLabel->Text(), Wexlo::Localization::GetText("button089"));
    EXPECT_FALSE(alert->btnLeft->gameObject()->activeSelf());
    EXPECT_TRUE(alert->btnMid->Press());
    EXPECT_EQ(pressed, 1);
}

// A one-button notice shows only its middle button, so it takes its one caption there; a one-button
// record handed to the generic call is refused before anything shows.
TEST_F(PopupServiceTest, AOneButtonNoticeTakesItsOneCaptionOnTheButtonShown) {
    int pressed = 0;
    Hud().PopOneBtnNotice({"content", "Go to the store", [&] { ++pressed; }});
    SimplePopPage* alert = TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->contentLabel->Text(), "content");
    EXPECT_EQ(alert->btnMidLabel->Text(), "Go to the store");
    EXPECT_FALSE(alert->btnLeft->gameObject()->activeSelf());
    EXPECT_TRUE(alert->btnMid->Press());
    EXPECT_EQ(pressed, 1);

    SimplePopPage::Options wrong;
    wrong.style = SimplePopPage::Style::OneBtn;
    wrong.tipLBtn = "hidden";
    const size_t shown = Hud().Shown().size();
    EXPECT_THROW(Hud().PopSimplePopView(wrong), AssertException);
    EXPECT_EQ(Hud().Shown().size(), shown);
    EXPECT_EQ(TopAlert(), nullptr);
}

}  // namespace
