// Chapter and weapon downloads against a real HTTP server on 127.0.0.1 that serves the files of the
// sample download lists (tests/resources/fixtures) under "v1/android/".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/GameRoot.h"
#include "data/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"
#include "resources/Downloader.h"
#include "resources/HConstant.h"
#include "resources/HUtils.h"
#include "resources/MultiDownloader.h"
#include "resources/ResMgr.h"
#include "support/TestHttpServer.h"
#include "ui/popups/HudManager.h"

using namespace FrameWork::HotUpdate;
using engine::Paths;
using engine::Settings;
using test_support::RunFramesUntil;
using test_support::TestHttpServer;
using Mode = TestHttpServer::Mode;
namespace fs = std::filesystem;

namespace {

const std::string kScene = "scene/scenes_city02_01";  // 98341 bytes
const std::string kUi = "ui/outgame2";                // 24581 bytes
const std::string kWeapon = "weapon/awm";             // 65547 bytes
const std::vector<std::string> kServed = {kScene,  kScene + ".manifest", kUi, kUi + ".manifest",
                                          kWeapon, kWeapon + ".manifest"};

std::string Fixture(const std::string& path) {
    return *Paths::ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/tests/resources/fixtures/" + path);
}

std::string Served(const std::string& path) {
    return "v1/android/" + path;
}

// Listener that keeps what it was told.
struct Heard {
    std::vector<std::string> texts;
    void On(const std::string& text) { texts.push_back(text); }
    engine::Event<const std::string&>::Slot Slot() { return engine::Handler::Of(this, &Heard::On); }
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/longshot-downloads-XXXXXX";
        folder = mkdtemp(pattern);
        Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        ASSERT_TRUE(Paths::SetDataFolder(folder + "/data"));
        Settings::Reload();
        for (auto& path : kServed) server.Serve(Served(path), Fixture(path));
        HConstant::WEB_ASSETS_BUNDLE_URL = server.BaseUrl();
        HConstant::SERVIER_GAME_VERSION = "v1";
        HConstant::DOWNLOAD_TIME_OUT = 2;
        HConstant::DOWNLOAD_RETRY_DELAY = 0.05f;
        // The root hosts the routines; its start sequence is not part of these tests.
        GameRoot::Instance()->setEnabled(false);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Local(const std::string& path) { return HUtils::DataPath() + path; }
    std::vector<std::string> Ranges(const std::string& path) const {
        std::vector<std::string> ranges;
        for (auto& r : server.RequestsOf(Served(path))) ranges.push_back(r.range);
        return ranges;
    }
    static std::shared_ptr<MultiDownloader> Queue(const std::string& asset, DownLoadType type) {
        auto d = std::make_shared<MultiDownloader>(asset, type);
        DownloadMgr::Instance().DownloadQueue.push_back(d);
        return d;
    }
    static bool Ended(const std::shared_ptr<MultiDownloader>& d, double seconds = 10) {
        return RunFramesUntil([&] { return d->isAllDownloadComplete || d->isDownloadFailed; }, seconds);
    }
    static void RegisterList(const std::string& name, const std::string& text) {
        FrameWork::ResMgr::Instance().RemoveCache(HUtils::ListPath(name));
        engine::Resources::Unregister(HUtils::ListPath(name));
        engine::Resources::Register(HUtils::ListPath(name), std::make_shared<engine::TextAsset>(name, text));
    }

    std::string folder;
    TestHttpServer server;
    DownloadMgr& mgr = DownloadMgr::Instance();
};

}  // namespace

// The address is a setting of the build: the development server's until the enter page sets the
// host's, which holds from then on.
TEST(DownloadAddress, IsTheDevelopmentSettingUntilTheEnterPageSetsTheHostsOne) {
    engine::Log::SetEcho(false);
    engine::ProgramSettings::Load(std::string(LONGSHOT_BUILT_CONTENT) + "/settings.json");
    EXPECT_EQ(engine::ProgramSettings::GetString("dev_download_url"), "http://127.0.0.1:8880/");  // the sample's

    engine::ProgramSettings::Set("dev_download_url", "http://10.0.0.5:9000/");
    engine::ProgramSettings::Set("download_url", "https://cdn.example/");
    HConstant::SERVIER_GAME_VERSION = "v1";
    const std::string listed = "/" + HUtils::GetPlatform() + "/scene/a";
    EXPECT_EQ(Downloader("scene/a", 1, "").url(), "http://10.0.0.5:9000/v1" + listed);

    HConstant::WEB_ASSETS_BUNDLE_URL = engine::Host::GetServerUrl();  // as the enter page does
    engine::ProgramSettings::Set("dev_download_url", "http://10.0.0.6:9000/");
    EXPECT_EQ(Downloader("scene/a", 1, "").url(), "https://cdn.example/v1" + listed);
}

TEST_F(DownloadTest, AChapterCutHalfWayResumesWithARangePassesItsMd5AndLeavesItsDoneFlag) {
    server.SetMode(Served(kScene), Mode::Cut, 49170, 1);
    auto chapter = Queue("chapter2", DownLoadType::Chapter);
    Heard success;
    chapter->OnDownloadSuccess += success.Slot();
    mgr.StartCheckDownloader();

    // While it runs, the file of downloads under way names exactly this asset and its kind.
    ASSERT_TRUE(RunFramesUntil([&] { return mgr.IsDownloadingAsset("chapter2"); }, 5));
    EXPECT_EQ(Paths::ReadText(HUtils::DataPath() + "incompleteDownload.json"), R"({"chapter2":1})");
    ASSERT_TRUE(Ended(chapter));

    EXPECT_TRUE(chapter->isAllDownloadComplete);
    EXPECT_EQ(Ranges(kScene), (std::vector<std::string>{"bytes=0-98341", "bytes=49170-98341"}));
    EXPECT_EQ(Ranges(kUi), (std::vector<std::string>{"bytes=0-24581"}));
    EXPECT_TRUE(Ranges(kScene + ".manifest").empty());  // a chapter fetches no manifest
    EXPECT_EQ(Paths::ReadText(Local(kScene)), Fixture(kScene));
    EXPECT_EQ(Paths::ReadText(Local(kUi)), Fixture(kUi));
    EXPECT_FALSE(Paths::Exists(Local("scene/scenes_city02_01.temp")));
    EXPECT_EQ(success.texts, std::vector<std::string>{"chapter2"});
    EXPECT_EQ(Settings::GetInt("chapter2"), 1);
    EXPECT_TRUE(HUtils::IsDownloaded("chapter2"));
    EXPECT_EQ(chapter->TotalSize(), 98341 + 24581);
    EXPECT_FLOAT_EQ(chapter->TotalProgress, 1.0f);
    EXPECT_FALSE(mgr.IsDownloadingAsset("chapter2"));
    EXPECT_FALSE(Paths::Exists(HUtils::DataPath() + "incompleteDownload.json"));

    // Everything on the device: a new download of the chapter fetches nothing and succeeds.
    auto again = std::make_shared<MultiDownloader>("chapter2", DownLoadType::Chapter);
    Heard againSuccess;
    again->OnDownloadSuccess += againSuccess.Slot();
    size_t requests = server.Requests().size();
    again->StartDownLoadFile();
    EXPECT_TRUE(again->isAllDownloadComplete);
    EXPECT_EQ(againSuccess.texts, std::vector<std::string>{"chapter2"});
    EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(DownloadTest, ACorruptPartFileFailsItsMd5AndIsFetchedAgainFromTheStart) {
    // A part file of the full length but the wrong bytes: nothing is copied (its request is
    // released at once), the MD5 fails, the part file goes and the file comes again whole.
    ASSERT_TRUE(Paths::CreateFolder(Local("weapon")));
    ASSERT_TRUE(Paths::WriteText(Local("weapon/awm.temp"), std::string(65547, 'x')));
    auto weapon = Queue("AWM", DownLoadType::Weapon);
    mgr.StartCheckDownloader();
    ASSERT_TRUE(Ended(weapon));

    EXPECT_TRUE(weapon->isAllDownloadComplete);
    auto ranges = Ranges(kWeapon);
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.back(), "bytes=0-65547");
    EXPECT_LE(ranges.size(), 2u);
    EXPECT_TRUE(Ranges(kWeapon + ".manifest").empty());  // only the line naming the model itself
    EXPECT_EQ(Paths::ReadText(Local(kWeapon)), Fixture(kWeapon));
    EXPECT_FALSE(Paths::Exists(Local("weapon/awm.temp")));
    EXPECT_EQ(Settings::GetInt("AWM"), 1);
}

TEST_F(DownloadTest, ServerFaultsAreRetriedAndOnlyFileContentIsWritten) {
    struct Case {
        std::string name;
        Mode mode;
        int value;
        int times;
        size_t partBytes;  // correct bytes already in the part file
        bool succeeds;
        std::vector<std::string> ranges;
        std::string served = Fixture(kWeapon);  // what the server holds under the file's name
        std::string reason = "404";             // in the failure told
        size_t kept = 0;                        // bytes left in the part file by a failed download
    };
    auto from = [](std::vector<int> firsts) {
        std::vector<std::string> ranges;
        for (int first : firsts) ranges.push_back("bytes=" + std::to_string(first) + "-65547");
        return ranges;
    };
    const std::vector<Case> cases = {
        // 200 for a range request: the part file starts again at byte 0 rather than growing twice.
        {"ignores the range", Mode::IgnoreRange, 0, -1, 30000, true, {"bytes=30000-65547"}},
        {"fails once", Mode::Fail, 500, 1, 0, true, {"bytes=0-65547", "bytes=0-65547"}},
        {"stalls past the time-out", Mode::Stall, 0, 1, 0, true, {"bytes=0-65547", "bytes=0-65547"}},
        // An error page is never file content; the retries are bounded and the failure is told.
        {"answers 404", Mode::Fail, 404, -1, 1000, false, std::vector<std::string>(5, "bytes=1000-65547"), Fixture(kWeapon),
         "404", 1000},
        // Progress is bytes past the furthest point reached, enough of them: an answer that starts
        // again from byte 0 and breaks off where the last one did, or that brings a byte at a time,
        // is a failure like any other, not progress.
        {"sends the whole file from its start and cuts it at the same byte", Mode::CutWhole, 30000, -1, 0, false,
         from({0, 30000, 30000, 30000, 30000}), Fixture(kWeapon), "", 30000},
        {"sends one byte an answer", Mode::Cut, 1, -1, 0, false, from({0, 1, 2, 3, 4}), Fixture(kWeapon), "", 5},
        // Enough new bytes each time is progress however many answers it takes.
        {"cuts each answer after 20,000 bytes", Mode::Cut, 20000, -1, 0, true, from({0, 20000, 40000, 60000})},
        // An answer longer than the listed file, or one without end, is a wrong file however many
        // bytes it brought: it goes, and after the set number of tries the download fails.
        {"answers a longer file", Mode::Normal, 0, -1, 0, false, std::vector<std::string>(5, "bytes=0-65547"),
         Fixture(kWeapon) + std::string(5000, 'x'), "longer than the listed 65547 bytes"},
        {"answers without end", Mode::Endless, 0, -1, 1000, false,
         {"bytes=1000-65547", "bytes=0-65547", "bytes=0-65547", "bytes=0-65547", "bytes=0-65547"},
         Fixture(kWeapon), "longer than the listed 65547 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Paths::Delete(HUtils::DataPath());
        Settings::DeleteAll();
        ASSERT_TRUE(Paths::CreateFolder(Local("weapon")));
        if (c.partBytes) {
            ASSERT_TRUE(Paths::WriteText(Local("weapon/awm.temp"), Fixture(kWeapon).substr(0, c.partBytes)));
        }
        TestHttpServer faulty;
        faulty.Serve(Served(kWeapon), c.served);
        faulty.SetMode(Served(kWeapon), c.mode, c.value, c.times);
        HConstant::WEB_ASSETS_BUNDLE_URL = faulty.BaseUrl();
        HConstant::DOWNLOAD_TIME_OUT = 1;

        auto weapon = std::make_shared<MultiDownloader>("AWM", DownLoadType::Weapon);
        Heard failed;
        weapon->OnDownloadFailed += failed.Slot();
        weapon->StartDownLoadFile();
        ASSERT_TRUE(Ended(weapon));

        std::vector<std::string> ranges;
        for (auto& r : faulty.RequestsOf(Served(kWeapon))) ranges.push_back(r.range);
        EXPECT_EQ(ranges, c.ranges);
        EXPECT_EQ(weapon->isAllDownloadComplete, c.succeeds);
        EXPECT_EQ(HUtils::IsDownloaded("AWM"), c.succeeds);
        if (c.succeeds) {
            EXPECT_EQ(Paths::ReadText(Local(kWeapon)), Fixture(kWeapon));
            EXPECT_TRUE(failed.texts.empty());
        } else {
            EXPECT_FALSE(Paths::Exists(Local(kWeapon)));
            if (c.kept)
                EXPECT_EQ(Paths::ReadText(Local("weapon/awm.temp")), Fixture(kWeapon).substr(0, c.kept));
            else
                EXPECT_FALSE(Paths::Exists(Local("weapon/awm.temp")));
            EXPECT_EQ(failed.texts, std::vector<std::string>{"AWM"});
            EXPECT_NE(weapon->failReason.find(c.reason), std::string::npos) << weapon->failReason;
            EXPECT_FALSE(mgr.IsDownloadingAsset("AWM"));
            EXPECT_FALSE(Paths::Exists(HUtils::DataPath() + "incompleteDownload.json"));
        }
    }
}

TEST_F(DownloadTest, TheQueueRunsOneAssetAtATimeAndGoesOnAfterAFailure) {
    server.SetMode(Served(kWeapon), Mode::Fail, 404);
    auto weapon = Queue("AWM", DownLoadType::Weapon);
    auto noList = Queue("chapter5", DownLoadType::Chapter);
    auto chapter = Queue("chapter2", DownLoadType::Chapter);
    Heard failures;
    weapon->OnDownloadFailed += failures.Slot();
    noList->OnDownloadFailed += failures.Slot();
    mgr.StartCheckDownloader();

    size_t mostActive = 0;
    bool chapterStartedEarly = false;
    ASSERT_TRUE(RunFramesUntil(
        [&] {
            mostActive = std::max(mostActive, mgr.DownloadingList().size());
            if (!server.RequestsOf(Served(kScene)).empty() && !weapon->isDownloadFailed)
                chapterStartedEarly = true;
            return chapter->isAllDownloadComplete || chapter->isDownloadFailed;
        },
        15));

    EXPECT_EQ(mostActive, 1u);
    EXPECT_FALSE(chapterStartedEarly);
    EXPECT_EQ(failures.texts, (std::vector<std::string>{"AWM", "chapter5"}));
    EXPECT_TRUE(chapter->isAllDownloadComplete);
    EXPECT_TRUE(HUtils::IsDownloaded("chapter2"));
    EXPECT_FALSE(HUtils::IsDownloaded("AWM"));
    EXPECT_TRUE(mgr.DownloadQueue.empty());

    // A failed downloader may be queued again once the server is back.
    server.SetMode(Served(kWeapon), Mode::Normal);
    mgr.DownloadQueue.push_back(weapon);
    ASSERT_TRUE(RunFramesUntil([&] { return weapon->isAllDownloadComplete; }, 10));
    EXPECT_EQ(weapon->TotalSize(), 65547);
    EXPECT_TRUE(HUtils::IsDownloaded("AWM"));
}

TEST_F(DownloadTest, ADownloadThatCannotStartFailsAtOnceAndFetchesNothing) {
    struct Case {
        std::string name;
        std::string list;  // chapter3's list; empty: the list is missing
        std::string freeSpace;
        std::string reason;  // part of the failure text
    };
    const std::string good = "ui/outgame3|22df921d6dff6c92505df7832eb59d26|24581\r\n";
    const std::string md5 = "|00000000000000000000000000000000|10\r\n";
    const std::vector<Case> cases = {
        {"no list", "", "", "no download list"},
        {"a line leaving the folder", good + "../escape.bin" + md5, "", "refused path"},
        {"a line climbing out of a subfolder", "ui/../../../escape.bin" + md5, "", "refused path"},
        {"an absolute path", "/tmp/escape.bin" + md5, "", "refused path"},
        {"a path not in plain form", "ui/./outgame3" + md5, "", "refused path"},
        {"a folder in place of a file", "ui/" + md5, "", "refused path"},
        {"a size that is no number", "ui/outgame3|22df921d6dff6c92505df7832eb59d26|big\r\n", "", "malformed"},
        // The free-space cases come last: a program setting set by a test stays for the run.
        {"too little free space", good, "24580", "free disk space"},
        {"the host cannot tell the free space", good, "-1", "free disk space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.list.empty())
            engine::Resources::Unregister(HUtils::ListPath("chapter3"));
        else
            RegisterList("chapter3", c.list);
        if (!c.freeSpace.empty()) engine::ProgramSettings::Set("free_disk_space", c.freeSpace);
        size_t popups = HudManager::Instance().Shown().size();

        auto chapter = std::make_shared<MultiDownloader>("chapter3", DownLoadType::Chapter);
        Heard failed;
        chapter->OnDownloadFailed += failed.Slot();
        chapter->StartDownLoadFile();
        engine::Engine::RunFrames(3);

        EXPECT_TRUE(chapter->isDownloadFailed);
        EXPECT_NE(chapter->failReason.find(c.reason), std::string::npos) << chapter->failReason;
        EXPECT_FALSE(chapter->isDownloading);
        EXPECT_EQ(failed.texts, std::vector<std::string>{"chapter3"}) << chapter->failReason;
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_FALSE(Paths::Exists(folder + "/data/escape.bin"));
        EXPECT_FALSE(Paths::Exists("/tmp/escape.bin"));
        bool warned = HudManager::Instance().Shown().size() > popups &&
                      HudManager::Instance().Shown().back().find(Wexlo::Localization::GetText("warn003")) !=
                          std::string::npos;
        EXPECT_EQ(warned, !c.freeSpace.empty()) << chapter->failReason;
    }
    EXPECT_EQ(engine::Host::CallCount("GetFreeDiskSpace"), 2);  // asked only once a list was accepted
}

TEST_F(DownloadTest, ASecondDownloaderOfAnActiveAssetFailsWhileTheFirstGoesOn) {
    auto first = std::make_shared<MultiDownloader>("chapter2", DownLoadType::Chapter);
    first->StartDownLoadFile();
    ASSERT_TRUE(mgr.IsDownloadingAsset("chapter2"));

    auto second = std::make_shared<MultiDownloader>("chapter2", DownLoadType::Chapter);
    second->StartDownLoadFile();
    EXPECT_TRUE(second->isDownloadFailed);
    EXPECT_EQ(mgr.GetDownloadingDownloader("chapter2"), first);
    EXPECT_EQ(Paths::ReadText(HUtils::DataPath() + "incompleteDownload.json"), R"({"chapter2":1})");

    ASSERT_TRUE(Ended(first));
    EXPECT_TRUE(first->isAllDownloadComplete);
    EXPECT_EQ(server.RequestsOf(Served(kScene)).size(), 1u);
}

TEST_F(DownloadTest, APausedTransferIsReportedSlowEachSecondAndNormalOnceAfterResuming) {
    server.SetMode(Served(kWeapon), Mode::Steps, 8192, 1);
    HConstant::DOWNLOAD_TIME_OUT = 10;
    auto weapon = Queue("AWM", DownLoadType::Weapon);
    Heard slow, normal;
    weapon->OnNetWorkTooLower += slow.Slot();
    weapon->OnNetWorkNormal += normal.Slot();
    mgr.StartCheckDownloader();
    ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests().empty(); }, 5));
    mgr.PauseAllDownload();

    engine::Engine::RunSeconds(4.0);  // the first judgement falls 2 s after the start, then one a second
    EXPECT_GE(slow.texts.size(), 2u);
    EXPECT_EQ(slow.texts.front(), "NetworkSpeedTolower");
    EXPECT_TRUE(normal.texts.empty());

    mgr.ResumeAllDownload();
    server.Step();
    ASSERT_TRUE(RunFramesUntil([&] { return weapon->CurrentSize() == 8192; }, 5));
    engine::Engine::RunSeconds(1.5);
    EXPECT_EQ(normal.texts, std::vector<std::string>{"NetworkNormal"});

    server.ReleaseStalls();
    ASSERT_TRUE(Ended(weapon));
    EXPECT_TRUE(weapon->isAllDownloadComplete);
}

TEST_F(DownloadTest, TheSizeTableSumsEachChapterListAndNamesEveryWeaponFile) {
    RegisterList("chapter3", "a|x|100\r\nb|y|250\r\n");
    mgr.InitDownloadSize();
    auto& sizes = mgr.DownloadResourceSizeDic;
    EXPECT_EQ(sizes.at("chapter2"), std::to_string(98341 + 102 + 24581 + 92));
    EXPECT_EQ(sizes.at("chapter3"), "350");
    EXPECT_EQ(sizes.count("chapter4"), 0u);  // no list, no size
    EXPECT_EQ(sizes.at("awm"), "65547");
    EXPECT_EQ(sizes.at("awm.manifest"), "90");
}

TEST_F(DownloadTest, TheFileCheckRemovesStaleFilesAndTheirDoneFlags) {
    auto line = [](const std::string& path) {
        return path + "|" + Paths::Md5OfText(Fixture(path)) + "|" + std::to_string(Fixture(path).size()) +
               "\r\n";
    };
    RegisterList("hotFiles",
                 "version 3\r\nname|md5|size\r\nchapter6.txt|a|1\r\nchapter7.txt|a|1\r\nweapon.txt|b|2\r\n"
                 "weaponMap.json|c|3\r\nandroid.manifest|d|4\r\nchapter9.txt|e|5\r\n");
    RegisterList("chapter6", line(kScene));
    RegisterList("chapter7", line(kUi));
    RegisterList("weaponMap", R"({"awm": "AWM"})");
    for (auto& path : {kScene, kUi, kWeapon}) {
        ASSERT_TRUE(Paths::CreateFolder(Local(path).substr(0, Local(path).rfind('/'))));
        ASSERT_TRUE(Paths::WriteText(Local(path), Fixture(path)));
    }
    ASSERT_TRUE(Paths::WriteText(Local(kUi), "changed by an update"));
    ASSERT_TRUE(Paths::WriteText(Local(kWeapon), "changed by an update"));
    for (auto key : {"chapter6", "chapter7", "chapter9", "AWM"}) Settings::SetInt(key, 1);

    HUtils::CheckFiles();

    EXPECT_TRUE(Paths::IsFile(Local(kScene)));  // matching: kept with its flag
    EXPECT_TRUE(HUtils::IsDownloaded("chapter6"));
    EXPECT_FALSE(Paths::Exists(Local(kUi)));
    EXPECT_FALSE(HUtils::IsDownloaded("chapter7"));
    EXPECT_FALSE(Paths::Exists(Local(kWeapon)));
    EXPECT_FALSE(HUtils::IsDownloaded("AWM"));
    EXPECT_TRUE(HUtils::IsDownloaded("chapter9"));  // its list is missing: skipped
    EXPECT_TRUE(HUtils::IsDownloaded("chapter1"));

    // A chapter file that is simply absent clears the flag as well.
    ASSERT_TRUE(Paths::Delete(Local(kScene)));
    HUtils::CheckFiles();
    EXPECT_FALSE(HUtils::IsDownloaded("chapter6"));
}
