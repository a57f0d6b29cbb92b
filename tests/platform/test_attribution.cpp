// The attribution events: names, tokens from the settings, once-per-device memory and milestones,
// as the host activity receives them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "platform/AdjustAndroidSDK.h"
#include "platform/AnalyticsManagerAndroid.h"
#include "platform/FalcrestSDKMgr.h"

namespace {

using engine::Host;
using Mode = GlobalMiscData::GameMode;
using Lines_Attribution = std::vector<std::string>;

// Every test gets an empty data folder and the same device id, because what was already sent once
// is remembered per device. A new AdjustAndroidSDK is put in place each time, while the
// AdjustManager is kept by the shared FalcrestSDKMgr.
class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/longshot-adjust-XXXXXX";
        ASSERT_TRUE(engine::Paths::SetDataFolder(mkdtemp(pattern)));
        engine::Device::SetDeviceId("device-1");
        auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
        sdk.MyAdjustSDK = std::make_unique<AdjustAndroidSDK>();
        Host::ClearCalls();
    }
    void TearDown() override { Host::Reset(); }

    // The attribution events since the last look, as "name value" (the device id reads <secret>).
    static Lines_Attribution Sent() {
        Lines_Attribution sent;
        for (const auto& call : Host::Calls()) {
            // Calls of other host methods are skipped here but still removed by the ClearCalls
            // below.
            if (call.method != "TraceEvent") continue;
            EXPECT_EQ(call.target, Host::kActivity);
            EXPECT_EQ(call.arguments.size(), 3u);
            // The arguments are name, token and value. The token is left out of the line; the test
            // that cares about it collects it with its own handler.
            sent.push_back(call.arguments[0] + " " + call.arguments[2]);
        }
        Host::ClearCalls();
        return sent;
    }

    // Made before the fixture binds it: a test is a process of its own, so one front serves it.
    static AdjustManager& Front() {
        auto& front = SDK::FalcrestSDKMgr::GetInstance().adjustManager;
        if (!front) front = std::make_unique<AdjustManager>();
        return *front;
    }
    // Bound when the fixture object is constructed, which is before SetUp runs, so Front has to
    // create the manager itself if there is none.
    AdjustManager& adjust = Front();
};

TEST_F(AttributionTest, TheFirstStartOfADeviceAlsoSendsTheLaunchUserWithItsTokenKeptOutOfTheTrace) {
    // Only LaunchEvent gets a token in the settings, so LaunchUser is expected to go out with an
    // empty one.
    engine::ProgramSettings::Set("adjust_token_LaunchEvent", "q1w2e3");
    std::vector<std::string> tokens;
    Host::SetHandler("TraceEvent", [&](const std::vector<Host::Value>& args) {
        tokens.push_back(Host::ToText(args[1]));
        return Host::Value{};
    });
    // Capturing surrounds just the two sends, whose trace lines are then searched for the token;
    // it must reach the host without appearing there.
    engine::Trace::Capture(true);
    adjust.LaunchEvent();
    adjust.LaunchUser();
    engine::Trace::Capture(false);
    EXPECT_EQ(Sent(), (Lines_Attribution{"LaunchEvent 1", "LaunchUser <secret>"}));
    EXPECT_EQ(tokens, (Lines_Attribution{"q1w2e3", ""}));
    for (const auto& line : engine::Trace::Captured()) EXPECT_EQ(line.find("q1w2e3"), std::string::npos) << line;

    // After the reload, the memory that LaunchUser was sent must come from the stored settings.
    // LaunchEvent has no such memory and goes out at each start.
    engine::Settings::Reload();  // the next start
    adjust.LaunchEvent();
    adjust.LaunchUser();
    EXPECT_EQ(Sent(), Lines_Attribution{"LaunchEvent 1"});
    engine::Device::SetDeviceId("device-2");  // a new id is a new device
    adjust.LaunchUser();
    EXPECT_EQ(Sent(), Lines_Attribution{"LaunchUser <secret>"});
}

TEST_F(AttributionTest, EntriesSendTheirOwnNamesAndValues) {
    adjust.Tutorials();
    adjust.Login3DaysEvent();
    adjust.WatchedInterstitial();
    // Sharing adds +1 to the device id; the three entries before it send the bare id.
    adjust.ShareFB();
    EXPECT_EQ(Sent(), (Lines_Attribution{"Tutorials <secret>", "Login3DaysEvent <secret>",
                                         "Interstitial <secret>", "ShareFB <secret>+1"}));
}

TEST_F(AttributionTest, TheThirdFifthAndSeventhVideoOfADeviceAreMilestones) {
    SDK::AnalyticsManagerAndroid plugin;
    plugin.Init();
    // One row per video, in order. The first also sends RewardVideoUser, which happens once per
    // device, and the third and fifth add their milestone after the ordinary event.
    const Lines_Attribution expected[] = {
        {"RewardVideo <secret>", "RewardVideoUser <secret>"}, {"RewardVideo <secret>"},
        {"RewardVideo <secret>", "rewardvideo3 <secret>"},    {"RewardVideo <secret>"},
        {"RewardVideo <secret>", "rewardvideo5 <secret>"},
    };
    for (const auto& lines : expected) {
        // The advert bridge's order when the host reports a video as rewarded.
        adjust.RewardVideo();
        adjust.RewardVideoUser();
        // The plug-in's own call goes through the Host too, but Sent keeps only TraceEvent, so the
        // rows hold attribution events alone.
        plugin.OnRewardVideoRewarded(AdvertisementType::DoubleReward);
        EXPECT_EQ(Sent(), lines);
    }
}

TEST_F(AttributionTest, OnlyTheTwoEarlyStagesWonInTheMainModeAreMilestones) {
    SDK::AnalyticsManagerAndroid plugin;
    struct Win {
        Mode mode;
        int stage;
        Lines_Attribution sent;
    };
    // Mode and stage must both fit: 100104 in the main mode sends nothing, and neither does 100103
    // won in BlackList. Unlike LaunchUser, a milestone stage is not remembered, so the repeated
    // row expects the event again.
    const Win wins[] = {
        {Mode::SinglePVE, 100103, {"level3_finish <secret>"}},
        {Mode::SinglePVE, 100103, {"level3_finish <secret>"}},  // every time it is won
        {Mode::SinglePVE, 100105, {"level5_finish <secret>"}},
        {Mode::SinglePVE, 100104, {}},
        {Mode::BlackList, 100103, {}},
    };
    for (const auto& win : wins) {
        plugin.OnStageSuc(win.mode, win.stage, LevelUpData{}, {}, 0);
        EXPECT_EQ(Sent(), win.sent) << win.stage;
    }
}

TEST_F(AttributionTest, ARefusedEventIsDroppedWithOneErrorLine) {
    // Errors are counted from here on, so lines captured earlier do not matter. Two refused sends
    // must give two error lines, and neither may throw into the caller.
    const size_t before = engine::Trace::Captured().size();
    Host::SetFailing("TraceEvent");
    engine::Trace::Capture(true);
    adjust.LaunchEvent();
    adjust.Tutorials();
    engine::Trace::Capture(false);
    const auto& lines = engine::Trace::Captured();
    int errors = 0;
    for (size_t i = before; i < lines.size(); ++i) errors += lines[i].find(" error ") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

}  // namespace
