#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/CheckGameFps.h"
#include "app/FpsShow.h"
#include "app/QualityUtils.h"
#include "common/ToolUtil.h"
#include "core/Assert.h"
#include "core/ConvertUtil.h"
#include "core/FileUtil.h"
#include "core/ReadOnlyDictionary.h"
#include "core/Util.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Paths.h"
#include "ui/widgets/ActionUtil.h"

#include <unistd.h>
#include <filesystem>

namespace {

using Wexlo::ConvertUtil;
using Wexlo::FileUtil;

// A fresh data folder per test.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("longshot_app_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        ASSERT_TRUE(engine::Paths::SetDataFolder(root.string()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string At(const std::string& rel) const { return (root / rel).string(); }
    static std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

    std::filesystem::path root;
};

TEST(ToolUtil, SplitByEqualsKeepsTextOrderAndSkipsEmptyParts) {
    auto m = ToolUtil::SplitByEquals("b=2,,a=1,c=3=4");
    std::vector<std::pair<std::string, std::string>> got(m.begin(), m.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "1"}, {"c", "3"}}));
    EXPECT_TRUE(ToolUtil::SplitByEquals("").empty());
}

TEST(ToolUtil, MalformedConfigurationTextsThrow) {
    EXPECT_THROW(ToolUtil::SplitByEquals("a=1,b"), AssertException);
    EXPECT_THROW(ToolUtil::SplitByEquals("a=1,a=2"), AssertException);
    EXPECT_EQ(ToolUtil::splitByOr("3|-1|+7"), (std::vector<int32_t>{3, -1, 7}));
    for (const char* bad : {"", "1||2", "1|x", "2.5", "99999999999"})
        EXPECT_THROW(ToolUtil::splitByOr(bad), AssertException) << bad;
    EXPECT_THROW(ToolUtil::hitRate({"0.5", "half"}), AssertException);
}

TEST(ToolUtil, PickByWeightBoundaries) {
    struct Case {
        std::vector<std::string> rate;
        int a;
        int expected;
    };
    const std::vector<Case> cases = {
        {{"0.5", "0.5"}, 0, 0},
        {{"0.5", "0.5"}, 499, 0},
        {{"0.5", "0.5"}, 500, 1},
        {{"0.5", "0.5"}, 999, 1},
        {{"0", "1"}, 0, 1},
        {{"0", "1"}, 999, 1},
        {{"1", "3"}, 249, 0},
        {{"1", "3"}, 250, 1},
        {{"0", "0"}, 10, 0},  // no weight at all
        {{}, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolUtil::PickByWeight(c.rate, c.a), c.expected) << c.a;
}

TEST(ToolUtil, HitRateDrawsFromTheSharedSeededGenerator) {
    // Two runs from the same seed choose the same indexes: no fresh clock-seeded generator per call.
    const std::vector<std::string> rate = {"0.2", "0.3", "0.5"};
    engine::Random::InitState(1234);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(ToolUtil::PickByWeight(rate, engine::Random::Range(0, 1000)));
    engine::Random::InitState(1234);
    std::vector<int> got;
    for (int i = 0; i < 50; ++i) got.push_back(ToolUtil::hitRate(rate));
    EXPECT_EQ(got, expected);
}

TEST(ToolUtil, RateInRangeIncludesBothEnds) {
    EXPECT_EQ(ToolUtil::getRateInRange(3, 3), 3);
    engine::Random::InitState(5);
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[ToolUtil::getRateInRange(1, 2)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(ToolUtil, DayNumbers) {
    EXPECT_EQ(ToolUtil::getDayNumOfYear(0), 1);
    EXPECT_EQ(ToolUtil::getDayNumOfYear(59LL * 86400), 60);   // 1970-03-01
    EXPECT_EQ(ToolUtil::getDayNumOfYear(1735689599LL), 366);  // 2024-12-31 23:59:59
    EXPECT_EQ(ToolUtil::getDayNumOfYear(1735689600LL), 1);    // 2025-01-01
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("12/31/2024 11:59:59 PM"), 366);
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2023-03-01 00:00:00"), 60);
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2024/03/01"), 61);
    for (const char* bad : {"", "no net", "2/30/2024 1:00:00 AM", "2023-13-01 00:00:00"})
        EXPECT_EQ(ToolUtil::DayOfYearOfDateText(bad), 0) << bad;
}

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
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(Assert, BeFormatsItsMessage) {
    EXPECT_NO_THROW(Assert::Be(true, "never {0}", 1));
    try {
        Assert::Be(false, "id {0} of {1}: {{{0}}} {2}", 7, std::string("x"));
        FAIL() << "no throw";
    } catch (const AssertException& e) {
        EXPECT_STREQ(e.what(), "id 7 of x: {7} {2}");
    }
    EXPECT_EQ(Assert::Format("{0:D2}|{1,5}|{x}|{0", {"a", "b"}), "a|b|{x}|{0");
    EXPECT_EQ(Assert::ToText(1.5f), "1.5");
    EXPECT_EQ(Assert::ToText(true), "True");
}

TEST(ReadOnlyDictionary, ReadsPassThroughAndChangesFail) {
    std::map<int, std::string> owned = {{1, "a"}, {2, "b"}};
    ReadOnlyDictionary<int, std::string> view(owned);
    owned[3] = "c";  // the owner's changes show through
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view[3], "c");
    std::string v;
    EXPECT_TRUE(view.TryGetValue(2, v));
    EXPECT_EQ(v, "b");
    EXPECT_FALSE(view.TryGetValue(9, v));
    EXPECT_TRUE(view.Contains({1, "a"}));
    EXPECT_FALSE(view.Contains({1, "b"}));
    EXPECT_EQ(view.Keys(), (std::vector<int>{1, 2, 3}));
    std::vector<std::pair<int, std::string>> out(1);
    view.CopyTo(out, 1);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1].second, "a");
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_THROW(view[9], AssertException);
    for (auto change : std::vector<std::function<void()>>{[&] { view.Add(4, "d"); }, [&] { view.Remove(1); },
                                                          [&] { view.Clear(); }, [&] { view.Set(1, "z"); }}) {
        try {
            change();
            ADD_FAILURE() << "no throw";
        } catch (const AssertException& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    }
    EXPECT_EQ(owned.size(), 3u);
}

TEST_F(Files, MissingPathsReadAsNone) {
    const std::string missing = At("nothing/here.bin");
    EXPECT_FALSE(FileUtil::IsExist(missing));
    EXPECT_FALSE(FileUtil::ReadFile(missing).has_value());
    EXPECT_FALSE(FileUtil::GetContent(missing).has_value());
    EXPECT_EQ(FileUtil::GetSize(missing), -1);
    EXPECT_EQ(FileUtil::GetMD5(missing), "");
    EXPECT_FALSE(FileUtil::CopyFile(missing, At("copy.bin")));
    EXPECT_FALSE(FileUtil::IsExist(At("copy.bin")));
    EXPECT_FALSE(FileUtil::WriteFile(missing, Bytes("x")));  // its folder does not exist
    EXPECT_EQ(FileUtil::CreateAssetBundleFromFile(missing), nullptr);
    std::string error;
    EXPECT_FALSE(Util::md5file(missing, &error).has_value());
    EXPECT_EQ(error.rfind("md5file() fail, error:", 0), 0u) << error;
}

TEST_F(Files, WriteReadCopyDelete) {
    const std::string file = At("a.txt");
    ASSERT_TRUE(FileUtil::WriteFile(file, Bytes("abc")));
    EXPECT_EQ(*FileUtil::GetContent(file), "abc");
    EXPECT_EQ(FileUtil::GetSize(file), 3);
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
    for (const char* text : {"#FF8000", "0xFF8000", "ff8000"}) {
        engine::Color c = Util::Parse(text);
        EXPECT_EQ(c, (engine::Color{1.0f, 128 / 255.0f, 0.0f, 1.0f})) << text;
    }
    for (const char* bad : {"", "#FF80", "#GG8000", "#F 8000"})
        EXPECT_THROW(Util::Parse(bad), AssertException) << bad;
}

TEST(Util, JsonMaps) {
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

// --- diagnostics ---

TEST(QualityUtils, PresetFromTheDeviceModel) {
    struct Case {
        const char* model;
        int level;
    };
    for (Case c : {Case{"iPhone10,3", 10}, Case{"iPad6,3", 10}, Case{"iPad2,5", 5}, Case{"iPhone5,1", 7},
                   Case{"iPhoneX", 7}, Case{"SM-G960F", 7}, Case{"", 7}})
        EXPECT_EQ(QualityUtils::LevelForModel(c.model, 7), c.level) << c.model;
}

TEST(QualityUtils, AppliesThePresetWhenCreated) {
    engine::Device::SetHandheld(true);
    engine::Device::SetDeviceModel("iPad2,5");
    engine::Device::SetTextureMipDrop(0);
    auto* obj = engine::SceneObject::Create("Quality");
    auto* q = obj->AddComponent<QualityUtils>();
    EXPECT_EQ(q->_qualityLvl, 5);
    EXPECT_TRUE(QualityUtils::IsIos);
    EXPECT_TRUE(QualityUtils::IsIPad);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(engine::Device::AntiAliasing(), 0);
    EXPECT_EQ(engine::Device::TextureMipDrop(), 1);
    EXPECT_TRUE(obj->persistent());
}

TEST(CheckGameFps, CountsOnlyFullSpeedFrames) {
    auto* obj = engine::SceneObject::Create("Fps");
    auto* check = obj->AddComponent<CheckGameFps>();
    EXPECT_EQ(check->FrameAverage(), 0);
    engine::Time::setFrameStep(1.0f / 256);  // exact in binary, so the average is exact too
    engine::Time::setTimeScale(0.5f);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(check->mFrameTotal, 0);
    engine::Time::setTimeScale(1);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(check->mFrameTotal, 5);
    EXPECT_EQ(check->FrameMax, 200);  // 256 per second, capped
    EXPECT_EQ(check->FrameMin, 60);
    EXPECT_EQ(check->FrameAverage(), 256);
    engine::Time::setFrameStep(0.1f);
    engine::Engine::Frame();
    EXPECT_EQ(check->FrameMin, 10);
}

// An FpsShow whose scene fields are set before it wakes, as a template would.
FpsShow* MakeFpsShow(bool show) {
    auto* obj = engine::SceneObject::Create("FpsShow");
    obj->SetActive(false);
    auto* fps = obj->AddComponent<FpsShow>();
    fps->mIsShow = show;
    fps->mTargetFps = 45;
    fps->Position = {0.5f, 0.25f};
    obj->SetActive(true);
    return fps;
}

TEST(FpsShow, OneLabelPerRun) {
    engine::Ref<FpsShow> hidden = MakeFpsShow(false);
    engine::Engine::Frame();
    EXPECT_FALSE(hidden);

    engine::Device::SetScreenSize(1920, 1080);
    engine::Ref<FpsShow> first = MakeFpsShow(true);
    EXPECT_EQ(first->mPosition, (engine::Vector2{960, 270}));
    engine::Ref<FpsShow> second = MakeFpsShow(true);
    engine::Engine::Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first->gameObject()->persistent());
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
}

TEST(FpsShow, ReadsFramesPerSecondOfTheDeviceClock) {
    FpsShow* fps = MakeFpsShow(true);
    for (int i = 0; i < 44; ++i) fps->Update();
    EXPECT_EQ(fps->LabelText(), "0.0");
    engine::DeviceClock::Jump(1.5);
    fps->Update();  // the 45th frame, 1500 ms after the first
    EXPECT_EQ(fps->LabelText(), "30.0");
    EXPECT_EQ(fps->mFrameCount, 0);
}

// --- named callbacks ---

struct TabOwner : engine::Behaviour {
    std::vector<std::string> calls;
    void OnTab(int index, std::string label) { calls.push_back(std::to_string(index) + label); }
    void Other(int, std::string) { calls.push_back("other"); }
};

TEST(ActionUtil, BindsTheNamedOperationOnce) {
    using Tab = ActionUtil<int, std::string>;
    Tab::Register("OnTab", &TabOwner::OnTab);
    auto* owner = engine::SceneObject::Create("Tabs")->AddComponent<TabOwner>();

    Tab action;
    action.target = owner;
    action.method = "OnTab";
    action.Execute(1, "a");
    Tab::Register("OnTab", &TabOwner::Other);  // a later lookup would find this one
    action.Execute(2, "b");
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"1a", "2b"}));

    Tab unknown;
    unknown.target = owner;
    unknown.method = "NoSuchTab";
    unknown.Execute(3, "c");
    Tab none;
    none.Execute(4, "d");
    EXPECT_EQ(owner->calls.size(), 2u);

    std::string direct;
    unknown.InitWithAction([&](int i, std::string l) { direct = std::to_string(i) + l; });
    unknown.Execute(5, "e");
    EXPECT_EQ(direct, "5e");

    // A target destroyed after binding is not called.
    engine::SceneObject::Destroy(owner->gameObject());
    engine::Engine::Frame();
    action.Execute(6, "f");
}

}  // namespace
