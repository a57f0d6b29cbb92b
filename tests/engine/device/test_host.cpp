// The host application stand-in: answers as the host would and records every call.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Script.h"

using namespace engine;

namespace {

std::vector<std::string> received_Host;

// Stands where the game's callback receiver stands.
struct Receiver_Host : Behaviour {
    Receiver_Host() {
        for (const char* name : {"SetBang", "ProductDetailes", "OnPurchaseResult"})
            RegisterMethod(name, [name](const std::any& a) {
                received_Host.push_back(std::string(name) + " " + std::any_cast<std::string>(a));
            });
    }
};

class HostCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Host::Reset();
        received_Host.clear();
    }
    void TearDown() override { Host::Reset(); }
};

}  // namespace

TEST(HostTest, AnswersTheDownloadAddressAndTheFreeSpaceOfTheDataFolderAndRecordsTheCalls) {
    Log::SetEcho(false);
    char pattern[] = "/tmp/longshot-host-XXXXXX";
    std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(Paths::SetDataFolder(folder));
    ProgramSettings::Set("download_url", "http://127.0.0.1:8880/res/");

    EXPECT_EQ(Host::GetServerUrl(), "http://127.0.0.1:8880/res/");
    // Other programs write to the same disk meanwhile: the answer lies between a reading before and
    // one after, give or take what a busy machine writes in between.
    const auto before = static_cast<int64_t>(std::filesystem::space(folder).available);
    auto space = Host::GetFreeDiskSpace();
    const auto after = static_cast<int64_t>(std::filesystem::space(folder).available);
    ASSERT_TRUE(space.has_value());
    constexpr int64_t kSlack = int64_t(256) << 20;
    EXPECT_GE(*space, std::min(before, after) - kSlack);
    EXPECT_LE(*space, std::max(before, after) + kSlack);

    ProgramSettings::Set("free_disk_space", "123456789012");
    EXPECT_EQ(Host::GetFreeDiskSpace(), 123456789012);
    ProgramSettings::Set("free_disk_space", -1);
    EXPECT_FALSE(Host::GetFreeDiskSpace().has_value());  // the call fails

    ASSERT_EQ(Host::Calls().size(), 4u);
    EXPECT_EQ(Host::Calls()[0].target, "CommonClass");
    EXPECT_EQ(Host::Calls()[0].method, "GetServerUrl");
    EXPECT_EQ(Host::Calls()[1].target, "currentActivity");
    EXPECT_EQ(Host::CallCount("GetFreeDiskSpace"), 3);
    std::filesystem::remove_all(folder);
}

TEST_F(HostCallTest, CallsByNameAnswerTypedValuesAndFailAsADeviceWould) {
    ProgramSettings::Set("region", "ko_KR");
    ProgramSettings::Set("platform_info", R"({"model":"X1"})");
    EXPECT_EQ(Host::CallString(Host::kCommonClass, "GetArea"), "ko_KR");
    EXPECT_EQ(Host::CallString(Host::kActivity, "getPlatformInfo"), R"({"model":"X1"})");
    EXPECT_EQ(Host::CallInt(Host::kActivity, "rewardVideoEnable"), 1);
    Host::SetAnswer("rewardVideoEnable", int32_t(7));
    EXPECT_EQ(Host::CallLong(Host::kActivity, "rewardVideoEnable"), 7);  // an int serves a long call

    // What a device would refuse: unknown objects and methods, a method set to fail, a wrong type.
    EXPECT_THROW(Host::CallVoid("nobody", "Init"), HostError);
    EXPECT_THROW(Host::CallVoid(Host::kCommonClass, "Init"), HostError);
    EXPECT_THROW(Host::CallBool(Host::kCommonClass, "GetArea"), HostError);
    Host::SetFailing("Init");
    EXPECT_THROW(Host::CallVoid(Host::kAnalyticsPlugin, "Init"), HostError);
    Host::SetFailing("Init", false);
    EXPECT_NO_THROW(Host::CallVoid(Host::kAnalyticsPlugin, "Init"));
    ProgramSettings::Set("host_fail", "OnLogin,TraceEvent");
    EXPECT_THROW(Host::CallVoid(Host::kAnalyticsPlugin, "OnLogin", {int32_t(1), int32_t(1)}), HostError);
    ProgramSettings::Set("host_fail", "");

    // Tokens and the device id never reach the record or the trace.
    Device::SetDeviceId("device-1234");
    Trace::Capture(true);
    Host::CallVoid(Host::kActivity, "TraceEvent", {"LaunchUser", "tok3n", "device-1234"});
    Host::CallVoid(Host::kAnalyticsPlugin, "OnEvent", {"Sign", "id|1|device-1234+1"});
    Trace::Capture(false);
    const auto& call = Host::Calls()[Host::Calls().size() - 2];
    EXPECT_EQ(call.arguments, (std::vector<std::string>{"LaunchUser", "<secret>", "<secret>"}));
    EXPECT_EQ(Host::Calls().back().arguments[1], "id|1|<secret>+1");
    for (const auto& line : Trace::Captured()) {
        EXPECT_EQ(line.find("tok3n"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-1234"), std::string::npos) << line;
    }
    ProgramSettings::Set("region", nullptr);
    ProgramSettings::Set("platform_info", nullptr);
}

TEST_F(HostCallTest, CallbacksArriveAtTheNextFrameStartInSendOrder) {
    SceneObject* object = SceneObject::Create("UACommunication");
    object->AddComponent<Receiver_Host>();
    ProgramSettings::Set("price.gem_1", "US$0.99");

    EXPECT_EQ(Host::CallString(Host::kActivity, "GetDetailes", {"gem_1"}), "US$0.99");
    Host::CallVoid(Host::kActivity, "GetBangInfo");
    Host::SetHandler("IsEU", [](const std::vector<Host::Value>&) -> Host::Value {
        Host::SendCallback("UACommunication", "SetBang", "true|80");
        return {};
    });
    Host::CallVoid(Host::kCommonClass, "IsEU");
    std::string error;
    // The text after the callback's name is taken as written, its blanks and "#" kept.
    ASSERT_TRUE(Script::Load("at 0 host SetBang false|0\nat 0 host SetBang a   b#c # d\n", error)) << error;
    EXPECT_TRUE(received_Host.empty());  // nothing arrives inside the call
    Engine::Frame();                // the script queues its callback during this frame start
    Engine::Frame();
    EXPECT_EQ(received_Host,
              (std::vector<std::string>{"ProductDetailes gem_1|US$0.99", "SetBang false|0", "SetBang true|80",
                                        "SetBang false|0", "SetBang a   b#c # d"}));
    EXPECT_TRUE(Host::PendingCallbacks().empty());

    // The trace quotes a callback by its summary, however long it is.
    Trace::Capture(true);
    const size_t from = Trace::Captured().size();
    Host::SendCallback("UACommunication", "SetBang", std::string(1 << 20, '9'));
    Engine::Frame();
    std::vector<std::string> quoted;
    for (size_t i = from; i < Trace::Captured().size(); ++i)
        if (Trace::Captured()[i].find("callback ") != std::string::npos) quoted.push_back(Trace::Captured()[i]);
    Trace::Capture(false);
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_NE(quoted[0].find("callback UACommunication.SetBang (1048576 bytes): 9999"), std::string::npos);
    EXPECT_LT(quoted[0].size(), 200u);
    // Its control bytes (a C1 CSI) and bytes that are no UTF-8 shown escaped, as the script's echo shows
    // them.
    Trace::Capture(true);
    Host::SendCallback("UACommunication", "SetBang",
                       "\xC2\x9B"
                       "31m\x1B[2J\xFF\xFE ok");
    Engine::Frame();
    Trace::Capture(false);
    const std::string escaped = "SetBang (14 bytes): \\xC2\\x9B31m\\x1B[2J\\xFF\\xFE ok\n";
    EXPECT_TRUE(std::any_of(Trace::Captured().begin(), Trace::Captured().end(), [&](const std::string& line) {
        return (line + "\n").find(escaped) != std::string::npos;
    })) << Trace::Captured().back();

    // A bought order comes back at every start until it is acknowledged.
    char pattern[] = "/tmp/longshot-host-XXXXXX";
    std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(Paths::SetDataFolder(folder));
    received_Host.clear();
    Host::CallVoid(Host::kActivity, "Purchase", {"gem_1"});
    ProgramSettings::Set("purchase_result", "1");
    Host::CallVoid(Host::kActivity, "Purchase", {"gem_1"});
    Host::CallVoid(Host::kActivity, "QueryPurchases");
    Host::CallVoid(Host::kActivity, "AcknowledgePurchase", {"GPA.1"});
    Host::CallVoid(Host::kActivity, "QueryPurchases");
    Host::DeliverCallbacks();
    EXPECT_EQ(received_Host,
              (std::vector<std::string>{"OnPurchaseResult gem_1|0|GPA.1", "OnPurchaseResult gem_1|1|",
                                        "OnPurchaseResult gem_1|0|GPA.1"}));
    ProgramSettings::Set("purchase_result", nullptr);
    ProgramSettings::Set("price.gem_1", nullptr);
    SceneObject::Destroy(object);
    Engine::Frame();
    std::filesystem::remove_all(folder);
}

// A run asks for no record: its calls, callbacks and log lines go on working and leave nothing
// behind, however long it plays.
TEST_F(HostCallTest, WithoutATestAskingCallsCallbacksAndLogLinesKeepNoRecord) {
    SceneObject::Create("UACommunication")->AddComponent<Receiver_Host>();
    Host::KeepRecords(false);
    Log::KeepLines(false);
    for (int i = 0; i < 100; ++i) {
        Host::CallVoid(Host::kActivity, "GetBangInfo");
        Host::SendCallback("UACommunication", "SetBang", "true|80");
        Log::Info("a line");
        Engine::Frame();
    }
    const bool nothingKept = Host::Calls().empty() && Host::DeliveredCallbacks().empty() && Log::Lines().empty();
    Host::KeepRecords(true);
    Log::KeepLines(true);
    EXPECT_TRUE(nothingKept);
    EXPECT_GE(received_Host.size(), 100u);  // every callback still arrives
    Host::CallVoid(Host::kActivity, "GetBangInfo");
    Log::Info("kept");
    EXPECT_EQ(Host::CallCount("GetBangInfo"), 1);
    EXPECT_EQ(Log::Lines(), std::vector<std::string>{"info: kept"});
}

TEST_F(HostCallTest, ARewardedVideoEndsAsTheScriptOrTheSettingsTellIt) {
    struct Case {
        const char* line;  // the script's "host video" line
        std::vector<std::string> callbacks;
    } cases[] = {
        {"host video reward 0", {"PlayStart", "onRewarded", "Close"}},
        {"host video close_early", {"PlayStart", "Close"}},
        {"host video reward_twice", {"PlayStart", "onRewarded", "onRewarded", "Close"}},
        {"host video no_fill", {"StateChange 8"}},
    };
    for (const auto& c : cases) {
        Host::Reset();
        std::string error;
        ASSERT_TRUE(Script::Load(std::string("at 0 ") + c.line + "\n", error)) << error;
        Engine::Frame();
        Host::CallVoid(Host::kActivity, "showADRewardVideo");
        Engine::Frame();
        std::vector<std::string> seen;
        for (const auto& cb : Host::DeliveredCallbacks()) {
            std::string name = cb.method.substr(std::string("UIThread_AdmobRewardVideo").size());
            seen.push_back(cb.text.empty() ? name : name + " " + cb.text);
        }
        EXPECT_EQ(seen, c.callbacks) << c.line;
    }
    std::string error;
    for (const char* bad : {"maybe", "", "reward abc", "reward -5", "reward inf", "reward 1e308",
                            "reward 601", "reward 5 more"})
        EXPECT_FALSE(Script::Load(std::string("at 0 host video ") + bad + "\n", error)) << bad;

    // A video with a play time reports its reward only once that much real time has passed.
    Host::Reset();
    ProgramSettings::Set("ad_video_outcome", "reward");
    ProgramSettings::Set("ad_video_seconds", 1);
    Host::CallVoid(Host::kActivity, "showADRewardVideo");
    Engine::RunFrames(30);
    EXPECT_EQ(Host::DeliveredCallbacks().size(), 1u);
    Engine::RunFrames(40);
    EXPECT_EQ(Host::DeliveredCallbacks().size(), 3u);
    ProgramSettings::Set("ad_video_outcome", nullptr);
    ProgramSettings::Set("ad_video_seconds", nullptr);
}

// The open orders are replaced in one step, never rewritten in place, so a kill midway leaves the
// old list or the new one whole.
TEST_F(HostCallTest, TheOpenOrdersFileIsReplacedWholeNeverRewrittenInPlace) {
    char pattern[] = "/tmp/longshot-orders-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(Paths::SetDataFolder(folder));
    const std::string file = folder + "/host_purchases.txt";
    Host::CallVoid(Host::kActivity, "Purchase", {"gem_1"});
    ASSERT_EQ(Paths::ReadText(file), "2\nGPA.1|gem_1\n");
    std::filesystem::create_hard_link(file, folder + "/before");
    Host::CallVoid(Host::kActivity, "Purchase", {"gem_2"});
    EXPECT_EQ(Paths::ReadText(file), "3\nGPA.1|gem_1\nGPA.2|gem_2\n");
    EXPECT_EQ(Paths::ReadText(folder + "/before"), "2\nGPA.1|gem_1\n");  // a new file took the name
    Host::CallVoid(Host::kActivity, "AcknowledgePurchase", {"GPA.1"});
    EXPECT_EQ(Paths::ReadText(file), "3\nGPA.2|gem_2\n");
    EXPECT_EQ(Paths::List(folder, "host_purchases*").size(), 1u);  // nothing left beside it
    std::filesystem::remove_all(folder);
}

// What lies under the orders' names is never followed or waited on: a FIFO as the file is not read
// (it would hold the start), and a link or a FIFO as the file being written gives way to a new file.
TEST_F(HostCallTest, TheOrdersFilesAreNeitherFollowedNorWaitedOn) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/longshot-orders-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(Paths::SetDataFolder(folder));
    const std::string file = folder + "/host_purchases.txt", outside = folder + "-outside";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    Host::CallVoid(Host::kActivity, "QueryPurchases");  // nothing open, and no wait
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO being written" : "a link being written");
        fs::remove(file);
        if (fifo)
            ASSERT_EQ(::mkfifo((file + ".tmp").c_str(), 0600), 0);
        else
            fs::create_symlink(outside, file + ".tmp");
        Host::CallVoid(Host::kActivity, "Purchase", {"gem_1"});
        EXPECT_EQ(Paths::ReadText(file), "2\nGPA.1|gem_1\n");
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(fs::symlink_status(file + ".tmp")));
    }
    fs::remove_all(folder);
}
