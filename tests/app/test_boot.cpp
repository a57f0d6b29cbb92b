// The boot scene: the intro movie of the first launch, the UI scale and the loading bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/Booter.h"
#include "data/LocalDataKey.h"
#include "engine/animation/Movie.h"
#include "engine/core/Time.h"
#include "engine/device/Host.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/widgets/ProgressBar.h"

using namespace navtest;

namespace {

// Counts the exact trace lines of the intro's start. The count runs over the whole capture, so
// after the second launch it must still be 1.
int IntroLines() {
    int n = 0;
    for (const auto& l : Traced("start")) n += l == "intro movie gameStart.mp4";
    return n;
}

TEST_F(NavigationTest, TheIntroPlaysOnTheFirstLaunchOnlyAndHoldsTheNextScene) {
    engine::Movie::Register("gameStart.mp4", 1);
    engine::SceneManager::LoadScene("Boot");
    // The movie is registered with a length of 1, so at 0.8 it is still running and the boot scene
    // has to be waiting for it.
    engine::Engine::RunSeconds(0.8);
    EXPECT_TRUE(engine::Movie::IsPlaying());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Boot");
    // The key is still 0 during the movie and is found set after it has ended.
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::EnterCgMoviePlay), 0);

    // Through the loading scene to the lobby's first page once the movie has ended.
    ASSERT_TRUE(
        engine::Engine::RunUntil([] { return PageManager::Instance().GetCurPageName() == "EnterPage"; }, 60));
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::EnterCgMoviePlay), 1);
    EXPECT_EQ(IntroLines(), 1);
    Names scenes;
    // " loaded" has 7 characters; the length test keeps the subtraction from wrapping round on a
    // shorter line.
    for (const auto& l : Traced("scene"))
        if (l.size() > 7 && l.substr(l.size() - 7) == " loaded") scenes.push_back(l);
    EXPECT_EQ(scenes, (Names{"Boot loaded", "LeaveGame loaded", "UIScene loaded"}));

    // A second launch: the key is kept, the movie does not play again.
    engine::Settings::Reload();
    engine::SceneManager::LoadScene("Boot");
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(engine::Movie::IsPlaying());
    EXPECT_EQ(IntroLines(), 1);
    EXPECT_EQ(engine::Settings::GetInt(LocalDataKey::EnterCgMoviePlay), 1);
}

// One screen size with the UI scale expected for it.
struct ScreenCase {
    int width, height;
    float scale;
};

// GoogleTest finds this by argument-dependent lookup. The suite also builds its test names from
// it, and "1920x1080" qualifies because it holds nothing but letters and digits.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class BootScale : public NavigationTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BootScale, FollowsTheScreenShape) {
    // Marks the intro as already played, so that the movie has no part in this test.
    engine::Settings::SetInt(LocalDataKey::EnterCgMoviePlay, 1);
    engine::Device::SetScreenSize(GetParam().width, GetParam().height);
    // No frame runs between this and the checks, so the scale and width must be ready when
    // AddComponent returns.
    engine::SceneObject::Create("Boot")->AddComponent<Booter>();
    EXPECT_NEAR(Booter::_defaultScale, GetParam().scale, 1e-3);
    // The longer side counts as the width: 1080x1920 is expected to give 1920 and the same scale
    // as 1920x1080.
    EXPECT_FLOAT_EQ(Booter::_screenWidth, static_cast<float>(std::max(GetParam().width, GetParam().height)));
}

INSTANTIATE_TEST_SUITE_P(Boot, BootScale,
                         ::testing::Values(ScreenCase{1920, 1080, 1.0f}, ScreenCase{2340, 1080, 0.7374f},
                                           ScreenCase{1024, 768, 1.1981f}, ScreenCase{1080, 1920, 1.0f}),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(NavigationTest, TheLoadingBarFollowsTheSceneLoad) {
    engine::Settings::SetInt(LocalDataKey::EnterCgMoviePlay, 1);
    engine::SceneManager::Register("Next", {{"objects", nlohmann::json::array()}});
    // Two load frames make the progress go 0.45, then 0.9, which the bar shows as 0.45 / 0.9 = 0.5
    // and then 1.
    engine::SceneManager::SetAsyncLoadFrames(2);
    engine::SceneObject* boot = engine::SceneObject::Create("Boot");
    auto* bar = engine::SceneObject::Create("Bar", boot)->AddComponent<Wexlo::ProgressBar>();
    // The object is inactive while Booter is added and its fields are filled in; activating it
    // afterwards lets the component start with the scene name and the bar in place.
    boot->SetActive(false);
    auto* booter = boot->AddComponent<Booter>();
    booter->nextScene = "Next";
    booter->loadingSceneProgress = bar;
    boot->SetActive(true);

    engine::Engine::Frame();  // the load starts: progress 0.45 after the frame
    engine::Engine::Frame();
    EXPECT_NEAR(bar->CurProgress(), 0.5f, 1e-4);  // 0.45 of the engine's 0.9
    engine::Engine::Frame();
    EXPECT_NEAR(bar->CurProgress(), 1.0f, 1e-4);  // 0.9: full before the switch
    engine::Engine::Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
    EXPECT_NEAR(bar->CurProgress(), 1.0f, 1e-4);
}

}  // namespace

TEST(BooterHost, VersionAndLaunchOfAnotherPackageGoThroughTheHost) {
    engine::ProgramSettings::Set("package_name", "com.example.game");
    engine::ProgramSettings::Set("version_code", 42);
    engine::ProgramSettings::Set("installed_packages", "com.example.other");
    EXPECT_EQ(Booter::GetVesion(), 42);
    EXPECT_EQ(Booter::obb_package, "com.example.game");

    int called = 0;
    // A package that is not in installed_packages neither runs the callback nor reaches the host.
    Booter::openPackage("com.example.missing", [&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_EQ(engine::Host::CallCount("startActivity"), 0);
    Booter::openPackage("com.example.other", [&] { ++called; });
    EXPECT_EQ(called, 1);
    // ASSERT stops the test here if there was no call, because back() on an empty list is
    // undefined.
    ASSERT_EQ(engine::Host::CallCount("startActivity"), 1);
    EXPECT_EQ(engine::Host::Calls().back().arguments, std::vector<std::string>{"launch:com.example.other"});
}
