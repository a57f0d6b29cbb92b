/*
 * Checks the small helpers of the core layer: number texts, assertion messages, the read-only map
 * view, file access, MD5, colour parsing and JSON maps. The plain tests are pure calls compared
 * with literal results. The file tests share a fixture that gives each test its own folder under
 * the system's temporary directory, makes it the data folder, and deletes it afterwards. Paths in
 * those tests are built relative to that root, so nothing outside it is written. Much of the
 * checking is about failing input, where some helpers answer with an empty value and others throw
 * AssertException.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/ConvertUtil.h"
#include "core/FileUtil.h"
#include "core/ReadOnlyDictionary.h"
#include "core/Util.h"
#include "engine/device/Paths.h"

#include <unistd.h>
#include <filesystem>

namespace {

using Wexlo::ConvertUtil;
using Wexlo::FileUtil;

// A fresh data folder per test.
class Files : public ::testing::Test {
protected:
    // The process id and the test name together make the folder unique, so test processes running
    // at the same time do not share files.
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("longshot_app_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover folder of the same name, from a run that ended before TearDown, would break
        // the tests that expect files to be missing.
        std::filesystem::remove_all(root);
        // A failed ASSERT in SetUp keeps the test body from running against some other data
        // folder.
        ASSERT_TRUE(engine::Paths::SetDataFolder(root.string()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string At(const std::string& rel) const { return (root / rel).string(); }
    // The iterators cannot convert to uint8_t, so the braces select the vector's range constructor
    // and copy the characters one by one, without a terminating NUL.
    static std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

    std::filesystem::path root;
};

// Pins the rounding as text. 1.005f is stored as about 1.00499999, so rounding the binary value
// would give 1.00; the expected 1.01 comes from rounding its short decimal form. The integer
// conversions cut the fraction off instead: -3.9 gives -3, not -4.
TEST(ConvertUtil, NumberTexts) {
    struct Case {
        std::string got;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {ConvertUtil::ConvertPercentString(0, true), "+0.00%"},
        {ConvertUtil::ConvertPercentString(0, false), "0.00%"},
        {ConvertUtil::ConvertPercentString(-2.5f, true), "-2.50%"},
        {ConvertUtil::ConvertPercentStringMultiply100(0.5f, true), "+50.00%"},
        {ConvertUtil::ConvertFloatStringMultiply100(0.125f, false), "12.50"},
        // Halves round away from zero on the float's own seven digits.
        {ConvertUtil::ConvertFloatString(0.125f, false), "0.13"},
        {ConvertUtil::ConvertFloatString(1.005f, false), "1.01"},
        {ConvertUtil::ConvertFloatString(-0.125f, true), "-0.13"},
        {ConvertUtil::ConvertFloatString(9.999f, false), "10.00"},
        {ConvertUtil::ConvertFloatString(12345.678f, false), "12345.68"},
        {ConvertUtil::ConvertFloatString(0.004f, false), "0.00"},
        // A negative that rounds to zero takes the positive form.
        {ConvertUtil::ConvertFloatString(-0.001f, true), "+0.00"},
        {ConvertUtil::ConvertFloatString(-0.001f, false), "0.00"},
        {ConvertUtil::ConvertIntString(-42), "-42"},
        {ConvertUtil::ConvertIntString(-3.9f), "-3"},
        {ConvertUtil::ConvertIntString(7.99f), "7"},
    };
    // EXPECT lets the loop go on after a mismatch, and the index tells which row of the table
    // failed.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(Assert, BeFormatsItsMessage) {
    EXPECT_NO_THROW(Assert::Be(true, "never {0}", 1));
    try {
        // Doubled braces stand for literal ones, so {{{0}}} becomes {7}. There is no third
        // argument, so {2} stays in the text instead of raising an error of its own.
        Assert::Be(false, "id {0} of {1}: {{{0}}} {2}", 7, std::string("x"));
        FAIL() << "no throw";
    } catch (const AssertException& e) {
        EXPECT_STREQ(e.what(), "id 7 of x: {7} {2}");
    }
    // The format part ":D2" and the width ",5" are accepted but have no effect. A name that is not
    // a number and a placeholder without its closing brace are kept as written.
    EXPECT_EQ(Assert::Format("{0:D2}|{1,5}|{x}|{0", {"a", "b"}), "a|b|{x}|{0");
    EXPECT_EQ(Assert::ToText(1.5f), "1.5");
    EXPECT_EQ(Assert::ToText(true), "True");
}

TEST(ReadOnlyDictionary, ReadsPassThroughAndChangesFail) {
    std::map<int, std::string> owned = {{1, "a"}, {2, "b"}};
    // The view refers to the map and does not copy it, so the map must outlive the view.
    ReadOnlyDictionary<int, std::string> view(owned);
    owned[3] = "c";  // the owner's changes show through
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[3], "c");
    std::string v;
    EXPECT_TRUE(view.TryGetValue(2, v));
    EXPECT_EQ(v, "b");
    EXPECT_FALSE(view.TryGetValue(9, v));
    // Contains compares the whole pair: key 1 with another value does not count as present.
    EXPECT_TRUE(view.Contains({1, "a"}));
    EXPECT_FALSE(view.Contains({1, "b"}));
    EXPECT_EQ(view.Keys(), (std::vector<int>{1, 2, 3}));
    // The target starts with one element and the copy begins at index 1, so it has to grow to 1 +
    // 3 = 4 elements.
    std::vector<std::pair<int, std::string>> out(1);
    view.CopyTo(out, 1);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].second, "a");
    EXPECT_TRUE(view.IsReadOnly());
    // Unlike operator[] of std::map, reading an absent key throws and inserts nothing.
    EXPECT_THROW(view[9], AssertException);
    for (auto change : std::vector<std::function<void()>>{[&] { view.Add(4, "d"); }, [&] { view.Remove(1); },
                                                          [&] { view.Clear(); }, [&] { view.Set(1, "z"); }}) {
        try {
            change();
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining changes are
            // still tried.
            ADD_FAILURE() << "no throw";
        } catch (const AssertException& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    // The three entries are the two initial ones and the owner's own key 3; no refused change got
    // through to the map.
    EXPECT_EQ(owned.size(), 3u);
}

TEST_F(Files, MissingPathsReadAsNone) {
    // Neither the file nor its parent folder exists, which is what makes the later WriteFile fail
    // too.
    const std::string missing = At("nothing/here.bin");
    EXPECT_FALSE(FileUtil::IsExist(missing));
    EXPECT_FALSE(FileUtil::ReadFile(missing).has_value());
    EXPECT_FALSE(FileUtil::GetContent(missing).has_value());
    // Each reader has its own mark for a missing file: -1 as a size, an empty text as a hash, an
    // empty optional as content.
    EXPECT_EQ(FileUtil::GetSize(missing), -1);
    EXPECT_EQ(FileUtil::GetMD5(missing), "");
    EXPECT_FALSE(FileUtil::CopyFile(missing, At("copy.bin")));
    EXPECT_FALSE(FileUtil::IsExist(At("copy.bin")));
    EXPECT_FALSE(FileUtil::WriteFile(missing, Bytes("x")));  // its folder does not exist
    EXPECT_EQ(FileUtil::CreateAssetBundleFromFile(missing), nullptr);
    std::string error;
    EXPECT_FALSE(Util::md5file(missing, &error).has_value());
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(error.rfind("md5file() fail, error:", 0), 0u) << error;
}

TEST_F(Files, WriteReadCopyDelete) {
    const std::string file = At("a.txt");
    ASSERT_TRUE(FileUtil::WriteFile(file, Bytes("abc")));
    EXPECT_EQ(*FileUtil::GetContent(file), "abc");
    EXPECT_EQ(FileUtil::GetSize(file), 3);
    // The MD5 of the three bytes "abc" in lower-case hex; the file and the text routes must all
    // agree on it.
    EXPECT_EQ(FileUtil::GetMD5(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(*Util::md5file(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Util::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");

    ASSERT_TRUE(FileUtil::WriteFile(At("b.txt"), Bytes("old")));
    EXPECT_TRUE(FileUtil::CopyFile(file, At("b.txt")));  // overwrites
    EXPECT_EQ(*FileUtil::ReadFile(At("b.txt")), Bytes("abc"));

    EXPECT_FALSE(FileUtil::DelFile(file));  // deletes, and still answers false
    EXPECT_FALSE(FileUtil::IsExist(file));

    // A folder at the path is not taken for a file.
    ASSERT_TRUE(FileUtil::CreateDir(At("keep")));
    ASSERT_TRUE(FileUtil::WriteFile(At("keep/inner.txt"), Bytes("x")));
    // The answer is ignored because DelFile returns false even after a deletion; the surviving
    // inner file is the evidence.
    FileUtil::DelFile(At("keep"));
    EXPECT_TRUE(FileUtil::IsExist(At("keep/inner.txt")));
    EXPECT_TRUE(FileUtil::CreateDir(At("keep")));  // already there
    EXPECT_FALSE(FileUtil::ReadFile(At("keep")).has_value());
}

TEST_F(Files, DirectoryCopyRecreatesTheTree) {
    ASSERT_TRUE(FileUtil::CreateDir(At("src/sub/deeper")));
    ASSERT_TRUE(FileUtil::CreateDir(At("src/empty")));
    ASSERT_TRUE(FileUtil::WriteFile(At("src/top.txt"), Bytes("1")));
    ASSERT_TRUE(FileUtil::WriteFile(At("src/sub/deeper/leaf.txt"), Bytes("2")));
    // The target exists beforehand with an older top.txt, so the copy must merge into it and
    // overwrite. The second copy goes to dst2, which it has to create itself.
    ASSERT_TRUE(FileUtil::CreateDir(At("dst")));
    ASSERT_TRUE(FileUtil::WriteFile(At("dst/top.txt"), Bytes("old")));

    FileUtil::DirectoryCopy(At("src"), At("dst"));
    EXPECT_EQ(*FileUtil::GetContent(At("dst/top.txt")), "1");
    EXPECT_EQ(*FileUtil::GetContent(At("dst/sub/deeper/leaf.txt")), "2");
    EXPECT_TRUE(engine::Paths::IsDirectory(At("dst/empty")));
    // A trailing "/" on either side gives the same tree.
    FileUtil::DirectoryCopy(At("src") + "/", At("dst2") + "/");
    EXPECT_EQ(*FileUtil::GetContent(At("dst2/sub/deeper/leaf.txt")), "2");
}

TEST_F(Files, DataPathIsTheGameFolderInsideTheDataFolder) {
    EXPECT_EQ(Util::DataPath(), root.string() + "/falcrest/");
}

TEST(Util, ParseColour) {
    // The prefix is optional and the case of the digits does not matter. The middle byte 80 is
    // 128, hence 128 / 255, and alpha is filled in as 1.
    for (const char* text : {"#FF8000", "0xFF8000", "ff8000"}) {
        engine::Color c = Util::Parse(text);
        EXPECT_EQ(c, (engine::Color{1.0f, 128 / 255.0f, 0.0f, 1.0f})) << text;
    }
    // "F 8000" has the right length of six, so only a check of every character can refuse it.
    for (const char* bad : {"", "#FF80", "#GG8000", "#F 8000"})
        EXPECT_THROW(Util::Parse(bad), AssertException) << bad;
}

TEST(Util, JsonMaps) {
    // The keys are out of numeric order on purpose: the map must keep the order of the text, 7
    // before 3, and turn the key texts into integers.
    auto m = Util::ParseJsonData(R"({"7":1,"3":5})");
    std::vector<std::pair<int32_t, int32_t>> got(m.begin(), m.end());
    EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {3, 5}}));
    EXPECT_THROW(Util::ParseJsonData(R"({"3":"x"})"), AssertException);
    EXPECT_THROW(Util::ParseJsonData(R"([3,1,3,2])"), AssertException);  // repeated key
    EXPECT_THROW(Util::ParseJsonData("{"), AssertException);

    auto h = Util::ParseJsonDataToHashTable(R"({"a":[1,2],"b":"t"})");
    EXPECT_EQ(h.at("a"), nlohmann::json::array({1, 2}));
    EXPECT_EQ(h.at("b"), "t");
    EXPECT_THROW(Util::ParseJsonDataToHashTable("[1]"), AssertException);
}

}  // namespace
