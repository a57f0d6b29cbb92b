// The maker's analytics plug-in front: its parameter texts, device counters and day counts, as the
// plug-in receives them through the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "data/LocalDataKey.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "platform/AnalyticsManagerAndroid.h"

namespace {

using engine::Host;
using SDK::AnalyticsManagerSDK;
using Place = AnalyticsManagerSDK::E_MoneyChangePlace;

// In seconds, the unit in which the tests move the device clock.
constexpr double kDay = 86'400;
constexpr double kStart = 1'780'000'000;  // 2026-05-28 20:26:40 UTC

// Each test starts with an empty data folder, no won stages, and the clock at kStart with a zone
// offset of 0, so calendar days are UTC days. The calls made by Init are cleared at the end of
// SetUp, so the first look at Sent holds only what the test itself caused.
class AnalyticsPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/longshot-plugin-XXXXXX";
        ASSERT_TRUE(engine::Paths::SetDataFolder(mkdtemp(pattern)));
        engine::DeviceClock::SetZoneOffset(0);
        engine::DeviceClock::Set(kStart);
        StageManager::Instance().Clear();
        plugin.Init();
        Host::ClearCalls();
    }
    // The Host is shared static state that outlives the fixture object, so handlers and failure
    // marks have to be taken off here.
    void TearDown() override { Host::Reset(); }

    // Writes the win straight into the stage results, with no battle played. Events that carry a
    // level read it from there.
    static void Win(int stageLevelId) {
        StageResult result;
        result.srvData.id = stageLevelId;
        result.srvData.status = 1;
        StageManager::Instance().stageResultDict[stageLevelId] = result;
    }
    // The plug-in calls since the last look, as "method arg|arg|...".
    static std::vector<std::string> Sent() {
        // Each look also empties the host's call list, so a later look never repeats a line.
        // Arguments are joined with single blanks, so an empty last argument leaves a blank at the
        // end of the line.
        std::vector<std::string> sent;
        for (const auto& call : Host::Calls()) {
            EXPECT_EQ(call.target, SDK::AnalyticsManagerAndroid::PluginClass);
            std::string line = call.method;
            for (const auto& arg : call.arguments) line += " " + arg;
            sent.push_back(line);
        }
        Host::ClearCalls();
        return sent;
    }
    using Lines = std::vector<std::string>;

    SDK::AnalyticsManagerAndroid plugin;
};

TEST_F(AnalyticsPluginTest, EventsCarryTheirParametersAsKeyTypeValueTexts) {
    Win(100104);
    Win(100203);
    // With 100104 and 100203 won the event reports 100203 as its level; with nothing won it
    // reports 0, as the money test shows.
    plugin.OnEarnGoldVideo(500, AdvertisementType::DoubleReward);
    EXPECT_EQ(Sent(), Lines{"OnEvent earn_gold_reward count|1|500;place|1|RewardVideo5;level|0|100203"});

    // 32-bit integers are 0, 32-bit floats 2, and everything else 1, in insertion order.
    const AnalyticsManagerSDK::ParamList mixed{{"i", 7},          {"l", int64_t(7)}, {"f", 1.5f},
                                                {"s", std::string("x")}, {"b", true}, {"none", std::any()}};
    // The 7 appears twice to show that the type decides and not the value: as int it is marked 0,
    // as int64_t 1. An empty any keeps its place, with type 1 and nothing after the last bar.
    EXPECT_EQ(plugin.ParseDicToString(mixed), "i|0|7;l|1|7;f|2|1.5;s|1|x;b|1|True;none|1|");
    EXPECT_EQ(plugin.ParseDicToString({}), "");
    // These overloads write the type as tInt or tFloat instead of a number. A value without a key
    // goes out under another method, OnEventValue.
    plugin.OnEvent("one", std::string("key"), std::any(3));
    plugin.OnEvent("value", std::any(2.5f));
    EXPECT_EQ(Sent(), (Lines{"OnEvent one key|tInt|3", "OnEventValue value tFloat|2.5"}));

    // A stage start reports the stage passed in, 100104, although 100203 has been won.
    plugin.OnStageStart(GlobalMiscData::GameMode::BlackList, 100104);
    plugin.OnStageSuc(GlobalMiscData::GameMode::SinglePVE, 100104, LevelUpData{}, {}, 0);
    // Only the first two numbers of each reward, its id and its count, reach the text: {900001,
    // 50, 0, 0, 0} becomes 900001|50. The last argument, 0 above and 10 here, does not show in the
    // line.
    plugin.OnStageSuc(GlobalMiscData::GameMode::SinglePVE, 100104, LevelUpData{},
                      {{900001, 50, 0, 0, 0}, {200001, 2, 0, 0, 0}}, 10);
    EXPECT_EQ(Sent(), (Lines{"OnEvent level_start level|0|100104", "OnStageSuc 3 100104 ",
                             "OnStageSuc 3 100104 900001|50;200001|2"}));
}

TEST_F(AnalyticsPluginTest, OnlyGoldAndDiamondsAreReportedAsMoney) {
    Wexlo::WeaponInfo rifle;
    rifle.id = 1011;
    rifle.prefab_name = "M4";
    plugin.OnWeaponBuy(rifle, Currency(PriceType::Diamond, 300));
    // The same purchase as above, but paid in PKCoin: no line at all is sent for it. The Clg_Gold
    // change below is dropped in the same way.
    plugin.OnWeaponBuy(rifle, Currency(PriceType::PKCoin, 300));
    plugin.OnMoneyChange(Currency(PriceType::Gold, 40), Place::OnlineReward);
    plugin.OnMoneyChange(Currency(PriceType::Clg_Gold, 40), Place::SignActivity);
    // Of the three rewards only 900001 with its 200 gives a line; the 900002 entry has an amount
    // of 0, and 200001 is not reported as money.
    plugin.OnDailyTaskAward({{900001, 0, 200}, {900002, 0, 0}, {200001, 0, 5}});
    EXPECT_EQ(Sent(), (Lines{"OnEvent spend_diamond_buy cost|1|300;weapon|0|1011;weapon_prefab|1|M4;level|0|0",
                             "OnEvent earn_gold_others count|1|40;place|1|OnlineReward",
                             "OnEvent earn_gold_others count|1|200;place|1|DailyTask"}));
}

TEST_F(AnalyticsPluginTest, AdvertPlacesAreVideoNumbersOrTheirOwnNames) {
    EXPECT_EQ(AnalyticsManagerSDK::GetAdPlace(AdvertisementType::MainPageExcitation), "RewardVideo1");
    EXPECT_EQ(AnalyticsManagerSDK::GetAdPlace(AdvertisementType::LevelUpDouble), "RewardVideo12");
    EXPECT_EQ(AnalyticsManagerSDK::GetAdPlace(AdvertisementType::GVERefresh), "GVERefresh");
    EXPECT_EQ(AnalyticsManagerSDK::GetAdPlace(AdvertisementType::InsertDelay), "InsertDelay");
    // A value outside the named placements falls back to its number as text.
    EXPECT_EQ(AnalyticsManagerSDK::GetAdPlace(static_cast<AdvertisementType>(57)), "57");
    EXPECT_EQ(AnalyticsManagerSDK::GetWeaponLevel({1, 3, 1, 2, 1, 1}), 4);
}

TEST_F(AnalyticsPluginTest, TheDeviceCountsItsVideosAndInterstitials) {
    // The count goes on from what the device has stored: 10 becomes 11, which is both sent and
    // written back. Interstitials have a count of their own, which starts at 1.
    engine::Settings::SetInt(LocalDataKey::AD_RewardCount, 10);
    Win(100102);
    plugin.OnRewardVideoRewarded(AdvertisementType::DoubleReward);
    plugin.OnInterstitialPlay();
    EXPECT_EQ(Sent(), (Lines{"OnRewardVideoWatched 11 100102 RewardVideo5", "OnInterstitialWatched 1 0"}));
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::AD_RewardCount), 11);
}

// The rows of a table build on one another: clock and stored counts carry over, so their order is
// part of the test.
struct DayCase {
    double after;  // seconds since the previous report
    int day;       // the sign-in day count (sign-in table only)
    int total, consecutive;
};

TEST_F(AnalyticsPluginTest, LoginDaysFollowTheCalendarAndSurviveAClockSetBack) {
    const DayCase cases[] = {
        {0, 0, 1, 1},            // a fresh device
        {600, 0, 1, 1},          // the same day
        {kDay, 0, 2, 2},         // the next calendar day
        {3 * kDay, 0, 3, 1},     // three days later
        {-10 * kDay, 0, 3, 1},   // the clock set back before the last login
    };
    // The clock starts at 20:26:40, so 600 s later it is still the same date and nothing rises.
    // One day on gives 2 and 2; a gap of three days adds one day to the total but restarts the run
    // at 1; going back ten days changes neither number.
    for (const auto& c : cases) {
        engine::DeviceClock::Jump(c.after);
        plugin.OnLogin();
        EXPECT_EQ(Sent(), Lines{"OnLogin " + std::to_string(c.total) + " " + std::to_string(c.consecutive)})
            << "after " << c.after;
    }
}

TEST_F(AnalyticsPluginTest, SignInDaysCountOnWithinADayAndRestartAfter) {
    const DayCase cases[] = {
        {0, 1, 1, 1},
        {20 * 3600, 2, 2, 2},
        {30 * 3600, 3, 3, 1},
    };
    // Here the elapsed time decides, not the date. The sign-in after 30 hours falls on the very
    // next calendar day, from 16:26 on one to 22:26 on the following, and still restarts the run
    // at 1, while the total rises to 3.
    for (const auto& c : cases) {
        engine::DeviceClock::Jump(c.after);
        plugin.OnUserSign(c.day);
        EXPECT_EQ(Sent(), Lines{"OnUserSign " + std::to_string(c.day) + " " + std::to_string(c.total) + " " +
                                std::to_string(c.consecutive)});
    }
    // The total continues from the stored 5 to 6. A date that cannot be read does not stop the
    // sign-in; it only makes the last one lie far back, so the run restarts at 1.
    engine::Settings::SetInt(LocalDataKey::Sign_TotalDay, 5);
    engine::Settings::SetString(LocalDataKey::Sign_LastSignDate, "not a date");  // counts as 1970
    plugin.OnUserSign(2);
    EXPECT_EQ(Sent(), Lines{"OnUserSign 2 6 1"});
}

TEST_F(AnalyticsPluginTest, AFailingPluginDropsTheEventWithOneErrorLine) {
    // The trace may already hold lines from earlier, so the errors are counted from this index on.
    const size_t before = engine::Trace::Captured().size();
    engine::Trace::Capture(true);
    Host::SetFailing("Init");
    Host::SetFailing("OnLogin");
    plugin.Init();
    plugin.OnLogin();
    plugin.OnStageFail(GlobalMiscData::GameMode::SinglePVE, 100101);  // still reaches the plug-in
    engine::Trace::Capture(false);
    const auto& lines = engine::Trace::Captured();
    int errors = 0;
    // The comparison adds 0 or 1, so a line counts once. Init and OnLogin fail once each, which
    // makes 2.
    for (size_t i = before; i < lines.size(); ++i) errors += lines[i].find(" error ") != std::string::npos;
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(Sent().back(), "OnEvent level_fail level|0|100101");
    // Storing the login day does not depend on the plug-in accepting the call.
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::Login_TotalDay), 1);  // the counts are still kept
}

}  // namespace
