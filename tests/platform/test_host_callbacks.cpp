// The host's callbacks through the receiver "UACommunication" into the host bridge and the game.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "platform/CommonAndroidClass.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/PurchaseBridge.h"
#include "platform/UACommunication.h"

namespace {

using Sent_HostCallbacks = std::vector<std::pair<std::string, std::string>>;  // callback, text

// One row of the table: the callbacks to play in order, and everything expected to be heard from
// them, in order.
struct CallbackCase {
    const char* name;
    Sent_HostCallbacks sent;
    std::vector<std::string> heard;
};

// Builds the receiver and the bridges behind it, then gathers all effects in one list, heard, so
// that a case can check content and order together.
class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The width of 1920 is the upper limit that the notch cases test against.
        engine::Device::SetScreenSize(1920, 1080);
        // Prices come only when a case sends them.
        engine::Host::SetHandler("GetDetailes", [](const std::vector<engine::Host::Value>&) -> engine::Host::Value {
            return std::string();
        });
        // Callbacks are addressed to a scene object by name, so one with exactly this name has to
        // exist before anything is sent.
        engine::SceneObject::Create("UACommunication")->AddComponent<SDK::UACommunication>();
        auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
        sdk.MyCommonClass = std::make_unique<SDK::CommonAndroidClass>();
        sdk.MyAdmobSDK = std::make_unique<SDK::AdmobSDK>();
        EventDispatcher::RegEvent("UI_SetBang", engine::Handler::Of(this, &HostCallbacksTest::OnSetBang));
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent("UI_SetBang", engine::Handler::Of(this, &HostCallbacksTest::OnSetBang));
    }
    MaybeOptions OnSetBang(bool, const MaybeOptions& options) {
        // to_string writes six decimals and four characters are kept: 80.500000 becomes "80.5",
        // 0.000000 becomes "0.00" and 1920.000000 becomes "1920".
        heard.push_back("UI_SetBang " + std::string(std::any_cast<bool>(options->at(0)) ? "true " : "false ") +
                        std::to_string(std::any_cast<float>(options->at(1))).substr(0, 4));
        return std::nullopt;
    }
    // Two price requests for "gem", the keyboard and the consent question wait for the host.
    void AskTheHost() {
        auto& bridge = *SDK::FalcrestSDKMgr::GetInstance().MyCommonClass;
        bridge.GetDetailes("gem", [this](const std::string& p) { heard.push_back("price1 " + p); });
        // Same product as the line above, so one answer has to serve two waiting listeners.
        bridge.GetDetailes("gem", [this](const std::string& p) { heard.push_back("price2 " + p); });
        bridge.OpenInput("CODE", [this](const std::string& v) { heard.push_back("typed " + v); },
                         [this](bool shown) { heard.push_back(std::string("shown ") + (shown ? "true" : "false")); });
        bridge.IsEU([this](bool eu) { heard.push_back(std::string("eu ") + (eu ? "true" : "false")); });
        engine::Host::DeliverCallbacks();  // the stand-in's own answers
        // Removes what those answers put into the list, so a case starts from its own callbacks.
        heard.clear();
    }
    // What reached the game, the advert bridge and the error trace, callback by callback.
    std::vector<std::string> Deliver(const Sent_HostCallbacks& sent) {
        engine::Trace::Capture(true);
        for (const auto& [method, text] : sent) {
            // Marks where this callback's trace lines begin, so earlier errors are not counted
            // again.
            const size_t from = engine::Trace::Captured().size();
            engine::Host::SendCallback("UACommunication", method, text);
            // Sending and delivering are separate steps. Delivering after each send keeps the
            // game's entries and the trace lines of one callback together.
            engine::Host::DeliverCallbacks();
            const auto& lines = engine::Trace::Captured();
            for (size_t i = from; i < lines.size(); ++i) {
                // The level stands at column 9 of a trace line and the message at column 18.
                // substr throws when it starts past the end, so this reading needs lines of at
                // least 18 characters.
                if (lines[i].substr(9, 8).rfind("error", 0) == 0) heard.push_back("dropped");
                if (lines[i].substr(18).rfind("advert ", 0) == 0) heard.push_back(lines[i].substr(18));
            }
        }
        // Returns a copy, and heard itself keeps its entries until the caller clears it.
        return heard;
    }
    std::vector<std::string> heard;
};

TEST_F(HostCallbacksTest, EachCallbackReachesItsOwnerAndATextThatDoesNotParseIsDropped) {
    // Bool texts count in any case, but "1" and "yes" are dropped. A notch width of 1920 passes
    // and 1921 does not; 1e39 is beyond the range of a float. Advert states 0 and 8 pass, -1 and 9
    // do not, and 2147483648 is one more than an int32 holds. Of the six advert reports the last
    // two leave no entry.
    const CallbackCase cases[] = {
        {"one price answer serves both requests", {{"ProductDetailes", "gem|US$0.99"}},
         {"price1 US$0.99", "price2 US$0.99"}},
        {"a price answer without '|' gives the empty text", {{"ProductDetailes", "gem"}}, {"price1 ", "price2 "}},
        {"a price nobody waits for", {{"ProductDetailes", "other|US$5"}, {"ProductDetailes", ""}}, {}},
        {"typing", {{"OnInputValueChange", "AB"}, {"OnInputShowChange", "TRUE"}}, {"typed AB", "shown true"}},
        {"a hidden keyboard drops both listeners",
         {{"OnInputShowChange", "False"}, {"OnInputValueChange", "late"}, {"OnInputShowChange", "true"}},
         {"shown false"}},
        {"a keyboard state that is no bool", {{"OnInputShowChange", "yes"}, {"OnInputValueChange", "x"}},
         {"dropped", "typed x"}},
        {"consent keeps its listener", {{"IsEU", "true"}, {"IsEU", "FALSE"}, {"IsEU", "1"}},
         {"eu true", "eu false", "dropped"}},
        {"the notch", {{"SetBang", "false|0"}, {"SetBang", "true|80.5"}}, {"UI_SetBang false 0.00", "UI_SetBang true 80.5"}},
        {"notch texts that do not parse", {{"SetBang", "true"}, {"SetBang", "maybe|3"}, {"SetBang", "true|wide"}},
         {"dropped", "dropped", "dropped"}},
        {"notch widths that are not finite or not on the screen",
         {{"SetBang", "true|nan"}, {"SetBang", "true|inf"}, {"SetBang", "false|-inf"}, {"SetBang", "true|-1"},
          {"SetBang", "true|1921"}, {"SetBang", "true|1e39"}, {"SetBang", "true|1920"}},
         {"dropped", "dropped", "dropped", "dropped", "dropped", "dropped", "UI_SetBang true 1920"}},
        {"advert states", {{"UIThread_AdmobRewardVideoStateChange", "8"}, {"UIThread_AdmobRewardVideoStateChange", "x"}},
         {"advert AdmobRewardVideoStateChange 8", "dropped"}},
        {"advert states outside the known ones",
         {{"UIThread_AdmobRewardVideoStateChange", "0"}, {"UIThread_AdmobRewardVideoStateChange", "9"},
          {"UIThread_AdmobRewardVideoStateChange", "-1"}, {"UIThread_AdmobRewardVideoStateChange", "2147483648"}},
         {"advert AdmobRewardVideoStateChange 0", "dropped", "dropped", "dropped"}},
        {"advert reports",
         {{"UIThread_AdmobRewardVideoPlayStart", ""}, {"UIThread_AdmobRewardVideoonRewarded", ""},
          {"UIThread_AdmobRewardVideoClose", ""}, {"UIThread_AdmobInterstitialClose", ""},
          {"UIThread_OnInterstitialClose", ""}, {"UIThread_OnInterstitialFailedToLoad", ""}},
         {"advert AdmobRewardVideoPlayStart", "advert AdmobRewardVideoonRewarded", "advert AdmobRewardVideoClose",
          "advert AdmobInterstitialClose"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bridge for each case, since listeners left unanswered by one case would otherwise
        // hear the callbacks of the next.
        SDK::FalcrestSDKMgr::GetInstance().MyCommonClass = std::make_unique<SDK::CommonAndroidClass>();
        AskTheHost();
        EXPECT_EQ(Deliver(c.sent), c.heard);
        heard.clear();
    }
}

// A refused callback is named with its size and first bytes, on one short line.
TEST_F(HostCallbacksTest, ARefusedCallbackOfAMegabyteLogsItsNameSizeAndFirstBytesOnly) {
    // The purchase callback needs its own bridge as receiver; the other three methods go to owners
    // set up already.
    SDK::FalcrestSDKMgr::GetInstance().MyPurchase = std::make_unique<SDK::PurchaseBridge>();
    AskTheHost();
    // 1 << 20 is 1048576, the size that the log line has to report.
    std::string huge(1 << 20, 'x');
    // A raw line break near the start would split the log entry in two, so it has to appear
    // escaped.
    huge[1] = '\n';
    engine::Trace::Capture(true);
    for (const char* method : {"SetBang", "OnInputShowChange", "IsEU", "OnPurchaseResult"}) {
        SCOPED_TRACE(method);
        const size_t from = engine::Trace::Captured().size();
        engine::Host::SendCallback("UACommunication", method, huge);
        engine::Host::DeliverCallbacks();
        std::vector<std::string> errors;
        for (size_t i = from; i < engine::Trace::Captured().size(); ++i)
            if (engine::Trace::Captured()[i].find(" error ") != std::string::npos)
                errors.push_back(engine::Trace::Captured()[i]);
        // Exactly one line for each refusal: none would hide it, and more would mean that the text
        // was split or reported twice.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_LT(errors[0].size(), 200u) << errors[0].substr(0, 300);
        // The quoted part covers 64 bytes of the text: one x, the line break written as \x0A, and
        // 62 more x. The dots mark the cut.
        EXPECT_NE(errors[0].find("(1048576 bytes): x\\x0A" + std::string(62, 'x') + "..."), std::string::npos)
            << errors[0].substr(0, 300);
    }
    // Taken out again because the manager is shared with other tests.
    SDK::FalcrestSDKMgr::GetInstance().MyPurchase.reset();
}

TEST_F(HostCallbacksTest, APriceAskedAgainAfterItsAnswerAsksTheHostAgain) {
    AskTheHost();
    // This answer serves and removes both requests made by AskTheHost.
    Deliver({{"ProductDetailes", "gem|US$0.99"}});
    heard.clear();
    // The count is taken after those first requests, so the difference below belongs to the new
    // one.
    const int asked = engine::Host::CallCount("GetDetailes");
    SDK::FalcrestSDKMgr::GetInstance().MyCommonClass->GetDetailes(
        "gem", [this](const std::string& p) { heard.push_back("price3 " + p); });
    // The price already received is not reused; the new request goes to the host.
    EXPECT_EQ(engine::Host::CallCount("GetDetailes"), asked + 1);
    // Only the new listener hears the second price. The first two were dropped with their answer,
    // or price1 and price2 would be in the list too.
    EXPECT_EQ(Deliver({{"ProductDetailes", "gem|US$1.99"}}), std::vector<std::string>{"price3 US$1.99"});
}

}  // namespace
