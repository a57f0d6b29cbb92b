// The banner carousel's swipe rule and its rotation.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "lobby/ScrBarCtrl.h"
#include "modes/MapFixture.h"
#include "modes/activity/ActivityManager.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

ScrBarCtrl* Carousel(int banners) {
    auto* c = engine::SceneObject::Create("Sbc")->AddComponent<ScrBarCtrl>();
    // Default entries count as in the rotation; a test takes a banner out by setting its state to
    // false.
    c->IconObj.assign(banners, ScrBarCtrl::CanvasGroupWithBool{});
    return c;
}

// Finger down at x 500, dragged to x 500 - d, lifted; the banner shown after.
int Swipe(ScrBarCtrl* c, float d) {
    engine::PointerEventData data;
    data.position = {500, 300};
    c->OnPointerDown(data);
    EXPECT_FALSE(c->IsCanUpdata);
    // A positive d moves the finger left, which steps forward; a negative d moves it right and
    // steps back.
    data.position = {500 - d, 300};
    c->OnDrag(data);
    c->OnPointerUp(data);
    EXPECT_TRUE(c->IsCanUpdata);
    return c->CurShow;
}

struct SwipeCase {
    float distance;
    int banners;
    int shown;
};

TEST(Carousel, ASwipeOfMoreThan30PixelsStepsOnceInItsDirection) {
    // The limit is exclusive: 31 steps and 30 does not. From banner 0 a step back wraps to 5, and
    // a lone banner stays however long the swipe.
    for (const SwipeCase& s : std::vector<SwipeCase>{{31, 6, 1}, {30, 6, 0}, {-31, 6, 5}, {-30, 6, 0}, {200, 1, 0}}) {
        auto* c = Carousel(s.banners);
        // Starts away from 10, so a restarted wait can be told from an untouched one.
        c->WaiteTime = 3;
        EXPECT_EQ(Swipe(c, s.distance), s.shown) << s.distance << " px over " << s.banners;
        EXPECT_EQ(c->cv, 0);
        // A step restarts the 10 s wait; a tap leaves it.
        EXPECT_FLOAT_EQ(c->WaiteTime, s.shown != 0 ? 10.0f : 3.0f) << s.distance;
    }
}

TEST(Carousel, SteppingSkipsTheBannersLeftOut) {
    // The two banners left out sit at 1 and 5. Forward from 0 the walk passes over 1 to 2, goes on
    // to 4, then passes over 5 and wraps to 0.
    auto* c = Carousel(6);
    c->IconObj[static_cast<int>(ScrBarCtrl::E_PageType::Fund)].state = false;
    c->IconObj[static_cast<int>(ScrBarCtrl::E_PageType::Activity)].state = false;
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i) {
        c->AddCurShow();
        visited.push_back(c->CurShow);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4, 0, 2}));
    // Back from 2 passes over 1 to 0; back from 0 wraps past 5 to 4.
    c->DesCurShow();
    EXPECT_EQ(c->CurShow, 0);
    c->DesCurShow();
    EXPECT_EQ(c->CurShow, 4);
}

TEST(Carousel, AloneInTheRotationABannerStays) {
    // With both others out, the search for a next banner has to end where it began, in either
    // direction.
    auto* c = Carousel(3);
    c->IconObj[1].state = false;
    c->IconObj[2].state = false;
    c->AddCurShow();
    c->DesCurShow();
    EXPECT_EQ(c->CurShow, 0);
}

// On the booted sample: the holiday banner leads to the holiday page while the holiday is on,
// and to the store otherwise.
class CarouselTapTest : public navtest::NavigationTest {};

TEST_F(CarouselTapTest, TheActivityBannerOpensTheHolidayPageWhileTheHolidayIsOn) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "no built sample";
    StartedRoot();
    BootToMainPage();
    // The round without the holiday comes first, because the stage win that turns it on is still
    // in force afterwards.
    for (bool holiday : {false, true}) {
        SCOPED_TRACE(holiday ? "holiday on" : "holiday off");
        if (holiday) maptest::WinStage(100103);
        ASSERT_EQ(Activity::ActivityManager::Instance().GetDefaultActivityGroupIsAcvive(), holiday);
        auto* c = Carousel(6);
        // The tap acts on the banner now shown, so setting the index replaces swiping to it.
        c->CurShow = static_cast<int>(ScrBarCtrl::E_PageType::Activity);
        c->OnClick();
        EXPECT_EQ(Pages().GetCurPageName(), holiday ? "NationalDayActivitiesPage" : "StorePageLS");
        Pages().Back();
    }
}

}  // namespace
