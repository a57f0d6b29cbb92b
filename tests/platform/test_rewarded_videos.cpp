// Rewarded videos through the advert bridge and the host stand-in: paid in the manager's step after
// the host's report, never inside it, and only once; what a video closed early, one with no fill,
// one rewarded twice and a replaced one leave behind; no second video while a reward waits for its
// payment; the random offer pop-up and its roll.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AdmobAndroidSDK.h"
#include "platform/AdvertFixture.h"
#include "ui/navigation/PageManager.h"

namespace {

using adverttest::AdvertTest;
using engine::Host;
using engine::ProgramSettings;

class RewardedVideoTest : public AdvertTest {
protected:
    // The base set-up runs first, so the view count is zeroed and the mark set after whatever it
    // does. Expected view counts can then start from 0.
    void SetUp() override {
        AdvertTest::SetUp();
        SetViews(0);
        engine::Trace::Capture(true);
        Mark();
    }
    // Capturing is switched by a static call and would outlast this test, so it is turned off
    // here.
    void TearDown() override {
        engine::Trace::Capture(false);
        AdvertTest::TearDown();
    }
    SDK::AdmobSDK& Bridge() { return *SDK::FalcrestSDKMgr::GetInstance().MyAdmobSDK; }
    // Later looks start here.
    void Mark() { mark_ = engine::Trace::Captured().size(); }
    // The index of the first trace line since the mark holding `text`; -1 when none.
    int LineOf(const std::string& text) const {
        const auto& lines = engine::Trace::Captured();
        // The search starts at the mark but returns an index into the whole capture, so two
        // results can be compared to see which line came first.
        for (size_t i = mark_; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // The callback holds the fixture's address, so it must not be run after the test has ended.
    AdvertisingManager::RewardCallback Keep() {
        return [this](const AddMoney& m) { paid.push_back(m); };
    }
    // One entry per callback call: the size counts the payments and the entries hold their
    // amounts.
    std::vector<AddMoney> paid;
    size_t mark_ = 0;
};

TEST_F(RewardedVideoTest, AVideoPlaysForItsTimeAndPaysInTheStepAfterTheReportTaskFirst) {
    ProgramSettings::Set("ad_video_seconds", 2);
    ads.PlayRefreshVideoAdvertisiment(AdvertisementType::MainPageExcitation, Keep());
    EXPECT_EQ(Views(), 1);
    EXPECT_TRUE(Running(906));
    EXPECT_EQ(Host::CallCount("showADRewardVideo"), 1);
    const float start = engine::Time::realtimeSinceStartup();
    // The assertion stops the test if no payment came, because paid[0] is read below.
    ASSERT_TRUE(RunUntil([&] { return !paid.empty(); }, 400));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start, 2.0f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Gold, 100);
    EXPECT_EQ(paid[0].Gem, 10);
    const int task = LineOf("UpdateDailyTaskService");
    const int money = LineOf("gAdd");
    // A missing line gives -1, which would pass the comparison below as if the task had come
    // first. A missing money line needs no such check: no index from 0 up is less than -1.
    ASSERT_GE(task, 0);
    EXPECT_LT(task, money);
    // Further frames would show a second payment for the same report.
    Frames(3);
    EXPECT_EQ(paid.size(), 1u);

    // The report alone pays nothing: the continuation waits for the manager's next step.
    paid.clear();
    ads.PlayVideoAdvertisiment(AdvertisementType::TaskPageExcitation, Keep());
    // Calling the bridge directly brings the report at once, without waiting for the two seconds
    // set above.
    Bridge().UIThread_AdmobRewardVideoonRewarded();
    Bridge().UIThread_AdmobRewardVideoClose();
    EXPECT_TRUE(paid.empty());
    // AdThreat is set between the report and its payment, and it is what the test of waiting
    // rewards relies on.
    EXPECT_TRUE(ads.AdThreat);
    Frames(1);
    EXPECT_EQ(paid.size(), 1u);
}

// One video is started per host outcome. The view is counted when it starts, so it rises to 3 over
// the loop while only the second case pays.
TEST_F(RewardedVideoTest, TheHostsOtherEndingsCountTheViewButPayAtMostOnce) {
    struct Case {
        const char* outcome;
        size_t payments;
        bool taskCounted;
    } cases[] = {{"close_early", 0, false}, {"reward_twice", 1, true}, {"no_fill", 0, false}};
    int views = 0;
    for (const auto& c : cases) {
        ProgramSettings::Set("ad_video_outcome", c.outcome);
        // The mark moves for each case. Otherwise the task line traced by reward_twice would still
        // be found in the no_fill case, which expects none.
        Mark();
        paid.clear();
        ads.PlayRefreshVideoAdvertisiment(AdvertisementType::MainPageExcitation, Keep());
        // Checked before any frame runs: the view counts at the start of the video, whatever its
        // ending.
        EXPECT_EQ(Views(), ++views) << c.outcome;
        Frames(6);
        EXPECT_EQ(paid.size(), c.payments) << c.outcome;
        EXPECT_EQ(LineOf("UpdateDailyTaskService") >= 0, c.taskCounted) << c.outcome;
        EXPECT_FALSE(ads.IsRefreshVideoAdvertisiment(6)) << c.outcome;  // the cool-down stays
    }
}

TEST_F(RewardedVideoTest, NoFillRefreshesTheScreensAndOtherStatesOnlyReachAnalytics) {
    std::vector<std::string> sent;
    std::vector<std::pair<std::string, EventDispatcher::OnEvent>> handlers;
    for (std::string name : {"StorePageLS_FalseVideo", "Data_RewardVideoRefresh", "UI_GameMianPage_RefreshUI"}) {
        // The name is captured by value because the loop variable is gone after each turn, while
        // the list is captured by reference so that all three handlers write into one order of
        // arrival.
        EventDispatcher::OnEvent h([&sent, name](bool, const MaybeOptions& o) {
            std::string line = name;
            // The pointer form of any_cast gives null instead of throwing when the first option is
            // no int. An event with state 8 is noted as its name, a space and 8; one without
            // options as its name alone.
            if (o && !o->empty())
                if (auto* state = std::any_cast<int>(&o->front())) line += " " + std::to_string(*state);
            sent.push_back(line);
            return MaybeOptions();
        });
        EventDispatcher::RegEvent(name, h);
        // The handler is kept beside its name because unregistering below takes both.
        handlers.emplace_back(name, h);
    }
    Bridge().UIThread_AdmobRewardVideoStateChange(3);
    Bridge().UIThread_AdmobRewardVideoStateChange(7);
    EXPECT_TRUE(sent.empty());
    // State 8 sends the three events in this order, and only the middle one carries the state.
    Bridge().UIThread_AdmobRewardVideoStateChange(8);
    EXPECT_EQ(sent, (std::vector<std::string>{"StorePageLS_FalseVideo", "Data_RewardVideoRefresh 8",
                                              "UI_GameMianPage_RefreshUI"}));
    // The handlers refer to a local vector, so they must be gone before the test returns. The
    // checks above are EXPECTs, which let the test go on to this line after a failure.
    for (const auto& [name, h] : handlers) EventDispatcher::UnRegEvent(name, h);
}

TEST_F(RewardedVideoTest, ANewerVideoReplacesOneNotRewardedYet) {
    std::vector<int> which;
    // This handler stands in for the host's own and sends no report, so the test decides when the
    // reward comes.
    Host::SetHandler("showADRewardVideo", [](const std::vector<Host::Value>&) { return Host::Value{}; });
    ads.AutoVideoAdvertisiment(100, 5, AdvertisementType::OnLineAD, [&](const AddMoney& m) {
        which.push_back(1);
        paid.push_back(m);
    });
    ads.AutoVideoAdvertisiment(100, 5, AdvertisementType::OnLineAD, [&](const AddMoney& m) {
        which.push_back(2);
        paid.push_back(m);
    });
    // The replaced video keeps its view: two were started, although only one can pay.
    EXPECT_EQ(Views(), 2);
    Bridge().UIThread_AdmobRewardVideoonRewarded();
    Bridge().UIThread_AdmobRewardVideoonRewarded();  // nothing is held any more
    Frames(2);
    // The single report goes to the callback held last; the first one is dropped without being
    // called.
    EXPECT_EQ(which, std::vector<int>{2});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Gold, 100);  // the given amounts, unscaled
    EXPECT_EQ(paid[0].Gem, 5);
}

// Stops the flow between report and payment, then tries eight ways to start a video. None may add
// a view or a host call.
TEST_F(RewardedVideoTest, NoVideoStartsWhileAReportedRewardWaitsForItsPayment) {
    Host::SetHandler("showADRewardVideo", [](const std::vector<Host::Value>&) { return Host::Value{}; });
    ads.PlayVideoAdvertisiment(AdvertisementType::TaskPageExcitation, Keep());
    Bridge().UIThread_AdmobRewardVideoonRewarded();
    // If no reward were waiting, the loop below would prove nothing, so the test stops here.
    ASSERT_TRUE(ads.AdThreat);
    // Both counters are read after the first video has started, so the refused calls must leave
    // them exactly as they are.
    const int views = Views();
    const int shows = Host::CallCount("showADRewardVideo");
    const struct {
        const char* entry;
        std::function<void()> play;
    } cases[] = {
        {"plain", [&] { ads.PlayVideoAdvertisiment(AdvertisementType::TaskPageExcitation, Keep()); }},
        {"refresh", [&] { ads.PlayRefreshVideoAdvertisiment(AdvertisementType::MainPageExcitation, Keep()); }},
        {"energy", [&] { ads.PlayOtherVideoAdvertisiment(AdvertisementType::EPPop, Keep(), nullptr); }},
        {"random double", [&] { ads.RandomPlayVideoAdvertisiment(100, 0, Keep()); }},
        {"auto double", [&] { ads.AutoVideoAdvertisiment(100, 5, AdvertisementType::OnLineAD, Keep()); }},
        {"coins", [&] { ads.CoinNotEnoughVideoAdvertisiment(100, Keep()); }},
        {"favour", [&] { ads.FunctionAdvertisiment(AdvertisementType::LosePageNoEP, [] {}); }},
        {"no limit", [&] { ads.PlayNoLimitVideoAdvertisiment(AdvertisementType::TaskPageExcitation, Keep()); }},
    };
    for (const auto& c : cases) {
        c.play();
        EXPECT_EQ(Views(), views) << c.entry;
        EXPECT_EQ(Host::CallCount("showADRewardVideo"), shows) << c.entry;
    }
    Frames(2);
    // Most of the refused calls were given the same callback, so a size of 1 also shows that none
    // of them was queued for later.
    EXPECT_EQ(paid.size(), 1u);
    // Paid, the screens may offer the next one.
    ads.PlayVideoAdvertisiment(AdvertisementType::TaskPageExcitation, Keep());
    EXPECT_EQ(Host::CallCount("showADRewardVideo"), shows + 1);
}

TEST_F(RewardedVideoTest, EnergyAndFavoursPayTheirOwnWay) {
    int epCalls = 0, favours = 0;
    // Both callbacks are passed, so the test can tell which one this kind of advert uses.
    ads.PlayOtherVideoAdvertisiment(AdvertisementType::EPPop, Keep(), [&](const nlohmann::json&) { ++epCalls; });
    Frames(4);
    EXPECT_EQ(epCalls, 1);
    EXPECT_TRUE(paid.empty());  // energy goes to its own callback
    ads.FunctionAdvertisiment(AdvertisementType::LosePageNoEP, [&] { ++favours; });
    Frames(4);
    EXPECT_EQ(favours, 1);
    EXPECT_EQ(Views(), 2);
}

// The same roll has to lead to the amount shown and to the amount paid. With the row's threshold
// of 0.5, a roll of 0.7 gives 100 gold and no gems, and 0.2 gives 20 gems and no gold.
TEST_F(RewardedVideoTest, TheRandomOfferPaysWhatItsRollShowed) {
    Win(100120);
    struct Case {
        float roll;
        int gold, gems;
    } cases[] = {{0.7f, 100, 0}, {0.2f, 0, 20}};  // row 9: random 0.5
    for (const auto& c : cases) {
        ads.RandomReward = c.roll;
        const AddMoney offer = ads.RandomOffer();
        EXPECT_EQ(offer.Gold, c.gold);
        EXPECT_EQ(offer.Gem, c.gems);
        // Without this, the second case would find the first one's payment and stop waiting at
        // once.
        paid.clear();
        ads.PlayOtherVideoAdvertisiment(AdvertisementType::TaskPageRandom, Keep(), nullptr);
        ASSERT_TRUE(RunUntil([&] { return !paid.empty(); }));
        EXPECT_EQ(paid[0].Gold, c.gold);
        EXPECT_EQ(paid[0].Gem, c.gems);
    }

    // The offer itself: after a won stage, past the tutorial, with no interstitial armed.
    ads.PassTask = true;
    TimeManager::Instance().UpdateTimelist.clear();
    TimeManager::Instance().UpdateTimeDict.clear();
    module_state::UpdateModule_State({{"pid", "39"}, {"type", "603"}}, [](const nlohmann::json&) {});
    // An empty lambda is still a set callback, so it counts as an armed interstitial.
    ads.InsertAdvertisementCallBack = [] {};
    ads.WelfareAdvertising();
    EXPECT_TRUE(ads.PassTask);  // an armed interstitial goes first
    ads.InsertAdvertisementCallBack = nullptr;
    // With the callback cleared, the same call now uses up PassTask and traces the offer.
    ads.WelfareAdvertising();
    EXPECT_FALSE(ads.PassTask);
    EXPECT_GE(LineOf("random video offer"), 0);

    // Adverts removed and the roll failing: no offer, even past chapter 2.
    Mark();
    // The offer traced above is still in the capture, so the mark was moved past it; this part
    // expects no such line.
    OpenChapters(2);
    ads.IsInvalidate = true;
    ProgramSettings::Set("ad_video_ready", 0);  // the roll also needs a loaded video
    // The call before cleared the flag, so it has to be set again to reach the roll.
    ads.PassTask = true;
    ads.WelfareAdvertising();
    // The flag is used up even when no offer comes of it.
    EXPECT_FALSE(ads.PassTask);
    EXPECT_EQ(LineOf("random video offer"), -1);
}

}  // namespace
