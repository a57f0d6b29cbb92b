// The loading page's preload of a stage's templates and its clean-up after a battle, on the built
// sample content booted as the program does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/stage/SectionManager.h"
#include "lobby/LoadingPage.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using navtest::NavigationTest;

class LoadingTest : public NavigationTest {
protected:
    // The sample game booted into its main page.
    void Boot() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
    }
    static int Cleared() {
        const auto& lines = engine::Trace::Captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("TaskManager.Clear") != std::string::npos;
        }));
    }
};

TEST_F(LoadingTest, PreloadsEachTemplatePathOnceAndGoesOnPastMissingOnes) {
    Boot();
    if (IsSkipped()) return;
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100101));
    // Enemy 1 in three waves, enemy 2 twice: three kinds, three paths (1 and 2 share none).
    engine::Templates::Register(
        SectionManager::Instance().LevelConfigPath(),
        {{"components",
          {{{"type", "TaskLevel"},
            {"fields",
             {{"_waves",
               {{{"_spawnItems", {{{"_dbId", 1}}, {{"_dbId", 2}}}}},
                {{"_spawnItems", {{{"_dbId", 1}}, {{"_dbId", 1}}}}},
                {{"_spawnItems", {{{"_dbId", 2}}, {{"_dbId", 3}}, {{"_dbId", 1}}}}}}}}}}}}});
    auto* obj = engine::SceneObject::Create("Page");
    auto* page = obj->AddComponent<LoadingPage>();
    page->GetAllAIInThisStage();
    EXPECT_EQ(page->paths, (std::vector<std::string>{"Soldier_01", "Soldier_02", "Boss_01"}));
    EXPECT_EQ(page->botsCount, 3);
    // None of the templates exists: each request still completes, so the preload ends.
    EXPECT_TRUE(engine::Engine::RunUntil([page] { return page->currentBotCount == 3; }, 120));
    EXPECT_FALSE(page->flag);
}

TEST_F(LoadingTest, AStageWithoutWavesPreloadsNothing) {
    Boot();
    if (IsSkipped()) return;
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(200101));  // a sample stage with no waves
    auto* page = engine::SceneObject::Create("Page")->AddComponent<LoadingPage>();
    page->GetAllAIInThisStage();  // no level configuration at all
    EXPECT_TRUE(page->paths.empty());
    EXPECT_EQ(page->botsCount, 0);
}

TEST_F(LoadingTest, OnlyLeavingABattleClearsTheObjectives) {
    Boot();
    if (IsSkipped()) return;
    const int atBoot = Cleared();  // the boot came through "LeaveGame" too
    // Into a battle: the "Loading" scene, no clean-up. (A battle scene the sample lacks: the failed
    // load comes back to the lobby directly.)
    Pages().GoScene("scenes_city09_01", std::nullopt);
    ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Loading"; }, 600));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() == "UIScene"; }, 600));
    EXPECT_EQ(Cleared(), atBoot);
    EXPECT_FALSE(PageManager::_inLoadingS);
    // Back to the lobby: the "LeaveGame" scene clears the battle's objectives.
    Pages().GoScene("UIScene", std::nullopt);
    ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() == "LeaveGame"; }, 600));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() == "UIScene"; }, 600));
    EXPECT_EQ(Cleared(), atBoot + 1);
}

}  // namespace
