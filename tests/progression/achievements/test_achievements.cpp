// The achievement list, its cells' claims, the award pop-up's options and its item widgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "app/GameRoot.h"
#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "progression/UserRoleManager.h"
#include "progression/achievements/AchievementPopPage.h"
#include "progression/achievements/AchievementsItem.h"
#include "progression/achievements/AchievementsPopPage.h"
#include "progression/achievements/VipRewardsItemWidget.h"
#include "services/ServiceFixture.h"
#include "store/Currency.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Sets up small config and player tables, then drives the achievement list, single cells and the
// award pop-up against them. A claim starts in a cell, goes through the service and, if accepted,
// opens the award pop-up and sends the refresh event. The pop-up decides what to show from the
// number and types of its options, so most of its checks are a table of options and the widgets
// expected for them. Opened pages are found as children of the pop-up root and closed pages go
// with the next frame, so tests run frames before they count.
const char* kConfig_Achievements = R"(
CREATE TABLE Achivement (id INTEGER, type INTEGER, title TEXT, desc TEXT, icon TEXT, param1 INTEGER,
  param2 INTEGER, level INTEGER, unlock_id INTEGER, unlock_lv INTEGER, item1_id INTEGER, item1_rev_id INTEGER,
  item1_num INTEGER, item2_id INTEGER, item2_rev_id INTEGER, item2_num INTEGER, item3_id INTEGER,
  item3_rev_id INTEGER, item3_num INTEGER);
INSERT INTO Achivement VALUES
  (5, 14, 'achieve_title_5', 'achieve_desc_5', 'achieve_icon_5', 50, 0, 1, 0, 0, 900001, 0, 100, 0, 0, 0, 0, 0, 0),
  (6, 11, 'achieve_title_6', 'achieve_desc_5', 'achieve_icon_6', 50, 2, 1, 0, 0, 900002, 0, 5, 0, 0, 0, 0, 0, 0);
CREATE TABLE DailyTask (id INTEGER, type INTEGER, icon TEXT, param2 INTEGER, item1_id INTEGER, item1_rev_id INTEGER,
  item1_num INTEGER, item2_id INTEGER, item2_rev_id INTEGER, item2_num INTEGER, item3_id INTEGER,
  item3_rev_id INTEGER, item3_num INTEGER);
INSERT INTO DailyTask VALUES (1, 41, 'task_icon_1', 1, 900001, 0, 100, 0, 0, 0, 0, 0, 0),
  (2, 41, 'task_icon_2', 1, 900001, 0, 100, 900002, 0, 5, 0, 0, 0);
CREATE TABLE Recharge (id INTEGER, diamond INTEGER, gold INTEGER);
INSERT INTO Recharge VALUES (21, 60, 0), (11, 0, 1000);
CREATE TABLE Props (id INTEGER, type INTEGER, icon TEXT);
INSERT INTO Props VALUES (900001, 0, 'gold'), (900002, 0, 'diamond'), (900003, 0, 'coin'), (200001, 3, 'p1'),
  (200002, 3, 'p2'), (200003, 3, 'p3'), (200004, 3, 'p4'), (1001, 1, 'w1'), (1002, 1, 'w2');
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT);
INSERT INTO WeaponInfo VALUES (1001, 2, 'w1001'), (1002, 2, 'w1002');
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (13, 1.5);
)";
// Achievement 5 can be claimed, while 6 has no row for this player and its claim is refused. The
// two daily tasks differ in param3: the task with 1 pays double.
const char* kPlayer_Achievements = R"(
INSERT INTO player_achivement (player_id, achive_id, status, param1) VALUES (39, 5, 2, 50);
INSERT INTO player_daily_task (player_id, task_id, status, param3) VALUES (39, 1, 3, 0), (39, 2, 3, 1);
)";

using Award_Achievements = std::pair<int, std::string>;  // item id, the count as shown

class AchievementsTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
        StartServices(kConfig_Achievements, kPlayer_Achievements);
        // The cache is filled after the services have started, as the Props rows come with the
        // config given there.
        StorageManager::Instance().InitPropsCache();
        // The sample's English texts, for the formatted descriptions.
        std::filesystem::create_directories(package_ + "/Localization");
        std::filesystem::copy_file(std::string(LONGSHOT_SOURCE_DIR) + "/content/Localization/content_en.txt",
                                   package_ + "/Localization/content_en.txt");
        Wexlo::Localization::Instance().ParseLanguageFileTemp("content_en");
        // The expected gold depends on this chapter. With 3 unlocked, the scaled cases give 2.25
        // times the table's gold, such as 225 for 100, so changing it means changing those
        // numbers.
        StageManager::Instance()._newestChapterIdUnLocked = 3;
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage",
                                     "ABPath/Prefabs/UI/PopPages/AchievementsPopPage",
                                     "ABPath/Prefabs/UI/PopPages/AchievementPopPage",
                                     "ABPath/Prefabs/UI/Widgets/AchievementsItem"});
        engine::Templates::Register(Constant::UIPopPagesPath + "WeaponBuySuc",
                                    {{"components", {{{"type", "RectTransform"}}, {{"type", "PendingPopPage"}}}}});
        engine::Trace::Capture(true);
    }
    void TearDown() override {
        engine::Trace::Capture(false);
        ServiceTest::TearDown();
    }

    // Gives null both when no page opens and when the opened page is of another class, so callers
    // check the result before using it.
    static AchievementsPopPage* Open(const Options& options, const std::string& name = "NewAchievementsPopPage") {
        return dynamic_cast<AchievementsPopPage*>(PageManager::Instance().PopPage(name, options));
    }
    // Inactive children are left out, so the result holds what a player would see, in child order.
    static std::vector<VipRewardsItemWidget*> Widgets(AchievementsPopPage* page) {
        std::vector<VipRewardsItemWidget*> out;
        for (auto* child : page->_rtItems->transform().children())
            if (auto* w = child->GetComponent<VipRewardsItemWidget>(); w && child->activeSelf()) out.push_back(w);
        return out;
    }
    // Pairs each item id with its text, so a test compares items, counts and order in one step.
    static std::vector<Award_Achievements> Shown(AchievementsPopPage* page) {
        std::vector<Award_Achievements> out;
        for (auto* w : Widgets(page)) out.emplace_back(w->_id, w->_lbNum->text());
        return out;
    }
    // Counts the children with this exact name, so a page opened twice gives 2.
    static int Opened(const std::string& name) {
        int n = 0;
        for (auto* child : PageManager::Instance().popUI()->transform().children()) n += child->name() == name;
        return n;
    }
    static const Wexlo::Achivement* Record(int id) { return Wexlo::DAO<Wexlo::Achivement>::GetById(id); }
};

// Makes a row with just the two fields the filter cases vary. Status 1 is in progress and 2 can be
// claimed.
T_PlayerAchivement Row(int status, int param2) {
    T_PlayerAchivement row;
    row.Status(status);
    row.Param2(param2);
    return row;
}

TEST(AchievementFilter, DropsSomeInProgressRowsAndKeepsTheRest) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // status, param2
        std::vector<int> kept;                  // positions in the original list
    };
    // The rows removed are the earliest ones in progress. In the second case 0 and 1 can be
    // claimed, 2 and 3 go, and 4 stays as the one open row, which makes three.
    const Case cases[] = {
        {{{1, 0}, {1, 0}, {1, 0}}, {1, 2}},                  // three in progress leave two
        {{{2, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}}, {0, 1, 4}},  // three shown: two claimable, one open
        {{{1, 4}, {1, 4}, {1, 4}}, {0, 1, 2}},               // param2 set: never removed
    };
    for (const Case& c : cases) {
        std::vector<T_PlayerAchivement> list;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            list.push_back(Row(c.rows[i].first, c.rows[i].second));
            // The id holds the row's original position, so the rows left after the filter can be
            // told apart.
            list.back().Achive_id(static_cast<int>(i));
        }
        // The list is changed in place, so the ids are read from the same vector afterwards.
        AchievementPopPage::RankAchieve(list);
        std::vector<int> kept;
        for (const auto& row : list) kept.push_back(row.Achive_id());
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(AchievementsTest, TheListShowsOneCellPerRowAndStaysOutOfThePopUpList) {
    std::vector<T_PlayerAchivement> rows{Row(2, 0), Row(1, 1)};  // param2 keeps the open row
    rows[0].Achive_id(5), rows[0].Param1(50);
    rows[1].Achive_id(6), rows[1].Param1(20);
    auto* page = dynamic_cast<AchievementPopPage*>(PageManager::Instance().PopPage("AchievementPopPage", Options{std::any(rows)}));
    ASSERT_TRUE(page);
    // The page was opened through PopPage and yet is not listed as an open pop-up.
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    // The table view's cells are read only after these frames have run.
    engine::Engine::RunFrames(2);
    auto* claimable = dynamic_cast<AchievementsItem*>(page->_tableView->InuseCell(0));
    auto* open = dynamic_cast<AchievementsItem*>(page->_tableView->InuseCell(1));
    ASSERT_TRUE(page->_tableView);
    EXPECT_EQ(page->_tableView->CurVisibleRange().count, 2);
    ASSERT_TRUE(claimable && open);
    // For the claimable row the text is filled with the row's count of 50, and the progress part
    // is hidden.
    EXPECT_EQ(claimable->_lbRemark->Text(), "Take down 50 enemies");
    EXPECT_FALSE(claimable->_objProgress->activeSelf());
    EXPECT_TRUE(claimable->_imgFinish->gameObject()->activeSelf());
    // The series text stands unformatted; progress shows as text and bar.
    EXPECT_EQ(open->_lbRemark->Text(), "Take down {0} enemies");
    EXPECT_EQ(open->_lbProgress->text(), "<color=#68CC12FF>20</color> / 50");
    // 20 of 50 done is 0.4 of the bar.
    EXPECT_FLOAT_EQ(open->_progressBar->value(), 0.4f);

    // The page closes on this event, so no button has to be pressed; the frame below removes it.
    EventDispatcher::SendEvent("UI_DAW_AchiveAward_Close");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Opened("AchievementPopPage"), 0);
}

TEST_F(AchievementsTest, AClaimChangesTheCellAtOnceAndShowsTheAwardOnSuccess) {
    // The cell is made from its template without a list around it, so a claim can be followed on
    // its own.
    auto* cell = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/Widgets/AchievementsItem"))
                     ->GetComponent<AchievementsItem>();
    auto* button = cell->_imgBg->gameObject()->GetComponent<engine::Button>();
    int refreshed = 0;
    // The comma raises the counter first and then returns an empty result.
    EventDispatcher::OnEvent red([&](bool, const MaybeOptions&) { return ++refreshed, MaybeOptions(); });
    EventDispatcher::RegEvent("OnRefreshAchievementRed", red);

    // The options are the achievement's id, its status and the progress.
    cell->Refresh(Options{5, 1, 30});
    cell->OnClickItem();  // in progress: nothing
    EXPECT_TRUE(button->interactable());
    // No service line was traced, so the click was stopped before any request.
    EXPECT_TRUE(navtest::Traced("service").empty());

    // The claim's look comes before the reply, so a refused claim keeps it.
    cell->Refresh(Options{6, 2, 50});
    cell->OnClickItem();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(cell->_imgBg->raycastTarget());
    EXPECT_EQ(cell->_receiveAward->text(), "");
    EXPECT_FLOAT_EQ(cell->_imgBg->color().r, 110.0f / 255);
    // Neither the award nor the refresh event follows a refused claim, although the cell already
    // looks claimed.
    EXPECT_EQ(Opened("AchievementsPopPage"), 0);
    EXPECT_EQ(refreshed, 0);

    // Refreshing the same cell makes it claimable again, so the next click is accepted.
    cell->Refresh(Options{5, 2, 50});
    cell->OnClickItem();
    ASSERT_EQ(Opened("AchievementsPopPage"), 1);
    EXPECT_EQ(refreshed, 1);
    // An accepted claim also records the achievement's id in the player's role data.
    EXPECT_TRUE(UserRoleManager::Instance().userRoleInfo->NewMedallArray().count(5));
    EXPECT_EQ(navtest::Traced("popup").back(), "NewAchievementsPopPage award Achivement 5");
    EventDispatcher::UnRegEvent("OnRefreshAchievementRed", red);
}

// The same numbers mean different items depending on how many options there are and of what type.
// A leading bool marks props when false, with four counts, or a pack when true, with diamonds,
// gold and a weapon. Four plain ints match neither and show nothing.
TEST_F(AchievementsTest, TheAwardPopUpShowsWhatItsOptionsName) {
    struct Case {
        const char* name;
        Options options;
        std::vector<Award_Achievements> shown;
    };
    // Zero amounts are left out, except that a single 0 is shown. With eight options, 10, 0, 3 are
    // gold, diamonds and coins, then 1, 0, 0, 2 are the four props, and the last names weapons;
    // 9999 is in no table and is dropped. Daily task 2 is scaled and doubled: 100 gold becomes 225
    // and then 450, and 5 diamonds become 10. The diamond pack is only doubled, from 60 to 120.
    const Case cases[] = {
        {"one 0", {0}, {{900002, "0"}}},
        {"two zeros", {0, 0}, {}},
        {"gold, diamonds", {300, 7}, {{900001, "300"}, {900002, "7"}}},
        {"three amounts", {0, 6, 7}, {{900002, "6"}, {900003, "7"}}},
        {"four plain", {1, 2, 3, 4}, {}},
        {"PKCoin as gold", {Currency(PriceType::PKCoin, 70)}, {{900001, "70"}}},
        {"holiday coins", {Currency(PriceType::Clg_Gold, 9)}, {{900003, "9"}}},
        {"props", {false, 3, 0, 2, 0}, {{200001, "3"}, {200003, "2"}}},
        {"pack", {true, 120, 3000, 1001}, {{900002, "120"}, {900001, "3000"}, {1001, "1"}}},
        {"eight options", {10, 0, 3, 1, 0, 0, 2, std::string("1001,9999,1002")},
         {{900001, "10"}, {900003, "3"}, {200001, "1"}, {200004, "2"}, {1001, "1"}, {1002, "1"}}},
        {"eight options, weapons as texts", {0, 5, 0, 0, 0, 0, 0, std::vector<std::string>{"1002", "9999"}},
         {{900002, "5"}, {1002, "1"}}},
        {"achievement", {Record(5)}, {{900001, "100"}}},
        {"daily task, chapter-scaled gold", {Wexlo::DAO<Wexlo::DailyTask>::GetById(1)}, {{900001, "225"}}},
        {"doubled daily task", {Wexlo::DAO<Wexlo::DailyTask>::GetById(2)}, {{900001, "450"}, {900002, "10"}}},
        {"doubled diamond pack", {*Wexlo::DAO<Wexlo::Recharge>::GetById(21), true}, {{900002, "120"}}},
        {"gold pack", {*Wexlo::DAO<Wexlo::Recharge>::GetById(11), false}, {{900001, "2250"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchievementsPopPage* page = Open(c.options);
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(page), c.shown);
        // Each page is closed before the next opens, so one case's widgets are not read in
        // another.
        page->Close();
    }
    engine::Engine::RunFrames(1);
    // Only the pack's weapon asks for its weapon-got pop-up; the listed weapons do not.
    EXPECT_EQ(Opened("WeaponBuySuc"), 1);
}

TEST_F(AchievementsTest, SixWidgetsHalveTheGridCellsAndFiveKeepThem) {
    for (const auto& [count, half] : {std::pair{6, true}, std::pair{5, false}}) {
        // Seven amounts and a weapon text make the eight-option form. Setting the first five or
        // six amounts to 1 gives that many widgets, since zeros show none.
        Options options{0, 0, 0, 0, 0, 0, 0, std::string()};
        for (int i = 0; i < count; ++i) options[i] = 1;
        AchievementsPopPage* page = Open(options);
        auto* grid = page->_rtItems->GetComponent<engine::GridLayoutGroup>();
        EXPECT_EQ(grid->cellSize().x, half ? 90 : 180) << count;
        // The widgets shrink to 0.6 while the cells go from 180 to 90, so the two factors differ.
        EXPECT_FLOAT_EQ(Widgets(page).front()->transform().localScale().x, half ? 0.6f : 1.0f);
        page->Close();
    }
}

TEST_F(AchievementsTest, OkOnlyHidesThePopUpInsideTheStorePage) {
    // Opened through the page manager, the pop-up is removed by the OK button.
    AchievementsPopPage* page = Open({0});
    page->OnClickOk();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Opened("NewAchievementsPopPage"), 0);

    auto* store = engine::SceneObject::Create("StorePageLS");
    // This one is made directly under an object named StorePageLS, not through the page manager,
    // so the store is among its parents.
    auto* inside = engine::Instantiate(engine::Templates::Load("ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage"),
                                       store)
                       ->GetComponent<AchievementsPopPage>();
    inside->OnClickOk();
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(inside);
    // The object is still there but inactive, so the store page can show it again.
    EXPECT_FALSE(inside->gameObject()->activeSelf());
}

TEST_F(AchievementsTest, InABattleItNamesItselfAndHandsTheNameOnWhenClosed) {
    auto& pages = PageManager::Instance();
    auto* battle = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // Pop-ups opened during the battle need a root, and the same one is used here, so the objects
    // placed beside the page share its parent.
    battle->BattlePopUIRoot = pages.m_pupUi;
    // This flag makes the pages act as in a battle; with it set, the name handling tested here
    // belongs to the UI scene.
    pages._isInUIScene = false;
    struct Case {
        const char* beside;  // an object open beside the pop-up
        bool winPage;        // the battle's win page exists
        const char* after;
    };
    // The name handed on follows the object found beside the pop-up. OneTimeDiscount is paired
    // with an existing win page and gives WinPage, while an unknown object leaves the pop-up's own
    // name standing.
    for (const Case& c : {Case{"WeaponDescountPopPage", false, "WeaponDescountPopPage"},
                          Case{"LoseWeaponSystemPage", false, "LoseWeaponSystemPage"},
                          Case{"OneTimeDiscount", true, "WinPage"},
                          Case{"Other", false, "AchievementsPopPage"}}) {
        // Starting from another name shows that opening the pop-up sets it, and clears what the
        // case before left.
        pages._curPageName = "LosePage";
        auto* beside = engine::SceneObject::Create(c.beside, pages.m_pupUi.get());
        engine::SceneObject* other = nullptr;
        if (c.winPage) {
            // The win page is placed as a child of OtherUI under the battle's object, with the
            // name a cloned prefab has.
            other = engine::SceneObject::Create("OtherUI", battle->gameObject());
            engine::SceneObject::Create("winPage(Clone)", other);
        }
        // A Ref turns false once its object is destroyed, so it can be tested after closing where
        // a plain pointer would dangle.
        engine::Ref<AchievementsPopPage> page = Open({0});
        EXPECT_EQ(pages.GetCurPageName(), "AchievementsPopPage") << c.beside;
        EventDispatcher::SendEvent(UIEventKeyDef::UI_AchievementsPopPage_Close);
        engine::Engine::RunFrames(1);
        EXPECT_FALSE(page) << c.beside;
        EXPECT_EQ(pages.GetCurPageName(), c.after) << c.beside;
        // Removed at once, since no frame runs before the next case and a leftover object would
        // decide its name.
        engine::SceneObject::DestroyImmediate(beside);
        if (other) engine::SceneObject::DestroyImmediate(other);
    }
}

}  // namespace
