// The game-analytics bridge on the host: the methods and argument types the host receives from the
// report front, and a failing host that costs only the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/GAAndroidSDK.h"

namespace {

using engine::Host;

// Flattens each recorded host call to "target method argument ...", joined by spaces, in the order
// the calls were made.
std::vector<std::string> Recorded() {
    std::vector<std::string> calls;
    for (const auto& call : Host::Calls()) {
        std::string text = call.target + " " + call.method;
        for (const auto& argument : call.arguments) text += " " + argument;
        calls.push_back(text);
    }
    return calls;
}

// Sends three reports through the analytics front and checks what arrives at the host, including
// the type of each argument.
TEST(GAAndroidSDKTest, TheFrontsReportsReachTheActivityWithTheirArgumentsInOrder) {
    engine::Log::SetEcho(false);
    Host::Reset();
    auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
    // The front reports through whatever is installed here, so the real bridge has to be in place
    // before the first report.
    sdk.MyGASDK = std::make_unique<GAAndroidSDK>();
    std::vector<std::vector<Host::Value>> received;
    for (const char* method : {"addDesignEventWithEventId", "addProgressionEvent", "addResourceEvent"})
        Host::SetHandler(method, [&](const std::vector<Host::Value>& args) {
            // The values are kept with their types. As text, an integer 1 and a float 1 could look
            // the same.
            received.push_back(args);
            return Host::Value();
        });
    sdk.gaManager.RoleLv(12);
    sdk.gaManager.NewProgressionEvent(GAManager::GAProgressionStatus::fail, "chapter1", "MainMission",
                                      "100104");
    sdk.gaManager.NewResourceEvent(GAManager::GAResourceFlowType::sink, "Gems", 50, "Medkit", "200003");
    // Guards the indexing below, and shows that each entry made exactly one host call.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], (std::vector<Host::Value>{std::string("RoleLv12"), 1.0f}));
    // The status travels as an int32, 2 for fail, ahead of the three names.
    EXPECT_EQ(received[1], (std::vector<Host::Value>{int32_t{2}, std::string("chapter1"),
                                                     std::string("MainMission"), std::string("100104")}));
    // The flow type is the integer 1 for sink, while the amount 50 arrives as the float 50.0.
    EXPECT_EQ(received[2], (std::vector<Host::Value>{int32_t{1}, std::string("Gems"), 50.0f,
                                                     std::string("Medkit"), std::string("200003")}));
    for (const auto& call : Host::Calls()) EXPECT_EQ(call.target, Host::kActivity);
    // The manager is shared across tests, so the bridge is taken out again.
    sdk.MyGASDK.reset();
}

TEST(GAAndroidSDKTest, AFailingHostDropsEachReportWithOneErrorLineAndReturns) {
    engine::Log::SetEcho(false);
    Host::Reset();
    engine::Trace::Capture(true);
    // The trace may already hold lines, so errors are counted from this position on.
    const size_t before = engine::Trace::Captured().size();
    // Two of the three methods fail, and the third stays working to show that a failure does not
    // block later reports.
    Host::SetFailing("addDesignEventWithEventId");
    Host::SetFailing("addProgressionEvent");
    GAAndroidSDK bridge;
    bridge.AddDesignEvents("NewbieKill", 1);
    bridge.AddProgressionEvents(0, "chapter1", "Raid", "200101");
    bridge.AddResourceEvents(0, "Gems", 100, "Adrenaline", "200004");  // still works
    const auto& lines = engine::Trace::Captured();
    EXPECT_EQ(
        std::count_if(lines.begin() + before, lines.end(),
                      [](const std::string& line) { return line.find(" error ") != std::string::npos; }),
        2);
    // The last call still reached the host with its arguments in order; the float amount is
    // written as plain 100.
    EXPECT_EQ(Recorded().back(), "currentActivity addResourceEvent 0 Gems 100 Adrenaline 200004");
    engine::Trace::Capture(false);
}

}  // namespace
