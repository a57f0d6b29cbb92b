// The main page's ways into the achievement list: the button always, the check only with a
// claimable row.
#include <gtest/gtest.h>

#include "app/GameRoot.h"
#include "armory/ArmoryFixture.h"
#include "data/DataStore.h"
#include "lobby/GameMainPage.h"
#include "progression/achievements/AchievementPopPage.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/PageManager.h"

namespace {

class MainPageAchievementsTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
        StartServices("CREATE TABLE Achivement (id INTEGER, type INTEGER, param1 INTEGER);",
                      "INSERT INTO player_achivement (player_id, achive_id, status, param1, param2) VALUES "
                      "(39, 1, 1, 0, 1), (39, 2, 2, 5, 0), (39, 3, 3, 5, 0);");
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/AchievementPopPage",
                                     "ABPath/Prefabs/UI/Widgets/AchievementsItem"});
        page = engine::SceneObject::Create("GameMainPage")->AddComponent<GameMainPage>();
    }
    // The rows the open list holds, claimable first; none when no list is open.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (auto* child : PageManager::Instance().popUI()->transform().children())
            if (auto* list = child->GetComponent<AchievementPopPage>(); list && child->IsAlive()) {
                for (const auto& row : list->AchieveItem) ids.push_back(row.Achive_id());
                engine::SceneObject::DestroyImmediate(child);
                break;
            }
        return ids;
    }
    GameMainPage* page = nullptr;
};

TEST_F(MainPageAchievementsTest, TheCheckOpensTheListOnlyWithAClaimableRow) {
    page->PopAchievePopPage();
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));  // the claimed row stays out
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player_achivement set status = 1, param2 = 1"));
    page->PopAchievePopPage();
    EXPECT_TRUE(Listed().empty());
    page->TempAchieveBtnClick();
    EXPECT_EQ(Listed().size(), 3u);
}

// The page's controls reach its actions by name, the hidden offer buttons and the check included.
TEST_F(MainPageAchievementsTest, EveryButtonActionIsCallableByName) {
    engine::Engine::RunFrames(1);
    for (const char* action : {"AttackBtnClicked", "PageBtnClicked", "ShopCoinPage", "ShopJewelPage", "Setting",
                               "PopMissionPage", "PopSign7PopPage", "Sign7Preview", "OnEnterWeaponInfoPage",
                               "OnEnterDisCountInfoPage", "poplibao", "PopAchievePopPage", "TempAchieveBtnClick",
                               "DailTaskRedCtrl", "StarBoxBtnClicked"})
        EXPECT_TRUE(page->HasMethod(action)) << action;
    ASSERT_TRUE(page->CallMethod("PopAchievePopPage"));
    EXPECT_EQ(Listed(), (std::vector<int>{2, 1}));
}

}  // namespace
