// Progress bars (fill directions, whole values, animated rises and falls) and countdown texts.
#include <gtest/gtest.h>

#include "data/Localization.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/TimeCountDown.h"
#include "ui/widgets/WidgetsFixture.h"

namespace {

using Wexlo::EFullType;
using Wexlo::EProgressType;
using Wexlo::ProgressBar;
using widgets::WidgetsTest;

// The bar consists of a mask and the fill inside it. Progress is shown by resizing the mask, so
// the tests measure the mask.
class ProgressBarTest : public WidgetsTest {
protected:
    // A 200 x 20 bar in the middle of the screen.
    ProgressBar* MakeBar(EProgressType type) {
        auto* obj = Ui("Bar", {200, 20});
        // The direction has to be set before the bar wakes, because the mask's anchors and pivot
        // are checked right after this with no further call.
        obj->SetActive(false);
        auto* bar = obj->AddComponent<ProgressBar>();
        bar->ProgressType = type;
        // The bar is given no pointers to its parts, so the two child names are what it finds them
        // by. The mask is kept for the test that built the bar.
        mask = engine::RectTransform::Ensure(Ui("progress_mask", {200, 20}, obj));
        Ui("progress", {200, 20}, mask->gameObject());
        obj->SetActive(true);
        return bar;
    }
    engine::Rect BarRect(ProgressBar* bar) const {
        return bar->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    engine::RectTransform* mask = nullptr;
};

TEST_F(ProgressBarTest, TheMaskShrinksTowardsTheStartOfEachDirection) {
    struct Case {
        EProgressType type;
        engine::Vector2 point;  // anchors and pivot of the mask
        engine::Vector2 size;   // at a quarter
    };
    // A quarter of the 200 width is 50 with the height kept, and a quarter of the 20 height is 5
    // with the width kept.
    const Case cases[] = {
        {EProgressType::LeftToRight, {0, 0.5f}, {50, 20}},
        {EProgressType::RightToLeft, {1, 0.5f}, {50, 20}},
        {EProgressType::DownToUp, {0, 0}, {200, 5}},
        {EProgressType::UpToDown, {0, 1}, {200, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ProgressBar* bar = MakeBar(c.type);
        EXPECT_EQ(mask->pivot(), c.point);
        EXPECT_EQ(mask->anchorMin(), c.point);
        EXPECT_EQ(mask->anchorMax(), c.point);
        // The width is 0 for the vertical directions too, although they later change only the
        // height.
        EXPECT_EQ(mask->sizeDelta(), engine::Vector2(0, 20));  // empty until the first value

        bar->SetProgress(0.25f);
        engine::Engine::Frame();
        EXPECT_EQ(mask->sizeDelta(), c.size);
        // The mask stays on the side the fill starts from.
        const engine::Rect whole = BarRect(bar), shown = mask->ScreenRect();
        switch (c.type) {
            case EProgressType::LeftToRight:
                EXPECT_FLOAT_EQ(shown.xMin(), whole.xMin());
                break;
            case EProgressType::RightToLeft:
                EXPECT_FLOAT_EQ(shown.xMax(), whole.xMax());
                break;
            case EProgressType::DownToUp:
                EXPECT_FLOAT_EQ(shown.yMin(), whole.yMin());
                break;
            case EProgressType::UpToDown:
                EXPECT_FLOAT_EQ(shown.yMax(), whole.yMax());
                break;
        }
        engine::SceneObject::Destroy(bar->gameObject());
        // Destruction takes effect during the frame, so the old bar is gone before the next one is
        // made.
        engine::Engine::Frame();
    }
}

// Only the fraction of a value is shown, so a whole value could mean full or empty, and the full
// type decides which.
TEST_F(ProgressBarTest, WholeValuesShowFullForNormalAndEmptyForSpecial) {
    ProgressBar* bar = MakeBar(EProgressType::LeftToRight);
    struct Case {
        EFullType type;
        float value, shown;
    };
    // 2 is full for Normal and 3 is empty for Special, while 1.25 and 2.25 both show 0.25, a mask
    // 50 wide. Zero is empty even for Normal, and negative values are held at 0.
    for (const Case& c : {Case{EFullType::Normal, 2.0f, 1}, Case{EFullType::Special, 3.0f, 0},
                          Case{EFullType::Normal, 1.25f, 0.25f}, Case{EFullType::Special, 2.25f, 0.25f},
                          Case{EFullType::Normal, 0, 0}, Case{EFullType::Normal, -0.5f, 0}}) {
        bar->SetFullType(c.type);
        bar->SetProgress(c.value);
        engine::Engine::Frame();
        EXPECT_FLOAT_EQ(bar->Progress(), c.shown) << c.value;
        EXPECT_FLOAT_EQ(mask->sizeDelta().x, 200 * c.shown) << c.value;
    }
}

TEST_F(ProgressBarTest, AnAnimatedRiseAnnouncesEveryWholeFillAndEndsOnTime) {
    ProgressBar* bar = MakeBar(EProgressType::LeftToRight);
    bar->IsNeedAnimation = true;
    int fills = 0, completions = 0;
    float completedAt = -1;
    bar->Full = [&] { ++fills; };
    bar->Completed = [&](float shown) {
        ++completions;
        completedAt = shown;
    };
    // Sets the start without animation or callbacks. From 0.5 the bar needs 0.5 * 3 = 1.5 s to
    // reach 1, 4.5 s to reach 2 and 6 s to reach 2.5.
    bar->SetInitProgress(0.5f);
    bar->SetProgress(2.5f);  // two whole units at 3 s each
    Run(1.4);
    EXPECT_EQ(fills, 0);
    Run(0.2);
    EXPECT_EQ(fills, 1);  // passed 1 after 1.5 s
    // The clock is now at 5.9 s, just short of the end. The next 0.2 s carries it past 6 s.
    Run(4.3);
    EXPECT_EQ(fills, 2);  // passed 2 after 4.5 s
    EXPECT_FALSE(bar->IsCompleted());
    Run(0.2);
    EXPECT_TRUE(bar->IsCompleted());
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(completions, 1);
    // The callback receives the part of the bar that is shown, 0.5, not the full value 2.5.
    EXPECT_FLOAT_EQ(completedAt, 0.5f);

    // A fall never announces fills; a paused game holds the bar.
    bar->SetProgress(0.5f);
    engine::Time::setTimeScale(0);
    Run(2);
    // One step of 1/60 s at a third of a unit per second, about 0.0056, is taken before the bar
    // holds.
    EXPECT_FLOAT_EQ(bar->CurProgress(), 2.5f - 1.0f / 60 / 3);
    engine::Time::setTimeScale(1);
    // Falling two units takes 6 s, the same speed as rising. It passes 2 and 1 on the way and
    // still adds no fills, but it does report completion.
    Run(6.1);
    EXPECT_FLOAT_EQ(bar->CurProgress(), 0.5f);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(completions, 2);

    // The value already shown starts nothing.
    bar->SetProgress(0.5f);
    EXPECT_TRUE(bar->IsCompleted());
    EXPECT_EQ(completions, 2);
}

class CountDownTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The three entries are the day, hour and minute parts of one display type, and {0} is
        // where the number goes.
        auto texts =
            std::make_shared<engine::TextAsset>("content_en", "shop031={0}d,\nshop032={0}h,\nshop033={0}m");
        engine::Resources::Register("Localization/content_en", texts);
        Wexlo::Localization::Instance().ParseLanguageFileTemp("content_en");
        auto* obj = Ui("Time", {200, 40});
        countdown = obj->AddComponent<TimeCountDown>();
        countdown->_txt = obj->AddComponent<engine::Text>();
    }
    void TearDown() override {
        engine::Resources::Unregister("Localization/content_en");
        WidgetsTest::TearDown();
    }
    std::string Shown() const { return countdown->_txt->text(); }

    TimeCountDown* countdown = nullptr;
};

// 90061 s is one day, one hour, one minute and one second, so each unit shows up as a 1 and a
// wrong carry is easy to see.
TEST_F(CountDownTest, FormatsOfTheFourDisplayTypes) {
    struct Case {
        double seconds;
        TimeDisplayType type;
        std::string text;
    };
    // Without a day part the hours run on past 24, to 25. Days alone are rounded up: 3600 s is 1
    // and 90061 s is 2. With minutes as the last unit, spare seconds are dropped, but 30 s shows
    // 1m rather than nothing left. An unknown type gives an empty text, without even the words
    // around it.
    const Case cases[] = {
        {90061, TimeDisplayType::h_m_s, "<25:01:01>"},
        {59, TimeDisplayType::h_m_s, "<00:00:59>"},
        {3600, TimeDisplayType::d, "<1>"},
        {90061, TimeDisplayType::d, "<2>"},
        {90061, TimeDisplayType::d_h_m_s, "<1day 01:01:01>"},
        {90061, TimeDisplayType::d_h_m, "<1d,1h,1m>"},
        {30, TimeDisplayType::d_h_m, "<0d,0h,1m>"},
        {7200, TimeDisplayType::d_h_m, "<0d,2h,0m>"},
        {50, static_cast<TimeDisplayType>(9), ""},
    };
    countdown->SetPreWord("<");
    countdown->SetSufWord(">");
    for (const Case& c : cases) {
        // The text is drawn within the call, so no frame is needed, and each call replaces the
        // countdown started by the one before.
        countdown->InitWithRemainSec(c.seconds, c.type, nullptr);
        EXPECT_EQ(Shown(), c.text) << c.seconds << " as " << static_cast<int>(c.type);
    }
}

TEST_F(CountDownTest, CountsWholeSecondsOnGameTimeAndCallsBackOnce) {
    int done = 0;
    countdown->InitWithRemainSec(2, TimeDisplayType::h_m_s, [&] { ++done; });
    EXPECT_EQ(Shown(), "00:00:02");
    // With the time scale at 0 three seconds of frames pass and the countdown must not move.
    engine::Time::setTimeScale(0);
    Run(3);
    EXPECT_EQ(Shown(), "00:00:02");
    engine::Time::setTimeScale(1);
    // Slightly more than a second, so that the frame which completes the second is certainly
    // included.
    Run(1.05);
    EXPECT_EQ(Shown(), "00:00:01");
    Run(1.05);
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(countdown->IsCountdown());
    // Runs on after the end to show that the finished countdown neither starts again nor repeats
    // its callback.
    Run(2);
    EXPECT_EQ(done, 1);

    // Under a second left with a callback: called at once, nothing drawn.
    countdown->_txt->setText("kept");
    countdown->InitWithRemainSec(0.5, TimeDisplayType::h_m_s, [&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Shown(), "kept");

    // The same over a running countdown: the old one stops too, and draws no more.
    countdown->InitWithRemainSec(100, TimeDisplayType::h_m_s, nullptr);
    // The marker overwrites what the running countdown drew, so one more tick from it would be
    // visible.
    countdown->_txt->setText("kept");
    countdown->ResetWithRemainSec(0.5, TimeDisplayType::h_m_s, [&] { ++done; });
    EXPECT_EQ(done, 3);
    // Two more seconds would be enough for the old countdown to draw twice if it were still
    // running.
    Run(2.1);
    EXPECT_EQ(Shown(), "kept");
    EXPECT_EQ(done, 3);
}

}  // namespace
