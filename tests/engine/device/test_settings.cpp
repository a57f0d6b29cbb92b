// The device key/value store, the program settings and the file helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, with the data folder one level down in "data". Tests can
// therefore put other files beside the store (a settings file, a blocker, a second data folder)
// without the store seeing them.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearLines();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/longshot-settings-XXXXXX";
        folder = mkdtemp(pattern);
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on against
        // some other data folder.
        ASSERT_TRUE(Paths::SetDataFolder(folder + "/data"));
        // Comes after the folder is set, so the store takes its values from this folder's file,
        // which does not exist yet.
        Settings::Reload();
    }
    void TearDown() override { fs::remove_all(folder); }

    // rfind with position 0 can match only at the start of a line, so a line that merely mentions
    // "error:" further in is not counted. The count goes back to zero with Log::ClearLines.
    int ErrorLines() const {
        int n = 0;
        for (auto& line : Log::Lines()) n += line.rfind("error:", 0) == 0;
        return n;
    }

    std::string folder;
};

using SettingsTest = TempFolderTest;
using PathsTest = TempFolderTest;
using ProgramSettingsTest = TempFolderTest;

}  // namespace

// Reload stands for the restart: it rereads the file, so a value seen after it must have been
// written there.
TEST_F(SettingsTest, ValuesSurviveARestartWithTheirTypes) {
    const std::string longKey = "LDK_StoryAutoNewChapterSignPre__39_3";
    Settings::SetInt(longKey, 1);
    Settings::SetInt("min", std::numeric_limits<int32_t>::min());
    Settings::SetInt("max", std::numeric_limits<int32_t>::max());
    // 0.1 has no exact binary form, so the file must hold enough digits to give back the very same
    // float.
    Settings::SetFloat("IsFirstBuyEP", 0.1f);
    // Close to the lowest finite float: a careless trip through text or double could turn it into
    // minus infinity.
    Settings::SetFloat("big", -3.4e38f);
    Settings::SetString("KEY_Quality", "High");
    Settings::SetString("text", "a \"quoted\" line\nwith ümlauts and |pipes|");
    Settings::SetString("empty", "");

    // Written before the set returned: no Save, and no temporary file left behind.
    EXPECT_TRUE(Paths::IsFile(Settings::FilePath()));
    EXPECT_FALSE(Paths::Exists(Settings::FilePath() + ".tmp"));
    Settings::Reload();

    EXPECT_EQ(Settings::GetInt(longKey), 1);
    EXPECT_EQ(Settings::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Settings::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Settings::GetFloat("IsFirstBuyEP"), 0.1f);  // exact, not merely close
    EXPECT_EQ(Settings::GetFloat("big"), -3.4e38f);
    EXPECT_EQ(Settings::GetString("KEY_Quality"), "High");
    EXPECT_EQ(Settings::GetString("text"), "a \"quoted\" line\nwith ümlauts and |pipes|");
    EXPECT_TRUE(Settings::HasKey("empty"));
    // A stored empty string is a value. If it were taken for a missing key, "def" would come back.
    EXPECT_EQ(Settings::GetString("empty", "def"), "");
    EXPECT_EQ(ErrorLines(), 0);
}

// Getters do not convert between types. Every default here differs from the stored value, so a
// quiet conversion (1.0 read as 1, or 30 as 30.0) would show.
TEST_F(SettingsTest, AKeyOfAnotherTypeOrAMissingKeyGivesTheDefault) {
    Settings::SetFloat("IsFirstBuyEP", 1.0f);
    Settings::SetInt("KEY_Fps", 30);
    Settings::SetString("KEY_Quality", "Low");

    EXPECT_EQ(Settings::GetInt("IsFirstBuyEP", -1), -1);
    EXPECT_EQ(Settings::GetString("IsFirstBuyEP", "d"), "d");
    EXPECT_EQ(Settings::GetFloat("KEY_Fps", 2.5f), 2.5f);
    EXPECT_EQ(Settings::GetInt("KEY_Quality", 7), 7);
    EXPECT_EQ(Settings::GetInt("missing", 60), 60);
    EXPECT_FALSE(Settings::HasKey("missing"));

    // A set of another type replaces the value and its type.
    Settings::SetString("KEY_Fps", "60");
    // Rereading shows that the new type reached the file too, not just the value in memory.
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("KEY_Fps", 0), 0);
    EXPECT_EQ(Settings::GetString("KEY_Fps"), "60");
}

TEST_F(SettingsTest, DeletesReachTheFileAndSaveIsOnlyCounted) {
    Settings::SetInt("SettingMusicKey", 0);
    Settings::SetInt("SettingSoundKey", 0);
    Settings::SetString("CDK_UsedBefore", "A|B");
    Settings::DeleteKey("SettingMusicKey");
    // Deleting a key that was never set must do no harm to the others.
    Settings::DeleteKey("never-set");
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("SettingMusicKey"));
    // The stored value was 0, so getting the default 1 proves the key is gone, while the 0 on the
    // next line proves its neighbour stayed.
    EXPECT_EQ(Settings::GetInt("SettingMusicKey", 1), 1);
    EXPECT_EQ(Settings::GetInt("SettingSoundKey", 1), 0);

    const auto before = Paths::ReadText(Settings::FilePath());
    Settings::Save();
    Settings::Save();
    // Only the two explicit calls count. The sets and deletes above write the file as well, but
    // not by way of Save.
    EXPECT_EQ(Settings::SaveCalls(), 2);
    EXPECT_EQ(Paths::ReadText(Settings::FilePath()), before);

    Settings::DeleteAll();
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("SettingSoundKey"));
    EXPECT_FALSE(Settings::HasKey("CDK_UsedBefore"));
}

// The damaged file is kept beside the new one, and the report says where.
TEST_F(SettingsTest, ADamagedFileGivesDefaultsIsReportedOnceKeptAsideAndReplaced) {
    // An empty file, an object without its closing brace, valid JSON that is no object, and raw
    // bytes. The last needs its length of 10 given, because it holds a zero byte at which a plain
    // literal would end.
    const std::vector<std::string> damages = {
        "",
        "{\"a\": {\"type\": \"int\", \"value\": 1}",  // cut short
        "[1, 2]",
        std::string("\xff\xfe\x00garbage", 10),
    };
    for (const auto& text : damages) {
        SCOPED_TRACE(text);
        Log::ClearLines();
        // Written past the store, straight to its file, so the damage is noticed only at the
        // Reload.
        ASSERT_TRUE(Paths::WriteText(Settings::FilePath(), text));
        Settings::Reload();
        // The second text still holds a complete "a" of 1, yet the default 9 is expected: nothing
        // is salvaged from a file that does not parse as a whole.
        EXPECT_EQ(Settings::GetInt("a", 9), 9);
        EXPECT_EQ(Settings::GetString("b", "d"), "d");
        EXPECT_FALSE(Settings::HasKey("a"));
        // Three reads have gone by and there is still one error: the report belongs to loading the
        // file, not to each get.
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(Log::Contains("kept as " + Settings::FilePath() + ".damaged"));
        // From the second round on, a ".damaged" file from the round before is already there, so
        // this also checks that the newer one takes its place.
        EXPECT_EQ(Paths::ReadText(Settings::FilePath() + ".damaged"), text);

        Settings::SetInt("b", 2);
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("b"), 2);
        EXPECT_EQ(ErrorLines(), 1);  // the rewritten file reads cleanly
    }
}

TEST_F(SettingsTest, AnUnreadableEntryIsSkippedAndReportedAndTheOthersAreKept) {
    // In turn: no object at all, a type without a value, a type the store does not have, an int of
    // 2^32 that would wrap to 0 in 32 bits, and a float holding text.
    const std::vector<std::string> entries = {
        "5",
        "{\"type\": \"bool\"}",
        "{\"type\": \"bool\", \"value\": true}",
        "{\"type\": \"int\", \"value\": 4294967296}",
        "{\"type\": \"float\", \"value\": \"x\"}",
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry);
        Log::ClearLines();
        // The bad entry stands between two good ones, so a reader that stopped at it would lose
        // "s".
        const std::string text = "{\"a\": {\"type\": \"int\", \"value\": 1}, \"bad\": " + entry +
                                 ", \"s\": {\"type\": \"string\", \"value\": \"t\"}}";
        ASSERT_TRUE(Paths::WriteText(Settings::FilePath(), text));
        Settings::Reload();
        // The skipped entry is not lost with the next write: the whole file is kept aside.
        EXPECT_EQ(Paths::ReadText(Settings::FilePath() + ".damaged"), text);
        EXPECT_TRUE(Log::Contains("the whole file as " + Settings::FilePath() + ".damaged"));
        EXPECT_EQ(Settings::GetInt("a"), 1);
        EXPECT_EQ(Settings::GetString("s"), "t");
        EXPECT_FALSE(Settings::HasKey("bad"));
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(Log::Contains("skipped the unreadable entries \"bad\""));

        // The next write keeps every readable key.
        Settings::SetInt("b", 2);
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("a"), 1);
        EXPECT_EQ(Settings::GetString("s"), "t");
        EXPECT_EQ(Settings::GetInt("b"), 2);
        // The rewritten file no longer has the bad entry, so this second load adds no error to the
        // first.
        EXPECT_EQ(ErrorLines(), 1);
    }
}

// JSON has no number for NaN or the infinities. Each needs a form of its own in the file that the
// next load accepts, or the entry would be lost or reported.
TEST_F(SettingsTest, FloatsJsonCannotHoldDoNotSpoilTheFile) {
    Settings::SetInt("keep", 3);
    Settings::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Settings::SetFloat("inf", std::numeric_limits<float>::infinity());
    Settings::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    Settings::Reload();
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_EQ(Settings::GetInt("keep"), 3);
    // NaN is unequal even to itself, so EXPECT_EQ could never pass here.
    EXPECT_TRUE(std::isnan(Settings::GetFloat("nan")));
    EXPECT_EQ(Settings::GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Settings::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
}

TEST_F(SettingsTest, AnUnwritableFolderIsReportedAndTheValueStaysForTheRun) {
    // A file in the folder's place blocks the write for every user, whereas removed permissions
    // would not stop a test run as root.
    ASSERT_TRUE(Paths::WriteText(folder + "/blocker", "a file where the folder should be"));
    Paths::SetDataFolder(folder + "/blocker");
    // Cleared after the folder change, so the errors counted below come from the set itself.
    Log::ClearLines();
    Settings::SetInt("FirstLogin", 1);
    EXPECT_GE(ErrorLines(), 1);
    EXPECT_EQ(Settings::GetInt("FirstLogin"), 1);
}

TEST_F(SettingsTest, EachDataFolderHasItsOwnStore) {
    Settings::SetInt("k", 1);
    ASSERT_TRUE(Paths::SetDataFolder(folder + "/other"));
    // No Reload is called here: changing the data folder is enough to switch the store, both on
    // the way out and on the way back.
    EXPECT_FALSE(Settings::HasKey("k"));
    Settings::SetInt("k", 2);
    ASSERT_TRUE(Paths::SetDataFolder(folder + "/data"));
    EXPECT_EQ(Settings::GetInt("k"), 1);
}

TEST(PathsContainment, RefusesPathsLeavingTheFolder) {
    struct Case {
        std::string relative;
        std::optional<std::string> resolved;
    };
    // Each ".." takes back one name: "a/b/../../c" goes down two, up two and ends at "c", while
    // "a/../../a" climbs above the base midway and is refused although it comes down again. A path
    // that ends at the base itself ("", ".", "a/..") is refused too, as it names nothing inside.
    // The zero byte is refused because C file calls would stop there and open "a".
    const std::vector<Case> cases = {
        {"a.dat", "/base/a.dat"},
        {"scene/city.ab", "/base/scene/city.ab"},
        {"./a//b/", "/base/a/b"},
        {"a/../b", "/base/b"},
        {"a/b/../../c", "/base/c"},
        {"..a/b..", "/base/..a/b.."},  // dots inside names are names
        {"Falcrest/android", "/base/Falcrest/android"},
        {"../a", std::nullopt},
        {"a/../../a", std::nullopt},
        {"..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"//etc", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"a/..", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        // The base is given once with a closing slash and once without; both must lead to the same
        // verdict.
        EXPECT_EQ(Paths::ResolveInside("/base/", c.relative), c.resolved);
        EXPECT_EQ(Paths::IsInside("/base", c.relative), c.resolved.has_value());
    }
    // With an empty base, joining would give "/a", a path from the root of the disk.
    EXPECT_FALSE(Paths::ResolveInside("", "a").has_value());
}

TEST(PathsMd5, KnownDigests) {
    EXPECT_EQ(Paths::Md5OfText(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Paths::Md5OfText("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // A file that cannot be read gives no value, which keeps it apart from an empty file with its
    // valid digest above.
    EXPECT_FALSE(Paths::Md5OfFile("/nonexistent/longshot/file").has_value());
}

TEST_F(PathsTest, FileHelpers) {
    const std::string data = Paths::DataFolder();
    EXPECT_EQ(data, folder + "/data");

    // A file larger than one read buffer, to cover the chunked digest.
    std::string big(20000, 'x');
    // With x's alone, blocks digested in the wrong order would still give the right result; one
    // odd byte makes the order count.
    big[12345] = 'y';
    ASSERT_TRUE(Paths::WriteText(data + "/big.dat", big));
    EXPECT_EQ(Paths::Md5OfFile(data + "/big.dat"), Paths::Md5OfText(big));
    EXPECT_EQ(Paths::Size(data + "/big.dat"), 20000);

    // The leading 0 would cut the data short if it were handled as C text.
    ASSERT_TRUE(Paths::WriteBytes(data + "/b.dat", {0, 1, 2, 255}));
    EXPECT_EQ(Paths::ReadBytes(data + "/b.dat"), (std::vector<uint8_t>{0, 1, 2, 255}));
    ASSERT_TRUE(Paths::WriteText(data + "/log.txt", "one"));
    ASSERT_TRUE(Paths::Append(data + "/log.txt", "+two"));
    ASSERT_TRUE(Paths::Append(data + "/new.txt", "fresh"));
    EXPECT_EQ(Paths::ReadText(data + "/log.txt"), "one+two");
    EXPECT_EQ(Paths::ReadText(data + "/new.txt"), "fresh");
    EXPECT_FALSE(Paths::ReadText(data + "/missing.txt").has_value());
    EXPECT_FALSE(Paths::ReadText(data).has_value());  // a folder is no file
    EXPECT_EQ(Paths::Size(data), -1);
    // Writing does not create missing parent folders; CreateFolder does, several levels at once,
    // as used below.
    EXPECT_FALSE(Paths::WriteText(data + "/no/such/folder/x", "x"));

    // Case-sensitive: the two data folders differing in case stay apart.
    ASSERT_TRUE(Paths::CreateFolder(data + "/falcrest"));
    ASSERT_TRUE(Paths::CreateFolder(data + "/Falcrest/android/GP"));
    EXPECT_TRUE(Paths::CreateFolder(data + "/falcrest"));  // already there
    EXPECT_FALSE(Paths::CreateFolder(data + "/b.dat"));    // a file is in the way
    ASSERT_TRUE(Paths::Copy(data + "/b.dat", data + "/falcrest/B.dat"));
    ASSERT_TRUE(Paths::WriteText(data + "/falcrest/B.dat.ab", "bundle"));
    EXPECT_TRUE(Paths::IsFile(data + "/falcrest/B.dat"));
    EXPECT_FALSE(Paths::Exists(data + "/Falcrest/B.dat"));
    EXPECT_TRUE(Paths::IsDirectory(data + "/Falcrest/android"));

    // List gives full paths in sorted order and stays in the one folder: "falcrest/B.dat" fits the
    // pattern too but is not listed. "?" stands for exactly one character, so it leaves out
    // "big.dat".
    EXPECT_EQ(Paths::List(data, "*.dat"), (std::vector<std::string>{data + "/b.dat", data + "/big.dat"}));
    EXPECT_EQ(Paths::List(data, "?.dat"), (std::vector<std::string>{data + "/b.dat"}));
    EXPECT_EQ(Paths::List(data + "/falcrest", "*.ab"),
              (std::vector<std::string>{data + "/falcrest/B.dat.ab"}));
    EXPECT_TRUE(Paths::List(data, "*.DAT").empty());
    EXPECT_TRUE(Paths::List(data + "/missing").empty());

    // Copy and move overwrite; a missing source fails and creates nothing.
    ASSERT_TRUE(Paths::Copy(data + "/log.txt", data + "/new.txt"));
    EXPECT_EQ(Paths::ReadText(data + "/new.txt"), "one+two");
    EXPECT_FALSE(Paths::Copy(data + "/missing", data + "/copy"));
    EXPECT_FALSE(Paths::Exists(data + "/copy"));
    ASSERT_TRUE(Paths::Move(data + "/b.dat", data + "/new.txt"));
    EXPECT_FALSE(Paths::Exists(data + "/b.dat"));
    // The 4 bytes of b.dat took the place of the 7 of "one+two", with no tail of the old text
    // left.
    EXPECT_EQ(Paths::Size(data + "/new.txt"), 4);
    EXPECT_FALSE(Paths::Move(data + "/b.dat", data + "/c.dat"));

    EXPECT_TRUE(Paths::Delete(data + "/new.txt"));
    // Deleting what is not there reports false, so the result tells whether something was removed.
    EXPECT_FALSE(Paths::Delete(data + "/new.txt"));
    // Takes the folder with all it holds, here "android/GP"; its lower-case twin must survive.
    EXPECT_TRUE(Paths::Delete(data + "/Falcrest"));
    EXPECT_FALSE(Paths::Exists(data + "/Falcrest"));
    EXPECT_TRUE(Paths::Exists(data + "/falcrest/B.dat"));
}

TEST(PathsDefaults, DataFolderFollowsXdgDataHome) {
    // Read before anything sets the folder (each test runs in its own process).
    setenv("XDG_DATA_HOME", "/tmp/longshot-xdg/", 1);
    // The closing slash of the variable is not doubled when the program's own folder name is
    // added.
    EXPECT_EQ(Paths::DataFolder(), "/tmp/longshot-xdg/longshot");
    Paths::SetPackageFolder("/opt/longshot/content/");
    EXPECT_EQ(Paths::PackageFolder(), "/opt/longshot/content");
    EXPECT_EQ(Paths::AppDataFolder(), "/opt/longshot/content");
}

TEST_F(ProgramSettingsTest, FileEnvironmentAndTestValuesInThatOrder) {
    const std::string file = folder + "/settings.json";
    ASSERT_TRUE(Paths::WriteText(file, R"({"db_key": "from-file", "seed": 7, "fps": "30", "flag": "on",
                                           "count": 4294967296, "clock_start": "2026-02-01T00:00:00Z",
                                           "web": {"a": 1}})"));
    ASSERT_TRUE(ProgramSettings::Load(file));
    EXPECT_EQ(ProgramSettings::GetString("db_key"), "from-file");
    EXPECT_EQ(ProgramSettings::GetInt("seed", 12345), 7);
    EXPECT_EQ(ProgramSettings::GetInt("fps"), 30);         // a text holding a number
    // 4294967296 is 2^32; the default comes back instead of a wrapped 0.
    EXPECT_EQ(ProgramSettings::GetInt("count", -1), -1);   // beyond 32 bits
    EXPECT_EQ(ProgramSettings::GetInt("db_key", -1), -1);  // not a number
    EXPECT_EQ(ProgramSettings::GetString("seed"), "7");
    // A nested value comes back as compact JSON text, without the blanks it had in the file.
    EXPECT_EQ(ProgramSettings::GetString("web"), R"({"a":1})");
    EXPECT_TRUE(ProgramSettings::GetBool("flag"));
    EXPECT_TRUE(ProgramSettings::GetBool("seed"));
    EXPECT_TRUE(ProgramSettings::GetBool("db_key", true));  // not a switch: the default
    EXPECT_FALSE(ProgramSettings::Has("missing"));
    EXPECT_EQ(ProgramSettings::GetString("missing", "def"), "def");

    EXPECT_EQ(ProgramSettings::EnvironmentName("db_key"), "LONGSHOT_DB_KEY");
    setenv("LONGSHOT_DB_KEY", "from-env", 1);
    setenv("LONGSHOT_ONLY_ENV", "0", 1);
    // The variable was set after Load and still wins, so the environment is looked up without
    // loading the file again.
    EXPECT_EQ(ProgramSettings::GetString("db_key"), "from-env");
    EXPECT_TRUE(ProgramSettings::Has("only_env"));
    // "0" reads as off. The default is true so that a switch that was not understood would show.
    EXPECT_FALSE(ProgramSettings::GetBool("only_env", true));

    ProgramSettings::Set("db_key", "from-test");
    // The variable is still set at this point, so the value given by Set really does outrank it.
    EXPECT_EQ(ProgramSettings::GetString("db_key"), "from-test");
    // Environment changes hold for the whole process and would outrank the file in later tests run
    // in it.
    unsetenv("LONGSHOT_DB_KEY");
    unsetenv("LONGSHOT_ONLY_ENV");
}

TEST_F(ProgramSettingsTest, BadFilesAreReportedWithoutTheirValues) {
    const std::string file = folder + "/settings.json";
    // The text breaks off after a complete pair, so the key has been seen by the time the parser
    // fails; a failed load must still keep none of it.
    ASSERT_TRUE(Paths::WriteText(file, R"({"other_key": "s3cret-value", )"));
    EXPECT_FALSE(ProgramSettings::Load(file));
    EXPECT_FALSE(ProgramSettings::Has("other_key"));
    EXPECT_FALSE(ProgramSettings::Load(folder + "/missing.json"));
    // One error for the broken file and one for the missing one.
    EXPECT_EQ(ErrorLines(), 2);
    EXPECT_FALSE(Log::Contains("s3cret"));
}
