// The in-game store page over its sample template: opening without options, tabs and titles, the
// sub-page parameter coming back, the lottery's red dot; the list sub-pages' two rows, removals
// and timed reloads; the daily refresh tips; the items shelves' filling rules.
#include <gtest/gtest.h>

#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/page/StoreBoxSubPage.h"
#include "store/page/StoreDailySubPage.h"
#include "store/page/StoreFineWeaponSubPage.h"
#include "store/page/StoreGiftSubPage.h"
#include "store/page/StoreItemsScroll.h"
#include "store/page/StoreItemsSubPage.h"
#include "store/page/StorePage.h"
#include "store/page/StorePageFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using storepagetest::StorePageTest;
using storepagetest::TestGoodsCell;

// The sample template's grids: cells 300 wide, 16 apart, 24 in from the left.
constexpr float kColumn = 300 + 16;
// A list of n columns is n * 316 + 24 wide, so two columns give 656 and three give 972; the width
// checks below count columns this way.
constexpr float kInset = 24;

// Each test calls Begin before Open, directly or through CheckDaily, since the player rows it
// needs must be in place when the services start.
class StorePageScreenTest : public StorePageTest {
protected:
    StorePage* Open(const MaybeOptions& options) {
        auto* page = dynamic_cast<StorePage*>(PageManager::Instance().PopPage("StorePage", options));
        // A sub-page shows its shelf at the end of the first frame; the shelf lists itself in the next.
        engine::Engine::RunFrames(2);
        return page;
    }
    template <class T>
    static T* SubPage(StorePage* page, int tab) {
        return dynamic_cast<T*>(page->subPages.at(tab).get());
    }
    // Which sub-pages show, by tab.
    static bool Press(StorePage* page, const std::string& path) {
        // The path starts at the page. A button that is not found gives false, so the caller's
        // check fails instead of the test crashing.
        engine::Transform* button = page->transform().Find(path);
        return button && button->gameObject()->GetComponent<engine::Button>()->Press();
    }
    static std::vector<bool> Shown(StorePage* page) {
        std::vector<bool> shown;
        for (auto& sub : page->subPages) shown.push_back(sub->gameObject()->activeSelf());
        return shown;
    }
    // The daily sub-page with `used` of its ten refreshes made today.
    void CheckDaily(int used, bool infoShown) {
        // The used count goes in with the player rows because Begin loads the module status after
        // starting the services. The row's int1 comes out as _refreshTimes: 3 used gives 7/10 and
        // can refresh, 10 used gives 0/10 and cannot.
        Begin("INSERT INTO player_module_status (player_id, type, int1) VALUES (39, 6, " + std::to_string(used) + ");");
        StorePage* page = Open(Options{std::any(3)});
        auto* daily = SubPage<StoreDailySubPage>(page, 3);
        EXPECT_EQ(daily->_refreshTimes, used);
        EXPECT_EQ(daily->IsCanRefresh(), infoShown);
        EXPECT_EQ(daily->refreshCountTip->Text(), "Refreshes left: " + std::to_string(10 - used) + "/10");
        EXPECT_EQ(daily->autoRefreshTip->Text(), "New deals every day at 5:00 AM");
        EXPECT_EQ(daily->refreshInfoObj->activeSelf(), infoShown);
        if (infoShown) EXPECT_FALSE(daily->freeTipObj->activeSelf());
        EXPECT_EQ(Ids(daily->cells()), std::vector<int>{40001});

        // The daily shelf has a removal event of its own.
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, Options{std::any(40001)});
        EXPECT_EQ(daily->cells().size(), 1u);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_DailyGoodsEmpty, Options{std::any(40001)});
        EXPECT_EQ(daily->cells().size(), 0u);
    }
};

TEST_F(StorePageScreenTest, WithoutOptionsTheFirstTabOpensOnItsFirstShelfWithNoParameter) {
    Begin();
    StorePage* page = Open(std::nullopt);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrentTab(), 0);
    EXPECT_FALSE(page->CurrentSubPageParam().has_value());
    EXPECT_EQ(Shown(page), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(page->menuName->Key(), "shop001");
    EXPECT_EQ(page->btnText[0]->color(), StorePage::CaptionLight);
    EXPECT_TRUE(page->frame[0]->activeSelf());

    auto* items = SubPage<StoreItemsSubPage>(page, 0);
    EXPECT_EQ(items->CurrentTag(), 0);
    EXPECT_TRUE(items->itemsScrolls[0]->gameObject()->activeSelf());
    // 1002 is bought up; only the list's first entry is marked first.
    const auto& weapons = items->itemsScrolls[0]->cells();
    EXPECT_EQ(Ids(weapons), (std::vector<int>{1001, 1003}));
    EXPECT_TRUE(std::any_cast<bool>(dynamic_cast<TestGoodsCell*>(weapons.entries()[0].second.get())->given.at(2)));
    EXPECT_FALSE(std::any_cast<bool>(dynamic_cast<TestGoodsCell*>(weapons.entries()[1].second.get())->given.at(2)));
    // This shelf has one cell per column, so two weapons make 656; the gift and box lists put two
    // cells in a column.
    EXPECT_EQ(weapons.Width(), 2 * kColumn + kInset);

    // Every reference, template and sprite of the sample template resolved.
    EXPECT_FALSE(engine::Log::Contains("error")) << engine::Log::Lines().front();
    // Saved options keep both places, tab then parameter, even when no inner tab was chosen: the
    // second is then an empty any, which has_value tells from a real one.
    const MaybeOptions saved = page->GetSaveOptions();
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ(std::any_cast<int>(saved->at(0)), 0);
    EXPECT_FALSE(saved->at(1).has_value());
}

TEST_F(StorePageScreenTest, TabsSwitchTheirSubPageAndTitleAndTheChosenTabAgainChangesNothing) {
    Begin();
    StorePage* page = Open(Options{std::any(1), std::any()});
    EXPECT_EQ(Shown(page), (std::vector<bool>{false, true, false, false, false}));

    page->SubPageBtnClicked(2);
    EXPECT_EQ(Shown(page), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(page->menuName->Key(), "shop015");
    EXPECT_EQ(page->btnText[1]->color(), StorePage::CaptionNormal);
    EXPECT_FALSE(page->frame[1]->activeSelf());
    EXPECT_EQ(page->btnText[2]->color(), StorePage::CaptionLight);

    // The trace lines are counted because the visible state alone could not tell an ignored click
    // from a tab opened again.
    const size_t tabLines = Traced("StorePage tab");
    page->SubPageBtnClicked(2);
    EXPECT_EQ(Traced("StorePage tab"), tabLines);
    EXPECT_EQ(Shown(page), (std::vector<bool>{false, false, true, false, false}));

    // The page has five sub-pages, 0 to 4. Both wrong numbers must throw before anything switches,
    // so tab 2 is still current afterwards.
    EXPECT_THROW(page->SubPageBtnClicked(7), AssertException);
    EXPECT_THROW(page->SubPageBtnClicked(-1), AssertException);
    EXPECT_EQ(page->CurrentTab(), 2);

    // The template's tab buttons name their tab.
    ASSERT_TRUE(Press(page, "Tabs/Tab3"));
    EXPECT_EQ(page->CurrentTab(), 3);
    EXPECT_EQ(page->menuName->Key(), "shop025");

    // TitleKey is static and takes numbers that the page has no tab for: 5 has a title of its own,
    // while -1 and 6 fall back to shop001, the title that tabs 0 and 1 share.
    const std::pair<int, const char*> titles[] = {{-1, "shop001"}, {0, "shop001"}, {1, "shop001"}, {2, "shop015"},
                                                 {3, "shop025"}, {4, "shop029"}, {5, "shop051_title"}, {6, "shop001"}};
    for (const auto& [tab, key] : titles) EXPECT_EQ(StorePage::TitleKey(tab), key) << tab;
}

TEST_F(StorePageScreenTest, AnInnerTabHidesOnlyThePreviousShelfAndComesBackAsTheSavedParameter) {
    Begin();
    StorePage* page = Open(std::nullopt);
    auto* items = SubPage<StoreItemsSubPage>(page, 0);
    const auto sent = storetest::Sent(UIEventKeyDef::UI_SP_SubPageParamChanged,
                                      [&] { ASSERT_TRUE(Press(page, "SubPages/ItemsSubPage/SubBtns/SubBtn1")); });
    ASSERT_EQ(sent.size(), 1u);
    // The parameter travels as WidgetBtnTag, not as int; any_cast needs the exact type, so a plain
    // number would throw here.
    EXPECT_EQ(std::any_cast<StoreItemsSubPage::WidgetBtnTag>(sent[0].at(0)), StoreItemsSubPage::WidgetBtnTag::Aide);
    // The shelf fills itself in the frame after it is shown, so its cells are read only after
    // this.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(items->gameObject()->activeSelf());
    EXPECT_FALSE(items->itemsScrolls[0]->gameObject()->activeSelf());
    EXPECT_TRUE(items->itemsScrolls[1]->gameObject()->activeSelf());
    EXPECT_EQ(Ids(items->itemsScrolls[1]->cells()), std::vector<int>{2001});

    // The store page keeps the inner tab, and opening with what it saved shows that shelf again.
    items->SubWidgetBtnClicked(1);
    // Opening the page writes no such line and the press wrote one, so a count of 1 shows that
    // clicking the current inner tab again is ignored.
    EXPECT_EQ(Traced("StorePage items tab"), 1u);
    const MaybeOptions saved = page->GetSaveOptions();
    // The same open page is initialised again with its own saved options, which must bring back
    // inner tab 1 instead of the first shelf.
    page->Init(saved);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(items->CurrentTag(), 1);
    EXPECT_TRUE(items->itemsScrolls[1]->gameObject()->activeSelf());
    EXPECT_FALSE(items->itemsScrolls[0]->gameObject()->activeSelf());
}

TEST_F(StorePageScreenTest, TheLotteryRedDotFollowsTheFreeDraws) {
    Begin();
    StorePage* page = Open(std::nullopt);
    EXPECT_TRUE(page->fineWeaponsRedIcon->activeSelf());  // no draw taken yet

    // Every free draw of the day taken: the next success event takes the dot away.
    const std::string now = std::to_string(static_cast<int>(TimeUtil::GetLocalTS()));
    // Both cards are used up, five free gold draws and one free diamond draw, so that none is left
    // to keep the dot. The times are set to now so that the counts belong to today.
    DataStoreSinge::DataStore_Instance().excuteSql("update player_daily_stats set ggacha_count = 5, dgacha_count = 1, "
                                                   "ggacha_time = " + now + ", dgacha_time = " + now);
    // Writing the row tells the page nothing; it looks at the draws again when the success event
    // comes.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen_Succ, Options{std::any(10001)});
    EXPECT_FALSE(page->fineWeaponsRedIcon->activeSelf());
}

TEST_F(StorePageScreenTest, ListShelvesStandInTwoRowsAndLoseOnlyTheListedCellOnRemoval) {
    Begin();
    StorePage* page = Open(Options{std::any(2)});
    auto* box = SubPage<StoreBoxSubPage>(page, 2);
    auto* gift = SubPage<StoreGiftSubPage>(page, 4);
    // Going from boxes to gifts leaves both lists filled while only the gifts show, which the
    // removal events below need.
    page->SubPageBtnClicked(4);
    engine::Engine::RunFrames(1);

    // Five gifts and six boxes both take three columns.
    EXPECT_EQ(gift->cells().size(), 5u);
    // Columns are the count divided by two, rounded up: 5 gives 3 with the last one half full, 6
    // gives 3 full ones.
    EXPECT_EQ(box->cells().size(), 6u);
    EXPECT_EQ(gift->cells().Width(), 3 * kColumn + kInset);
    EXPECT_EQ(box->cells().Width(), 3 * kColumn + kInset);
    auto* cell = dynamic_cast<TestGoodsCell*>(gift->cells().entries()[0].second.get());
    EXPECT_EQ(cell->given.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(cell->given[1]), 0);

    // Only the shown sub-page listens; an unknown goods changes nothing; the width stays.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, Options{std::any(99999)});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, Options{std::any(30003)});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, Options{std::any(20003)});
    // 30003 goes; 99999 is in neither list; 20003 is a box, and the hidden box list keeps its six
    // cells.
    EXPECT_EQ(Ids(gift->cells()), (std::vector<int>{30001, 30002, 30004, 30005}));
    EXPECT_EQ(box->cells().size(), 6u);
    // Four cells would fit in two columns, 656, but a removal here does not work out the width
    // again, unlike on the items shelves.
    EXPECT_EQ(gift->cells().Width(), 3 * kColumn + kInset);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(gift->cells().content->gameObject()->transform().childCount(), 4);
}

TEST_F(StorePageScreenTest, AShownBoxShelfIsListedAgainAfterItsPeriod) {
    Begin();
    StorePage* page = Open(Options{std::any(2)});
    auto* box = SubPage<StoreBoxSubPage>(page, 2);
    const size_t lists = Traced("GetShopListService.shopList {pid=39, stype=7");
    // The event takes the cell off the page but buys nothing, so the service still offers 20001
    // and the next listing brings the shelf back to six.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut, Options{std::any(20001)});
    EXPECT_EQ(box->cells().size(), 5u);
    engine::Engine::RunSeconds(61);
    EXPECT_EQ(Traced("GetShopListService.shopList {pid=39, stype=7"), lists + 1);
    EXPECT_EQ(box->cells().size(), 6u);
}

TEST_F(StorePageScreenTest, TheDailyTipsShowTheRefreshesLeft) {
    CheckDaily(3, true);
}

TEST_F(StorePageScreenTest, TheDailyTipsHideTheRefreshInformationAtTenOfTen) {
    CheckDaily(10, false);
}

TEST_F(StorePageScreenTest, TheDiscountShelfShowsDiscountedGoodsBelowTheirLimitAndShrinksOnRemoval) {
    Begin();
    StorePage* page = Open(std::nullopt);
    StoreItemsScroll* scroll = SubPage<StoreItemsSubPage>(page, 0)->itemsScrolls[0].get();
    // Each pair is a goods id and the number already bought. 9001 with 0 of 1 stays; 9002 has no
    // discount, 9003 has limit 0, and the second 9001 has reached its limit of 1.
    scroll->FillWithDiscountList({{9001, 0}, {9002, 0}, {9003, 0}, {9001, 1}});
    EXPECT_EQ(Ids(scroll->cells()), std::vector<int>{9001});
    EXPECT_EQ(dynamic_cast<TestGoodsCell*>(scroll->cells().entries()[0].second.get())->given.size(), 2u);

    // Filling replaces the discount cell. 1003 stands with 4 bought because its limit of 0 means
    // no limit, and 1001 is listed twice without being merged.
    scroll->FillWithGoodsList({{1001, 0}, {1003, 4}, {1001, 0}});
    EXPECT_EQ(scroll->cells().Width(), 3 * kColumn + kInset);
    // One call takes one of the two 1001 cells, not both, and the width drops by a column, from
    // 972 to 656.
    scroll->RemoveGoods(1001);
    EXPECT_EQ(Ids(scroll->cells()), (std::vector<int>{1001, 1003}));
    EXPECT_EQ(scroll->cells().Width(), 2 * kColumn + kInset);
    scroll->RemoveGoods(4242);
    EXPECT_EQ(scroll->cells().Width(), 2 * kColumn + kInset);

    const std::pair<StoreItemsScroll::ScrollType, SubStoreType> shelves[] = {
        {StoreItemsScroll::ScrollType::Weapon, SubStoreType::Weapon},
        {StoreItemsScroll::ScrollType::SubWeapon, SubStoreType::SubWeapon},
        {StoreItemsScroll::ScrollType::Aide, SubStoreType::Aide},
        {StoreItemsScroll::ScrollType::Skin, SubStoreType::Skin},
        {StoreItemsScroll::ScrollType::Consumale, SubStoreType::Consumable},
        {StoreItemsScroll::ScrollType::discount, SubStoreType::Discount}};
    for (const auto& [type, shelf] : shelves) {
        // GetSubStoreType reads scrollType when it is called, so setting the field is enough and
        // no new fill is needed.
        scroll->scrollType = type;
        EXPECT_EQ(scroll->GetSubStoreType(), shelf);
    }
}

}  // namespace
