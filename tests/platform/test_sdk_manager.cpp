// The SDK manager's start-up: the callback receiver, the platform record and the version check.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/LocalDataKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/Platform.h"
#include "platform/UACommunication.h"

namespace {

// Runs the SDK manager against a temporary data folder and a scripted host, then checks the scene,
// the platform record and the stored settings. The manager and the record are process-wide, so
// tests clear the state they depend on instead of making new objects. Each test gets its own
// folder, which keeps a version stored by one test from being seen by another.
class SdkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // made.
        char pattern[] = "/tmp/longshot_sdk_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(data));
        engine::Log::SetEcho(false);
        // The record test expects this version and the device id below in the Version and UserID
        // fields.
        engine::Device::SetAppVersion("1.4.0");
        engine::Device::SetDeviceId("dev-42");
    }
    void TearDown() override { std::filesystem::remove_all(data); }
    std::string data;
};

// The receiver is looked up by object name, so one already in the scene under that name must be
// taken as it is.
TEST_F(SdkManagerTest, AReceiverPlacedBeforehandIsUsedAndNoSecondOneIsMade) {
    engine::SceneObject* placed = engine::SceneObject::Create("UACommunication");
    auto* receiver = placed->AddComponent<SDK::UACommunication>();
    SDK::FalcrestSDKMgr::GetInstance().InitALLSDK();
    // Comparing pointers shows that it is the same component, not an equal one made later.
    EXPECT_EQ(engine::SceneObject::Find("UACommunication")->GetComponent<SDK::UACommunication>(), receiver);
    engine::SceneObject::Destroy(placed);
    // Destruction takes effect with the frame, so the lookup below has to come after it.
    engine::Engine::Frame();
    // A second receiver would have survived under the same name. Inactive objects are searched
    // too, so a hidden one would also be found.
    EXPECT_EQ(engine::SceneObject::FindIncludingInactive("UACommunication"), nullptr);
}

struct PlatformCase {
    const char* name;
    std::function<void()> host;  // how the host answers "getPlatformInfo"
    const char* model;
    const char* osVersion;
    const char* region;
    const char* manufacturer;
};

TEST_F(SdkManagerTest, ThePlatformRecordTakesTheHostsAnswerAndNamesTheGameWhateverTheHostSays) {
    const PlatformCase cases[] = {
        {"good",
         [] {
             // The two raw literals join into one JSON text.
             engine::Host::SetAnswer("getPlatformInfo", std::string(R"({"model":"SM-G991B","osVersion":"13",)"
                                                                    R"("region":"KR","manufacturer":"samsung"})"));
         },
         "SM-G991B", "13", "KR", "samsung"},
        {"failing", [] { engine::Host::SetFailing("getPlatformInfo"); }, "Pc", "Android OS", "China", ""},
        {"not JSON", [] { engine::Host::SetAnswer("getPlatformInfo", std::string("model=SM")); }, "Pc", "Android OS",
         "China", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answer or failure set by the case before.
        engine::Host::Reset();
        c.host();
        // Without the reset, a record left from the previous case could pass the checks in place
        // of a new one.
        SDK::Platform::Instance.reset();
        SDK::FalcrestSDKMgr::GetInstance().InitALLSDK();
        ASSERT_TRUE(SDK::Platform::Instance);
        const SDK::Platform& p = *SDK::Platform::Instance;
        EXPECT_EQ(p.Model, c.model);
        EXPECT_EQ(p.OsVersion, c.osVersion);
        EXPECT_EQ(p.Region, c.region);
        EXPECT_EQ(p.Manufacturer, c.manufacturer);
        // From here on the values are the same for all three cases: they do not depend on the
        // host's answer.
        EXPECT_EQ(p.Os, "Android");
        EXPECT_EQ(p.GameID, 100);
        EXPECT_EQ(p.ChannelID, 3);
        EXPECT_EQ(p.Version, "1.4.0");
        EXPECT_EQ(p.UserID, "dev-42");
        EXPECT_EQ(p.Server_Port, "3563");
    }
}

TEST_F(SdkManagerTest, OnlyTheFirstRunOfAVersionIsNew) {
    auto& sdk = SDK::FalcrestSDKMgr::GetInstance();
    EXPECT_TRUE(sdk.GetIsNewAppVersion());
    EXPECT_TRUE(sdk.GetIsNewAppVersion());  // the whole run keeps its answer
    EXPECT_EQ(engine::Settings::GetString(LocalDataKey::KEY_AppVersion, ""), "1.4.0");
    // The flag holds the answer for the run. Once it is cleared, the stored 1.4.0 is compared with
    // the app's 1.4.0 again, and an equal version is not new.
    sdk.IsInitNewAppVersion = false;  // the next run of the same version
    EXPECT_FALSE(sdk.GetIsNewAppVersion());
}

}  // namespace
