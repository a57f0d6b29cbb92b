// The entry page's two roads, on the built sample content booted as the program does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/device/Settings.h"
#include "lobby/EnterPage.h"
#include "engine/device/Host.h"
#include "resources/HConstant.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using navtest::NavigationTest;

struct RoadCase {
    const char* name;
    const char* tutorialSql;  // applied before the start signal; empty keeps the sample's record 300
    int firstLogin;           // "FirstLogin" before the entry
    bool refuseStart;         // the stage start's table write fails
    bool newPlayer;           // expected road
};

// The host's "Post" calls of the first-login reminder (18 h), as their argument texts.
std::vector<std::vector<std::string>> FirstLoginPosts() {
    std::vector<std::vector<std::string>> posts;
    for (const auto& call : engine::Host::Calls())
        if (call.method == "Post" && call.arguments.size() == 4 && call.arguments[3] == "64800")
            posts.push_back(call.arguments);
    return posts;
}

void PrintTo(const RoadCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryRoad : public NavigationTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(EntryRoad, FollowsTheTutorialRecord) {
    const RoadCase& c = GetParam();
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    engine::Settings::SetInt("FirstLogin", c.firstLogin);
    engine::SceneManager::LoadScene("Boot");
    // The player database is open once the start sequence is past its first steps; the start signal
    // comes later (at the sequence's end after a consent, else 1.5 s after the entry page opens).
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("step 3 StaticValueManager.Init"); }, 60 * 60));
    ASSERT_FALSE(WasTraced("EnterPage: table events on"));
    auto& sql = DataStoreSinge::DataStore_Instance();
    if (*c.tutorialSql) ASSERT_TRUE(sql.excuteSql(c.tutorialSql));
    if (c.refuseStart) ASSERT_TRUE(sql.excuteSql("DROP TABLE player_stage_level"));

    engine::Engine::RunUntil(
        [] { return Pages().GetCurPageName() == "GameMainPage" || !Pages()._sceneName.empty(); }, 20 * 60);

    ASSERT_TRUE(WasTraced("EnterPage: table events on"));
    EXPECT_TRUE(DataStore::Instance()._initialized);
    // After the entry every download address is built on the host's base and the listed version.
    EXPECT_EQ(FrameWork::HotUpdate::HConstant::WEB_ASSETS_BUNDLE_URL,
              engine::ProgramSettings::GetString("download_url"));
    EXPECT_EQ(FrameWork::HotUpdate::HConstant::SERVIER_GAME_VERSION, "1.0.4");
    if (!c.newPlayer) {
        EXPECT_EQ(Pages().GetCurPageName(), "GameMainPage");
        EXPECT_TRUE(Pages()._sceneName.empty());
        EXPECT_TRUE(FirstLoginPosts().empty());
        return;
    }
    EXPECT_EQ(SectionManager::Instance().CurLevelId(), EnterPage::FirstTutorialStage);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 1);
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::SinglePVE);
    EXPECT_EQ(engine::Settings::GetInt("FirstLogin"), 1);
    const auto posts = FirstLoginPosts();
    ASSERT_EQ(posts.size(), c.firstLogin == 0 ? 1u : 0u);
    if (c.firstLogin == 0)
        EXPECT_EQ(posts[0], (std::vector<std::string>{"en", Wexlo::Localization::GetText("guide004"),
                                                      Wexlo::Localization::GetText("Push005"), "64800"}));
    if (c.refuseStart) {
        EXPECT_TRUE(Pages()._sceneName.empty());
        EXPECT_EQ(Pages().GetCurPageName(), "EnterPage");
    } else {
        EXPECT_EQ(Pages()._sceneName, "scenes_city00_01");
        EXPECT_FALSE(WasTraced("GoPage GameMainPage"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entry, EntryRoad,
    ::testing::Values(
        RoadCase{"Returning", "", 1, false, false},
        RoadCase{"PhaseTwo", "UPDATE player_module_status SET int1 = 2 WHERE type = 300", 0, false, false},
        RoadCase{"NoRecord", "DELETE FROM player_module_status WHERE type = 300", 0, false, true},
        RoadCase{"NoRecordAfterConsent", "DELETE FROM player_module_status WHERE type = 300", 1, false, true},
        RoadCase{"QuitInFirstStage", "UPDATE player_module_status SET int1 = 1 WHERE type = 300", 1, false, true},
        RoadCase{"RefusedStart", "DELETE FROM player_module_status WHERE type = 300", 1, true, true}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

}  // namespace
