// The host application stand-in: answers as the host would and records every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

using namespace engine;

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
