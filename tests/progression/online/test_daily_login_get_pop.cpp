// The gift-doubling pop-up in the booted sample game: the lines it shows, a doubling paid through a
// video of the received placement, the allowance taken from the main page's placement, the notice
// when it is spent, the double button switched off when the host has nothing to play, and no second
// video while the first one's reward is being paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "platform/AdvertisingManager.h"
#include "progression/UserRoleManager.h"
#include "progression/online/DailyLoginGetPop.h"
#include "services/module_state.h"
#include "store/Currency.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

class DailyLoginGetPopTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        SetViews(0);
    }
    void TearDown() override {
        engine::ProgramSettings::Set("ad_video_ready", nullptr);
        NavigationTest::TearDown();
    }
    static DailyLoginGetPop* Open(int placement, int gold, int gems) {
        return dynamic_cast<DailyLoginGetPop*>(Pages().PopPage(
            "DailyLoginGetPop", Options{std::any(placement), std::any(gold), std::any(gems)}));
    }
    static void SetViews(int count) {
        module_state::UpdateModule_State({{"pid", "39"}, {"type", "310"}, {"Int_1", std::to_string(count)}},
                                         [](const nlohmann::json&) {});
    }
    static int64_t Money(PriceType type) { return UserRoleManager::Instance().GetMoneyWithType(type); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    // An "Advertising" row of the sample with another daily limit, for the rest of the test.
    void Limit(int placement, int viewnum) {
        auto& rows = AdvertisingManager::Instance().adDict;
        ASSERT_TRUE(rows.count(placement) && rows[placement]);
        changed_ = *rows[placement];
        changed_.viewnum = viewnum;
        rows[placement] = &changed_;
    }

    Wexlo::Advertising changed_;
};

TEST_F(DailyLoginGetPopTest, ZeroGoldAndFiftyGemsHideTheGoldLineAndTheVideoPaysTheGemsAgainUnder18) {
    DailyLoginGetPop* page = Open(18, 0, 50);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->GlodPoint));
    ASSERT_TRUE(Shown(page->GemPoint));
    EXPECT_EQ(page->GemNum->text(), "50");
    ASSERT_TRUE(page->Gem->sprite());
    EXPECT_EQ(page->Gem->sprite()->path(), "Textures/Item/icon_diamond");

    // The main page's allowance is what counts; the view goes down under the online gift's placement.
    Limit(18, 0);
    engine::Ref<DailyLoginGetPop> ref(page);
    const int64_t gold = Money(PriceType::Gold), gems = Money(PriceType::Diamond);
    const int shows = engine::Host::CallCount("showADRewardVideo");
    ASSERT_TRUE(page->doubleGift->Press());
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);
    EXPECT_TRUE(WasTraced("video 18 requested"));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("NewAchievementsPopPage award 0 50"); }, 60));
    EXPECT_EQ(Money(PriceType::Diamond), gems + 50);
    EXPECT_EQ(Money(PriceType::Gold), gold);
    engine::Engine::Frame();
    EXPECT_FALSE(ref);
}

TEST_F(DailyLoginGetPopTest, ATapBetweenTheVideosRewardAndItsPaymentPlaysNoSecondVideo) {
    engine::Ref<DailyLoginGetPop> page(Open(18, 200, 5));
    ASSERT_TRUE(page);
    const int64_t gold = Money(PriceType::Gold);
    const int shows = engine::Host::CallCount("showADRewardVideo");
    ASSERT_TRUE(page->doubleGift->Press());
    ASSERT_TRUE(engine::Engine::RunUntil([] { return static_cast<bool>(AdvertisingManager::Instance().AdThreat); }, 60));
    ASSERT_TRUE(page);
    page->doubleGift->Press();  // the reward is reported, its payment comes next frame
    for (int i = 0; i < 60; ++i) engine::Engine::Frame();
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);
    EXPECT_EQ(Money(PriceType::Gold), gold + 200);
    EXPECT_FALSE(page);
}

TEST_F(DailyLoginGetPopTest, WithoutTheMainPagesAllowanceItShowsTheNoticeAndStays) {
    struct Case {
        const char* what;
        int views;
        const char* notice;
    } cases[] = {
        {"under the map's limit", 0, "download009"},
        {"the map's limit reached", 3, "download011"},  // row 7 allows three a day
    };
    Limit(6, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetViews(c.views);
        engine::Ref<DailyLoginGetPop> page(Open(18, 200, 5));
        ASSERT_TRUE(page);
        EXPECT_TRUE(Shown(page->GlodPoint) && Shown(page->GemPoint));
        const int shows = engine::Host::CallCount("showADRewardVideo");
        page->doubleGiftClickTime();
        EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows);
        EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText(c.notice));
        EXPECT_EQ(HudManager::Instance().lastSimplePop.tipMBtn, Wexlo::Localization::GetText("Equip014"));
        engine::Engine::Frame();
        ASSERT_TRUE(page);
        page->sigleGiftClickTime();
        engine::Engine::Frame();
        EXPECT_FALSE(page);
    }
}

TEST_F(DailyLoginGetPopTest, NothingToPlayTurnsTheDoubleButtonOff) {
    DailyLoginGetPop* page = Open(18, 200, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->GemPoint));
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(3)});
    EXPECT_TRUE(page->doubleGift->IsInteractable());
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(8)});
    EXPECT_FALSE(page->doubleGift->IsInteractable());
}

}  // namespace
