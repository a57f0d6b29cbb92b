// The device stand-in and the device clock. Defaults are read in a fresh process (one per test).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/StopSignals.h"

using namespace engine;

TEST(DeviceTest, DefaultsWithoutSettings) {
    EXPECT_EQ(Device::ScreenWidth(), 1920);
    EXPECT_EQ(Device::ScreenHeight(), 1080);
    EXPECT_EQ(Device::Platform(), Platform::Android);
    EXPECT_EQ(Device::SystemLanguage(), "English");
    EXPECT_EQ(Device::AppVersion(), "1.0.0");
    EXPECT_TRUE(Device::IsHandheld());
    EXPECT_EQ(Device::QualityNames(),
              (std::vector<std::string>{"VeryLow", "Low", "Medium", "High", "VeryHigh", "Ultra"}));
    EXPECT_FALSE(Device::QuitRequested());
}

TEST(DeviceTest, StartValuesComeFromTheProgramSettings) {
    ProgramSettings::Set("screen_width", 1280);
    ProgramSettings::Set("screen_height", "720");
    ProgramSettings::Set("platform", "IPhonePlayer");
    ProgramSettings::Set("system_language", "German");
    ProgramSettings::Set("app_version", "1.0.4");
    ProgramSettings::Set("reachability", 1);
    ProgramSettings::Set("handheld", false);
    EXPECT_EQ(Device::ScreenWidth(), 1280);
    EXPECT_EQ(Device::ScreenHeight(), 720);
    EXPECT_EQ(Device::Platform(), Platform::IPhonePlayer);
    EXPECT_EQ(Device::SystemLanguage(), "German");
    EXPECT_EQ(Device::AppVersion(), "1.0.4");
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(Device::IsHandheld());
}

TEST(DeviceTest, QualityLevelsAreSetByIndexAndTraced) {
    Log::SetEcho(false);
    Trace::Capture(true);
    Device::SetQualityLevel(3, true);
    EXPECT_EQ(Device::QualityLevel(), 3);
    Device::SetQualityLevel(0, false);
    EXPECT_EQ(Device::QualityLevel(), 0);
    ASSERT_EQ(Trace::Captured().size(), 2u);
    EXPECT_NE(Trace::Captured()[0].find("device"), std::string::npos);
    EXPECT_NE(Trace::Captured()[0].find("High"), std::string::npos);
    EXPECT_NE(Trace::Captured()[1].find("VeryLow"), std::string::npos);

    for (int bad : {-1, 6}) {
        Device::SetQualityLevel(bad, true);
        EXPECT_EQ(Device::QualityLevel(), 0);
    }
    EXPECT_EQ(Trace::Captured().size(), 2u);
    EXPECT_TRUE(Log::Contains("quality level 6"));

    // A shorter list from the content keeps the index on a level that exists.
    Device::SetQualityLevel(5, true);
    Device::SetQualityNames({"Low", "High"});
    EXPECT_EQ(Device::QualityLevel(), 1);
}

TEST(DeviceTest, QuitGoesThroughTheFrameLoop) {
    Device::OpenURL("https://example.invalid/market");
    EXPECT_EQ(Device::OpenedURLs(), (std::vector<std::string>{"https://example.invalid/market"}));
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_TRUE(Engine::QuitRequested());
}

TEST(DeviceClockTest, StartsAtTheFixedInstantNeverTheWallClock) {
    EXPECT_EQ(DeviceClock::UtcNow(), 1767225600.0);  // 2026-01-01T00:00:00Z
    EXPECT_EQ(DeviceClock::UtcNowSeconds(), 1767225600);
    EXPECT_EQ(DeviceClock::TickCountMs(), 0);
    EXPECT_EQ(DeviceClock::ZoneOffsetSeconds(), 0);
}

TEST(DeviceClockTest, StartsAtTheSettingClockStart) {
    ProgramSettings::Set("clock_start", "2026-03-01T12:30:15.5Z");
    EXPECT_DOUBLE_EQ(DeviceClock::UtcNow(), 1772368215.5);
}

TEST(DeviceClockTest, ABadClockStartIsReportedAndIgnored) {
    Log::SetEcho(false);
    ProgramSettings::Set("clock_start", "yesterday");
    EXPECT_EQ(DeviceClock::UtcNow(), DeviceClock::kDefaultStart);
    EXPECT_TRUE(Log::Contains("clock_start"));
}

// The program keeps the clock in its data folder: the next run there goes on from it, never back
// before its start instant, and a fresh or damaged folder starts at the start instant.
TEST(DeviceClockTest, ARunGoesOnFromTheInstantTheLastRunOnItsFolderKept) {
    Log::SetEcho(false);
    char pattern[] = "/tmp/longshot-clock-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(Paths::SetDataFolder(folder));
    DeviceClock::Resume();  // nothing kept yet
    EXPECT_EQ(DeviceClock::UtcNow(), DeviceClock::kDefaultStart);
    DeviceClock::Advance(65.25);
    ASSERT_TRUE(DeviceClock::Keep());

    struct Case {
        const char* clockStart;  // "" for none
        double resumed;
    };
    for (const Case& c : {Case{"", DeviceClock::kDefaultStart + 65.25},
                          Case{"2025-06-01T00:00:00Z", DeviceClock::kDefaultStart + 65.25},
                          Case{"2027-01-01T00:00:00Z", 1798761600.0}}) {
        DeviceClock::Reset();
        ProgramSettings::Reset();
        if (*c.clockStart) ProgramSettings::Set("clock_start", c.clockStart);
        DeviceClock::Resume();
        EXPECT_DOUBLE_EQ(DeviceClock::UtcNow(), c.resumed) << c.clockStart;
        EXPECT_EQ(DeviceClock::TickCountMs(), 0);  // the device itself starts again
    }

    // A file holding no instant, or one no run can have reached, is damaged: reported and ignored.
    const double year = 365.25 * 86400;
    struct Damaged {
        std::string text;
        const char* report;  // "" when the instant is taken
    };
    for (const Damaged& c :
         {Damaged{"soon\n", "device_clock.txt holds no instant"},
          // quoted as written, not rounded
          Damaged{"1e300\n", "device_clock.txt is damaged: its instant 1e300 lies before 2000"},
          Damaged{"9.2e18\n", "device_clock.txt is damaged: its instant 9.2e18 lies"},
          Damaged{"946684799\n", "device_clock.txt is damaged: its instant 946684799 lies"},
          Damaged{"-9.2e18\n", "device_clock.txt is damaged"},
          Damaged{"1999-12-31T23:59:59Z\n", "is damaged: its instant 1999-12-31T23:59:59Z lies"},
          // Past the window's end the game's 32-bit times would overflow.
          Damaged{"2147483000\n", "its instant 2147483000 lies before 2000 or after 2037"},
          Damaged{"2037-01-01T00:00:01Z\n", "is damaged"},
          Damaged{std::to_string(DeviceClock::kDefaultStart + 100.5 * year), "is damaged"},
          Damaged{"2037-01-01T00:00:00Z\n", ""}}) {
        SCOPED_TRACE(c.text);
        Paths::WriteText(DeviceClock::KeptFile(), c.text);
        DeviceClock::Reset();
        ProgramSettings::Reset();
        Log::ClearLines();
        DeviceClock::Resume();
        if (*c.report) {
            EXPECT_EQ(DeviceClock::UtcNow(), DeviceClock::kDefaultStart);
            EXPECT_TRUE(Log::Contains(c.report)) << (Log::Lines().empty() ? "" : Log::Lines().back());
        } else {
            EXPECT_DOUBLE_EQ(DeviceClock::UtcNow(), DeviceClock::kSaneUntil);
            EXPECT_TRUE(Log::Lines().empty());
        }
        // Every reading of the resumed clock stays a real date.
        EXPECT_GT(DateTime::FromUnixSeconds(DeviceClock::UtcNow()).Year(), 2025);
        EXPECT_EQ(DeviceClock::UtcNowSeconds(), static_cast<int64_t>(DeviceClock::UtcNow()));
    }
    std::filesystem::remove_all(folder);
}

TEST(DeviceClockTest, SetJumpAdvanceAndZone) {
    DeviceClock::Set(1000.75);
    EXPECT_EQ(DeviceClock::UtcNow(), 1000.75);
    EXPECT_EQ(DeviceClock::UtcNowSeconds(), 1000);

    // Sixty frames of 1/60 s make one second of ticks, not 999 ms.
    for (int i = 0; i < 60; ++i) DeviceClock::Advance(1.0 / 60.0);
    EXPECT_NEAR(DeviceClock::UtcNow(), 1001.75, 1e-9);
    EXPECT_EQ(DeviceClock::TickCountMs(), 1000);

    DeviceClock::Advance(-5);  // the frame loop never goes back
    EXPECT_NEAR(DeviceClock::UtcNow(), 1001.75, 1e-9);

    // Jumps and sets move the wall clock only; the tick count keeps counting run time.
    DeviceClock::Jump(-86400);
    EXPECT_NEAR(DeviceClock::UtcNow(), 1001.75 - 86400, 1e-9);
    DeviceClock::Set(-0.5);
    EXPECT_EQ(DeviceClock::UtcNowSeconds(), -1);  // whole seconds round down
    EXPECT_EQ(DeviceClock::TickCountMs(), 1000);

    DeviceClock::SetZoneOffset(8 * 3600);
    DeviceClock::Set(100);
    EXPECT_EQ(DeviceClock::LocalNow(), 100 + 8 * 3600);
    DeviceClock::SetZoneOffset(-5 * 3600);
    EXPECT_EQ(DeviceClock::LocalNow(), 100 - 5 * 3600);
    EXPECT_EQ(DeviceClock::UtcNow(), 100);
}

TEST(DeviceClockTest, FramesAdvanceItByUnscaledTime) {
    DeviceClock::Set(0);
    Time::setTimeScale(0);
    Engine::RunFrames(120);
    EXPECT_NEAR(DeviceClock::UtcNow(), 2.0, 1e-5);  // the frame step is a float
    EXPECT_EQ(DeviceClock::TickCountMs(), 2000);
}

TEST(DeviceClockTest, ParseInstant) {
    struct Case {
        std::string text;
        bool ok;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"1970-01-01T00:00:00Z", true, 0},
        {"2026-01-01T00:00:00Z", true, 1767225600},
        {"2024-02-29T23:59:59Z", true, 1709251199},
        {"1969-12-31T23:59:59Z", true, -1},
        {"2026-01-01T00:00:00.25Z", true, 1767225600.25},
        {"1767225600", true, 1767225600},
        {"12.5", true, 12.5},
        {"2025-02-29T00:00:00Z", false, 0},
        {"2026-13-01T00:00:00Z", false, 0},
        {"2026-01-01T24:00:00Z", false, 0},
        {"2026-01-01 00:00:00Z", false, 0},
        {"2026-01-01T00:00:00", false, 0},
        {"2026-01-01T00:00:00.Z", false, 0},
        {"2026-01-01T00:00:00Zjunk", false, 0},
        {"", false, 0},
        {"inf", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double seconds = -99;
        EXPECT_EQ(DeviceClock::ParseInstant(c.text, seconds), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds);
        }
    }
}

// A folder is held by one opening of its lock at a time, in this process as in another, and is free
// again once that one lets it go.
TEST(DataFolderLockTest, OneHolderAtATime) {
    char pattern[] = "/tmp/longshot-lock-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::string error;
    ASSERT_TRUE(DataFolderLock::Hold(folder, error)) << error;
    const int other = ::open(DataFolderLock::LockFile(folder).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);  // as a second run finds it
    DataFolderLock::Release();
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(DataFolderLock::Hold(folder, error));
    EXPECT_EQ(error, "another run is using it");
    ::close(other);
    EXPECT_FALSE(DataFolderLock::Hold(folder + "/missing", error));
    EXPECT_NE(error.find("cannot be opened: No such file or directory"), std::string::npos) << error;
    EXPECT_TRUE(DataFolderLock::Hold(folder, error));
    DataFolderLock::Release();
    std::filesystem::remove_all(folder);
}

// Only a regular file serves as the lock: a FIFO would hold the start in open() for ever, and a link
// would make or lock a file outside the folder. Each is refused at once, and nothing is made.
TEST(DataFolderLockTest, ALockFileThatIsNoRegularFileIsRefusedAtOnce) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/longshot-lock-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string lock = DataFolderLock::LockFile(folder), outside = folder + "-outside";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* error;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, "is not a regular file"},
        {"a link to a missing file", [&] { fs::create_symlink(outside, lock); }, "is a symbolic link"},
        {"a link to a regular file",
         [&] {
             std::ofstream(folder + "/real") << "";
             fs::create_symlink(folder + "/real", lock);
         },
         "is a symbolic link"},
        {"a folder", [&] { fs::create_directory(lock); }, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        std::string error;
        EXPECT_FALSE(DataFolderLock::Hold(folder, error));
        EXPECT_EQ(error.rfind("its lock file " + lock + " ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(outside));
        fs::remove_all(lock);
    }
    std::filesystem::remove_all(folder);
}

// Caught, SIGHUP, SIGINT and SIGTERM only ask the run to stop; the process goes on to end it itself,
// and a SIGPIPE leaves it to the failed write. A signal the process was started with ignored stays
// ignored.
TEST(StopSignalsTest, ASignalIsARequestNotAnEnd) {
    StopSignals::Reset();  // the test runner may have started us with SIGINT ignored
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
        StopSignals::Catch();
        EXPECT_EQ(StopSignals::Caught(), 0);
        std::raise(SIGPIPE);
        EXPECT_EQ(StopSignals::Caught(), 0);
        std::raise(signal);
        EXPECT_EQ(StopSignals::Caught(), signal);
        StopSignals::Reset();
    }
    // One the run was started with ignored stays ignored.
    std::signal(SIGTERM, SIG_IGN);
    StopSignals::Catch();
    std::raise(SIGTERM);
    EXPECT_EQ(StopSignals::Caught(), 0);
    StopSignals::Reset();
    EXPECT_STREQ(StopSignals::Name(SIGTERM), "SIGTERM");
    EXPECT_STREQ(StopSignals::Name(SIGHUP), "SIGHUP");
}
