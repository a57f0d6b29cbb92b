// The random video offer's pop-up in the booted sample game: it shows the one amount offered, turns
// its button off when the host has no video, and plays the video or shows the no-video notice,
// closing either way.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventDispatcher.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "platform/AdvertisingManager.h"
#include "platform/VideoRandomPopPage.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

class VideoRandomPopPageTest : public navtest::NavigationTest {
protected:
    void TearDown() override {
        engine::ProgramSettings::Set("ad_video_ready", nullptr);
        NavigationTest::TearDown();
    }
    static VideoRandomPopPage* Open(int gold, int gems) {
        return dynamic_cast<VideoRandomPopPage*>(
            Pages().PopPage("VideoRandomPopPage", Options{std::any(gold), std::any(gems)}));
    }
    static bool Shown(const engine::Behaviour* b) { return b && b->gameObject()->activeSelf(); }
};

TEST_F(VideoRandomPopPageTest, ItShowsTheOfferAndPlaysItOrSaysNoVideoThenCloses) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    BootToMainPage();
    VideoRandomPopPage* page = Open(0, 20);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->CoinNum.get()));
    EXPECT_FALSE(Shown(page->Coin.get()));
    ASSERT_TRUE(Shown(page->DimNum.get()));
    EXPECT_EQ(page->DimNum->text(), "20");
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(3)});
    EXPECT_TRUE(page->VideoBtn->IsInteractable());
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(8)});
    EXPECT_FALSE(page->VideoBtn->IsInteractable());

    // A video ready: the view is counted and played; the pop-up goes.
    engine::Ref<VideoRandomPopPage> first(page);
    const int shows = engine::Host::CallCount("showADRewardVideo");
    page->VideoBtnClick();
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);

    // None ready: the notice, and the pop-up goes all the same.
    engine::ProgramSettings::Set("ad_video_ready", 0);
    page = Open(800, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->CoinNum.get()));
    EXPECT_FALSE(Shown(page->DimNum.get()));
    engine::Ref<VideoRandomPopPage> second(page);
    const size_t traced = engine::Trace::Captured().size();
    page->VideoBtnClick();
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);
    const auto& lines = engine::Trace::Captured();
    EXPECT_TRUE(std::any_of(lines.begin() + traced, lines.end(),
                            [](const std::string& l) { return l.find("SimplePopView") != std::string::npos; }));
}

}  // namespace
