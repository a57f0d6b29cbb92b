// The armory page: its lists built from the weapon shelf, the scroll, the status panel with its
// prices, buying, equipping and the way to the part page, over fixture shelves and the booted sample.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRoot.h"
#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponDownloadOffer.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponModleControler.h"
#include "armory/WeaponSystemPage.h"
#include "armory/WeaponPartInfoPage.h"
#include "armory/WeponPartSelect.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "store/StoreManager.h"
#include "store/topup/StorePopPage.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using engine::SceneObject;

const std::string kPagePath = "ABPath/Prefabs/UI/Pages/WeaponSystemPage";

// --- the lists, over a fixture shelf ---

// 2xx scoped rifles (201 VIP, 202 hidden), 5xx shotguns (501 VIP), 6xx pistols, 1xx assault rifles,
// 301 a rocket; 299 is not on sale (limit 0).
const char* kShelf = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, name TEXT, star_max INTEGER, s_type INTEGER,
  isHide INTEGER, chaptershow TEXT);
INSERT INTO WeaponInfo VALUES
  (200, 2, 'M24', 'w', 1, 1, 0, '1'), (201, 2, 'M24', 'w', 1, 3, 0, '1'), (202, 2, 'M24', 'w', 1, 1, 1, '1'),
  (203, 2, 'M24', 'w', 1, 1, 0, '1'), (204, 2, 'M24', 'w', 1, 1, 0, '1'), (205, 2, 'M24', 'w', 1, 1, 0, '1'),
  (206, 2, 'M24', 'w', 1, 1, 0, '1'), (207, 2, 'M24', 'w', 1, 1, 0, '1'), (208, 2, 'M24', 'w', 1, 1, 0, '1'),
  (209, 2, 'M24', 'w', 1, 1, 0, '1'), (299, 2, 'M24', 'w', 1, 1, 0, '1'),
  (500, 5, 'SVD', 'w', 1, 1, 0, '1'), (501, 5, 'SVD', 'w', 1, 3, 0, '1'), (502, 5, 'SVD', 'w', 1, 1, 0, '1'),
  (503, 5, 'SVD', 'w', 1, 1, 0, '1'), (504, 5, 'SVD', 'w', 1, 1, 0, '1'), (505, 5, 'SVD', 'w', 1, 1, 0, '1'),
  (600, 6, 'M24', 'w', 1, 1, 0, '1'), (100, 1, 'M24', 'w', 1, 1, 0, '1'), (301, 3, 'M24', 'w', 1, 1, 0, '1');
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, "order" INTEGER,
  price_type TEXT, price TEXT, unlock_type INTEGER, unlock_num INTEGER, item1_id INTEGER, item1_num INTEGER);
INSERT INTO PurchaseItem SELECT id, 1, 1, CASE id WHEN 299 THEN 0 ELSE 1 END, id, '1', '100', 0, 0, id, 1
  FROM WeaponInfo;
UPDATE PurchaseItem SET "order" = 1 WHERE id IN (205, 206);
UPDATE PurchaseItem SET unlock_type = 1, unlock_num = CASE id WHEN 207 THEN 100105 WHEN 208 THEN 100104 ELSE 100999 END
  WHERE id IN (207, 208, 209);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, stage_no INTEGER);
INSERT INTO StageLevel VALUES (100104, 1, 4), (100105, 1, 5);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
CREATE TABLE Attribute (id INTEGER, field TEXT, color INTEGER, max_num REAL, units TEXT);
)";

// These tests work without the booted app: a page is instantiated straight from its template and
// its methods are called by hand. Since PurchaseItem is filled from WeaponInfo, a goods id here
// equals its weapon id, and the order does too unless an UPDATE changes it.
class ArmoryListsTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kShelf, "CREATE TABLE p (id INTEGER);");
        // The lock texts come from the built sample, so its Localization folder is linked into
        // this test's package. This overload throws when the link cannot be made, for instance
        // because the name is already taken.
        std::filesystem::create_directory_symlink(std::string(LONGSHOT_BUILT_CONTENT) + "/Localization",
                                                  package_ + "/Localization");
        // The lists create their cells from two templates, the plain and the VIP one, so both must
        // be registered along with the page.
        for (const char* path : {"ABPath/Prefabs/UI/Pages/WeaponSystemPage", "ABPath/Prefabs/UI/Widgets/WeaponCell",
                                 "ABPath/Prefabs/UI/Widgets/VipWeaponCell"})
            engine::Templates::Register(path, armorytest::ContentJson(path));
        StorageManager::Instance().Init();
    }
    // Makes a new page on each call, so a test can build lists again without cells left from an
    // earlier build. No frame is run before it returns; null means the template gave no object or
    // no page.
    WeaponSystemPage* Page() {
        SceneObject* obj = engine::Instantiate(engine::Templates::Load(kPagePath));
        return obj ? obj->GetComponent<WeaponSystemPage>() : nullptr;
    }
    // BuildLists takes pairs; the second number is 0 throughout these tests, and only the goods id
    // varies.
    static std::vector<std::array<int, 2>> Goods(std::initializer_list<int> ids) {
        std::vector<std::array<int, 2>> goods;
        for (int id : ids) goods.push_back({id, 0});
        return goods;
    }
    // Keeps the order of the cells, so comparing the result checks the sorting as well as the
    // membership.
    static std::vector<int> Ids(const std::vector<engine::Ref<WeaponCell>>& cells) {
        std::vector<int> ids;
        for (const auto& c : cells) ids.push_back(c->WeaponId);
        return ids;
    }
    // This is the size delta, not a width on screen, which is why short lists can expect a
    // negative value.
    static float Width(const engine::Ref<engine::RectTransform>& content) { return content->sizeDelta().x; }
    // Puts the local record straight into weaponDict, which makes the weapon owned without a
    // purchase or a change of money.
    void Own(int weaponId) {
        StorageManager::Instance().weaponDict.Set(weaponId, StorageManager::Instance().GetLocalWeaponData(weaponId));
    }
};

TEST_F(ArmoryListsTest, AnEmptyShelfBuildsNoCellsNarrowsEveryListAndScrollsToTheStart) {
    WeaponSystemPage* page = Page();
    ASSERT_NE(page, nullptr);
    page->BuildLists({});
    EXPECT_TRUE(page->weaponCells.empty());
    for (const auto& content : {page->weaponConten, page->ShotgunContent, page->HandGunContent, page->ARContent})
        EXPECT_EQ(Width(content), -500);
    // Starts away from 0, so the 0 below proves that Move wrote the position even with no cells to
    // scroll.
    page->sc->setHorizontalNormalizedPosition(0.5f);
    page->Move(0);
    EXPECT_EQ(page->sc->horizontalNormalizedPosition(), 0);
}

TEST_F(ArmoryListsTest, CellsGoToTheirTabsByTypeAndVipInGoodsOrderAndEqualOrdersSwap) {
    WeaponSystemPage* page = Page();
    // The ids are given out of order on purpose. Of the eleven goods 299 and 202 drop out, and the
    // nine left split into 5, 2, 1 and 1 cells. Rocket 301 has type 3 but shares the rifles' list.
    page->BuildLists(Goods({204, 500, 201, 200, 203, 501, 600, 100, 301, 299, 202}));
    EXPECT_EQ(Ids(page->SNCellList), (std::vector<int>{200, 201, 203, 204, 301}));  // no 299 (no limit), no 202
    EXPECT_EQ(page->vipCellCount, 1);
    EXPECT_EQ(page->SNCellList[1]->gameObject()->name(), "VipWeaponCell_201");
    // 501 has s_type 3 just like 201, but as a shotgun it gets the plain template and is not
    // counted in vipCellCount.
    EXPECT_EQ(Ids(page->STCellList), (std::vector<int>{500, 501}));  // a VIP shotgun keeps its own tab
    EXPECT_EQ(page->STCellList[1]->gameObject()->name(), "WeaponCell_501");
    EXPECT_EQ(Ids(page->HDCellList), std::vector<int>{600});
    EXPECT_EQ(Ids(page->RFCellList), std::vector<int>{100});
    EXPECT_EQ(page->weaponCells.size(), 9u);

    WeaponSystemPage* equal = Page();  // 205 and 206 share an order: the one pass swaps them
    equal->BuildLists(Goods({205, 206}));
    // A stable sort would leave 205 first, so replacing the pass with one changes the order
    // players see for goods of equal order.
    EXPECT_EQ(Ids(equal->SNCellList), (std::vector<int>{206, 205}));
}

TEST_F(ArmoryListsTest, AHiddenWeaponIsListedOnlyOnceOwned) {
    WeaponSystemPage* page = Page();
    page->BuildLists(Goods({202}));
    EXPECT_TRUE(page->SNCellList.empty());
    // The check for ownership is made while the list is built, so a second page is needed to see
    // the change.
    Own(202);
    WeaponSystemPage* later = Page();
    later->BuildLists(Goods({202}));
    EXPECT_EQ(Ids(later->SNCellList), std::vector<int>{202});
}

TEST_F(ArmoryListsTest, ListsWidenFromSixCellsAndTheScrollFollowsThePosition) {
    WeaponSystemPage* page = Page();
    // Five goods are shotguns; the other ten (200, 201, 203 to 209 and the rocket 301) share the
    // rifles' list. One call thus covers a list below the limit of six and one above it.
    page->BuildLists(Goods({500, 501, 502, 503, 504, 200, 203, 204, 205, 206, 207, 208, 209, 201, 301}));
    EXPECT_EQ(page->STCellList.size(), 5u);
    EXPECT_EQ(Width(page->ShotgunContent), -500);
    ASSERT_EQ(page->SNCellList.size(), 10u);
    const float cell = page->glp->cellSize().x;
    // From six cells on the width is the cell width times the count, less 1800; below that it is a
    // fixed -500.
    EXPECT_EQ(Width(page->weaponConten), 10 * cell - 1800);

    WeaponSystemPage* six = Page();
    six->BuildLists(Goods({500, 501, 502, 503, 504, 505}));
    EXPECT_EQ(Width(six->ShotgunContent), 6 * cell - 1800);

    // The step is one cell plus the left padding and the spacing, each taken as hundredths,
    // divided by the number of cells. With padding 20 and spacing 30, for example, it would be
    // (0.2 + 1 + 0.3) / 10 = 0.15, so position 5 would scroll to 0.75.
    const float step = (page->glp->padding().left * 0.01f + 1 + page->glp->spacing().x * 0.01f) / 10;
    struct Case {
        int position;
        float expected;
    };
    // With ten cells, position 3 still rests at the start and position 7 is already at the end;
    // only 5 uses the step, capped at 1.
    for (const Case& c : {Case{3, 0.0f}, Case{7, 1.0f}, Case{5, std::min(1.0f, step * 5)}}) {
        // Put back to the middle before each case, so a result cannot be left over from the one
        // before.
        page->sc->setHorizontalNormalizedPosition(0.5f);
        page->Move(c.position);
        EXPECT_FLOAT_EQ(page->sc->horizontalNormalizedPosition(), c.expected) << c.position;
    }
}

TEST_F(ArmoryListsTest, ATabWithoutAChapterGoldWeaponSelectsItsFirstCellOrNothing) {
    WeaponSystemPage* page = Page();
    page->BuildLists(Goods({500, 501}));
    page->ShotGunBtnClick(0);
    EXPECT_EQ(page->ShowWeaponId, 500);
    // An empty tab still opens its view but leaves the selection alone, so ShowWeaponId can name a
    // weapon of another tab.
    page->HandGunBtnClick(0);  // no pistol at all
    EXPECT_EQ(page->ShowWeaponId, 500);
    EXPECT_TRUE(page->HandGunView->activeSelf());
}

TEST_F(ArmoryListsTest, AStageLockNamesTheChapterOfTheNextStageOrNoneAfterTheLast) {
    WeaponSystemPage* page = Page();
    const std::string format = Wexlo::Localization::GetText("Equip007");
    ASSERT_NE(format.find("{0}"), std::string::npos);
    struct Case {
        int goods;
        std::string chapter;
    };
    // 208 waits for stage 100104, and the next stage, 100105, lies in chapter 1. 207 waits for
    // 100105, the last row, so there is no next stage to name a chapter.
    for (const Case& c : {Case{208, "1"}, Case{207, "??"}, Case{209, "??"}}) {  // 209's stage has no row
        page->flushequip(c.goods);
        EXPECT_TRUE(page->NoUnLock->activeSelf()) << c.goods;
        EXPECT_EQ(page->Locktext->text(), Assert::Format(format, {c.chapter})) << c.goods;
    }
}

TEST_F(ArmoryListsTest, TheOpeningByOrderWithoutSuchGoodsIsAProgrammingError) {
    WeaponSystemPage* page = Page();
    page->IsFirstEnter = false;  // no shelf request in this fixture
    // No PurchaseItem row has order 99 or 0: the orders are the weapon ids, or 1 for 205 and 206.
    // The failed lookup must throw and not open on some other weapon.
    EXPECT_THROW(page->Init(Options{std::any(99), std::any(WeaponType::Snipe), std::any(0)}), AssertException);
}

// --- the page in the booted sample ---

class ArmoryPageTest : public navtest::NavigationTest {
protected:
    // Boots the sample up to the main page and opens the armory from there. Without the built
    // databases GTEST_SKIP leaves SetUp and the test body does not run, so the bodies may rely on
    // page being set.
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "no built sample";
        StartedRoot();
        BootToMainPage();
        // No random discount in the prices below.
        auto& catalogue = WeaponManager::Instance();
        catalogue.WeaponOffMost.reset();
        // The records are emptied but their map entries stay, so the weapon types remain as keys.
        // This is done before the page opens, as it shows prices from the start.
        for (auto& [type, record] : catalogue.WeaponOff) record.reset();
        Pages().GoPage("WeaponSystemPage", std::nullopt);
        // The page manager owns the page and keeps it for reuse; this is a borrowed pointer. It
        // stays usable after Back and another GoPage because the same object is opened again.
        page = dynamic_cast<WeaponSystemPage*>(Pages()._reusePages.at("WeaponSystemPage")->page.get());
        ASSERT_NE(page, nullptr);
    }
    // As a cell's touch does.
    void Select(int id) {
        // The three events go out in this order with the same id. The tests read the page straight
        // afterwards without running a frame, so they depend on the handlers having run by the
        // time SendEvent returns.
        for (const std::string* event : {&UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick,
                                         &UIEventKeyDef::UI_WeaponSystem_OnWeaponCellClick,
                                         &UIEventKeyDef::UI_WeaponSystem_OnWeaponDisIsShow})
            EventDispatcher::SendEvent(*event, Options{std::any(id)});
    }
    // Looks at the object's own active flag and not at its parents; a null reference counts as not
    // shown.
    static bool Shown(const engine::Ref<SceneObject>& obj) { return obj && obj->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Text>& text) { return text && text->gameObject()->activeSelf(); }
    // Prices are switched by a parent of the label, not by the label itself, so this climbs the
    // given number of parents and reads the flag there. The number must fit the template's
    // nesting: one for the single prices, two for the pair.
    static bool GroupShown(const engine::Ref<engine::Text>& text, int up) {
        engine::Transform* at = &text->transform();
        for (int i = 0; i < up; ++i) at = at->parent();
        return at->gameObject()->activeSelf();
    }
    // Counts captured trace lines, each once however often it holds the fragment. Lines gathered
    // earlier in the test count too, so a test after one action's effect must compare with the
    // count before it.
    static int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(fragment) != std::string::npos;
        return n;
    }
    static std::string Text(const std::string& key) { return Wexlo::Localization::GetText(key); }
    // Records the boss stage 100105 as beaten once, which makes chapter 2 the newest open one. The
    // list is optional and is created when absent. Nothing here takes the record back, so chapter
    // 1 cases must run before it.
    static void UnlockChapterTwo() {
        T_PlayerGveStage boss;
        boss.Stage_id(100105);
        boss.Count(1);
        auto& blackList = StageManager::Instance().BlackList;
        if (!blackList) blackList.emplace();
        blackList->push_back(boss);
    }
    WeaponSystemPage* page = nullptr;
};

TEST_F(ArmoryPageTest, OpensOnThePrimaryAsksForTheShelfOnceAndShowsEachStatus) {
    EXPECT_EQ(page->ShowWeaponId, 1001);
    EXPECT_TRUE(Shown(page->Equipped));
    EXPECT_EQ(page->EquippedText->text(), Text("Equip005"));
    EXPECT_EQ(page->SNCellList.size(), 5u);  // 1001, 1002, the VIP, the task goods and the AWM; not the hidden
    EXPECT_EQ(page->vipCellCount, 1);
    // The five sniper cells counted above and three in the other tabs.
    EXPECT_EQ(page->weaponCells.size(), 8u);
    EXPECT_EQ(page->CurSnipeNum->text(), "1/5");
    ASSERT_EQ(page->WeaponPro.size(), 10u);
    EXPECT_EQ(page->WeaponPro[1]->NumberText->text(), "810m/s");  // the M24 800 m/s, 10 more by its part

    // Opening again reuses the page object, which remembers that it has asked, so the trace still
    // holds a single request.
    Pages().Back();
    Pages().GoPage("WeaponSystemPage", std::nullopt);
    EXPECT_EQ(Count("goods list of the weapon shelf requested"), 1);

    Select(1002);
    EXPECT_TRUE(Shown(page->m_obj_buy));
    // The four status panels exclude one another; a weapon on sale may show only the buy panel.
    EXPECT_FALSE(Shown(page->Equipped) || Shown(page->Unfitted) || Shown(page->NoUnLock));
    EXPECT_EQ(page->WeaponName->text(), Text("weapon_name_1002"));

    Select(1008);  // a task unlocks it
    EXPECT_TRUE(Shown(page->NoUnLock));
    EXPECT_EQ(page->Locktext->text(), Text("mp30"));
    // A weapon locked by a task hides its name, while the one locked by a stage below keeps it.
    EXPECT_EQ(page->WeaponName->text(), "???");
    EXPECT_FALSE(page->NoUnLock->GetComponent<engine::Button>()->interactable());

    Select(1003);  // waits for the harbour boss 100105; the stage after it opens chapter 2
    EXPECT_EQ(page->Locktext->text(), Assert::Format(Text("Equip007"), {"2"}));
    EXPECT_EQ(page->WeaponName->text(), Text("weapon_name_1003"));
}

TEST_F(ArmoryPageTest, PricesFollowTheirCountTheKeptCurrencyAndTheChapter) {
    struct Case {
        int id;
        bool chapterTwo;
        const char* shown;  // "gold", "diamond" or "both"
        std::string gold, diamond;
        bool note;
    };
    // The chapter 2 cases come last because unlocking the chapter cannot be undone within the
    // test.
    const Case cases[] = {
        {1002, false, "gold", "800", "", false},   // one price
        {1009, false, "both", "5000", "500", true},  // the AWM before chapter 2: both, and the chapter note
        {1004, false, "both", "700", "70", false},   // cost_change 0 from chapter 1 on
        {1009, true, "gold", "5000", "", false},     // the AWM from chapter 2: gold only
        {1004, true, "both", "700", "70", false},    // cost_change 0 keeps both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.chapterTwo ? " in chapter 2" : ""));
        // The second chapter 2 case finds the chapter already open, so the boss is recorded only
        // once.
        if (c.chapterTwo && StageManager::Instance().GetNewestChapterUnLocked() < 2) UnlockChapterTwo();
        ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), c.chapterTwo ? 2 : 1);
        Select(c.id);
        const std::string shown = c.shown;
        // Exactly one of the three price groups may be visible. The label for both prices sits one
        // level deeper than the single ones, hence the different climb.
        EXPECT_EQ(GroupShown(page->m_text_price_gold, 1), shown == "gold");
        EXPECT_EQ(GroupShown(page->m_text_price_diamond, 1), shown == "diamond");
        EXPECT_EQ(GroupShown(page->m_text_price_diamond_both, 2), shown == "both");
        if (shown == "gold") EXPECT_EQ(page->m_text_price_gold->text(), c.gold);
        if (shown == "both") {
            EXPECT_EQ(page->m_text_price_gold_both->text(), c.gold);
            EXPECT_EQ(page->m_text_price_diamond_both->text(), c.diamond);
            EXPECT_EQ(GroupShown(page->m_text_gold_buy_chapter, 1), c.note);
            if (c.note) EXPECT_EQ(page->m_text_gold_buy_chapter->text(), "2");
        }
        EXPECT_FALSE(Shown(page->BtnDiscountIcon));  // no discount: no price before it
        // The price before a discount has a label of its own in each group, so the one that
        // belongs to the visible group is checked.
        EXPECT_FALSE(Shown(shown == "gold" ? page->m_last_text_price_gold : page->m_last_text_price_gold_both));
    }
}

TEST_F(ArmoryPageTest, ADiscountShowsThePriceBeforeItAndAPurchaseThatUsesItUpHidesEveryBadge) {
    PMS_WeaponOff off;
    off.SetOffMostType();
    off.WeaponId(1002);
    off.PriceOff(0.25f);
    WeaponManager::Instance().WeaponOffMost = off;
    // The offer was placed after the page had opened, so the page has to be refreshed to pick it
    // up. 800 gold less 25% then gives 600.
    page->RefreshUi();
    Select(1002);
    EXPECT_EQ(page->m_text_price_gold->text(), "600");
    EXPECT_EQ(page->m_last_text_price_gold->text(), "800");
    EXPECT_TRUE(Shown(page->BtnDiscountIcon));
    EXPECT_EQ(page->BtnDiscountText->text(), "25%");
    EXPECT_TRUE(Shown(page->SnipeDiscountIcon));

    WeaponManager::Instance().WeaponOffMost.reset();  // gone with this purchase
    // There is no RefreshUi after this: the purchase itself has to redraw the badges, both on the
    // tab and on the buy button.
    page->OnBuyBtnClick(1);
    EXPECT_FALSE(Shown(page->SnipeDiscountIcon) || Shown(page->BtnDiscountIcon));
}

// The shotgun's 70 diamonds less the type discount 0.15 of the sample's table: the label is what
// the purchase takes, so a player holding just that buys it and has nothing left.
TEST_F(ArmoryPageTest, ADiscountedLabelIsWhatThePurchaseTakes) {
    PMS_WeaponOff off;
    off.SetOffMostType();
    off.WeaponId(1004);
    off.PriceOff(0.15f);
    WeaponManager::Instance().WeaponOffMost = off;
    page->RefreshUi();
    Select(1004);
    EXPECT_EQ(page->m_text_price_diamond_both->text(), "60");  // 59.5 to the even neighbour
    auto& role = UserRoleManager::Instance();
    // The request takes a difference, not a balance: a player with 100 diamonds gets 60 - 100 =
    // -40 and ends at exactly 60.
    StoreManager::Instance().ReqMoneyChange(PriceType::Diamond, 60 - role.GetMoneyWithType(PriceType::Diamond),
                                            nullptr, nullptr);
    // The argument picks the currency: 1 pays in gold and 2 in diamonds.
    page->OnBuyBtnClick(2);
    EXPECT_TRUE(Shown(page->Unfitted));
    // Had the purchase rounded down to 59 while the label said 60, one diamond would be left over.
    EXPECT_EQ(role.GetMoneyWithType(PriceType::Diamond), 0);
}

TEST_F(ArmoryPageTest, GoldBeforeTheWeaponsChapterOpensTheGuideThatItsBackgroundCloses) {
    Select(1009);  // the AWM: gold from chapter 2 on
    // Chapter 2 is not open yet, so paying in gold is answered with a pop-up on top of the page.
    page->OnBuyBtnClick(1);
    auto* guide = dynamic_cast<PopPageBase*>(Pages().GetTopStackPopPage());
    ASSERT_NE(guide, nullptr);
    engine::Transform* bg = guide->transform().Find("bg");
    ASSERT_NE(bg, nullptr);
    auto* button = bg->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The check ends at an enabled button on the background; it does not press it.
    EXPECT_TRUE(button->enabled());
}

TEST_F(ArmoryPageTest, BuyingOpensThePopUpOutsideTheTutorialThenTheWeaponCanBeEquipped) {
    // One grant covers both purchases in the loop.
    StoreManager::Instance().ReqMoneyChange(PriceType::Gold, 5000, nullptr, nullptr);
    // The tutorial case runs first, so the loop ends with 1002 selected and the tutorial over,
    // which the equip step below builds on.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "after the tutorial");
        const int weapon = tutorial ? 1005 : 1002;
        GlobalMiscData::TutorialPhase(tutorial ? 4 : 19);
        Select(weapon);
        // The trace keeps growing through the loop, so only the difference shows what this
        // purchase opened.
        const int before = Count("open WeaponBuySuc");
        page->OnBuyBtnClick(1);
        EXPECT_EQ(Count("open WeaponBuySuc") - before, tutorial ? 0 : 1);
        EXPECT_TRUE(Shown(page->Unfitted));  // owned now, not yet carried
        EXPECT_EQ(page->UnfittedText->text(), Text("Equip004"));
    }
    page->ReplaceBtnClicked();
    // clicknumber is the slot being dressed, so looking it up in the storage tells which weapon is
    // now carried there.
    EXPECT_EQ(StorageManager::Instance().GetWeaponData(page->clicknumber)->weaponInfo->id, 1002);
    EXPECT_TRUE(Shown(page->Equipped));
    EXPECT_GE(Count("ChangeWeaponService.changeWeapon"), 1);
}

TEST_F(ArmoryPageTest, PartButtonsOpenThePartPageWithTheRowAndOrderAndPartThreeInThePartTutorial) {
    for (int phase : {19, 4}) {
        GlobalMiscData::TutorialPhase(phase);
        if (Pages().GetCurPageName() != "WeaponSystemPage") Pages().GoPage("WeaponSystemPage", std::nullopt);
        page->partbtn(2);
        // The key is spelled in its own mix of cases, unlike the class name, and at() throws if it
        // does not match.
        auto* parts = dynamic_cast<WeaponPartInfoPage*>(Pages()._reusePages.at("Weaponpartinfopage")->page.get());
        ASSERT_NE(parts, nullptr);
        // The size is asserted first because the lines below index into the options.
        ASSERT_TRUE(parts->openedWith && parts->openedWith->size() == 3);
        // In phase 4 the button's own number is overruled: partbtn(2) opens part 3.
        EXPECT_EQ(navtest::First(parts->openedWith), phase == 4 ? 3 : 2);
        EXPECT_EQ(std::any_cast<int>((*parts->openedWith)[1]), page->clicknumber);
        EXPECT_EQ(std::any_cast<int>((*parts->openedWith)[2]), 0);  // 1001 is the first goods
        Pages().Back();
    }
}

// The gold and gem "+" open the store over the armory, on their tab; closing it leaves the armory.
TEST_F(ArmoryPageTest, TheMoneyButtonsOpenTheStoreAsAPopUpOnTheirTab) {
    for (auto [button, tab] : {std::pair{"ShopBtn", 0}, {"ShopJewelBtn", 1}}) {
        SCOPED_TRACE(button);
        engine::Transform* at = page->transform().Find(button);
        ASSERT_NE(at, nullptr);
        // Press reports whether the button took the press, so a disabled button would fail here
        // and not later at the missing store.
        ASSERT_TRUE(at->gameObject()->GetComponent<engine::Button>()->Press());
        EXPECT_EQ(Pages().GetCurPageName(), "WeaponSystemPage");
        auto* store = dynamic_cast<StorePopPage*>(Pages().GetTopStackPopPage());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->gameObject()->name(), "StorePageLS");
        EXPECT_EQ(Count("StorePageLS pop-up shows tab " + std::to_string(tab)), 1);
        store->Close();
        // One frame passes so that the closing can finish before the armory is looked at again.
        engine::Engine::RunFrames(1);
        EXPECT_EQ(Pages().GetCurPageName(), "WeaponSystemPage");
        EXPECT_TRUE(page->gameObject()->activeSelf());
    }
}

// --- the model, its download and the model view ---

using FrameWork::HotUpdate::DownloadMgr;
using FrameWork::HotUpdate::MultiDownloader;

// Compares handles by identity and searches DownloadQueue only. The tests fake a running download
// through TestDownloadQueue instead, so this stays false until the page itself starts one.
bool Queued(const std::shared_ptr<MultiDownloader>& handle) {
    const auto& queue = DownloadMgr::Instance().DownloadQueue;
    return std::find(queue.begin(), queue.end(), handle) != queue.end();
}

// 1009 (the AWM) is the sample's one weapon whose model is downloaded; its handle is driven by hand.
TEST_F(ArmoryPageTest, AnotherModelsDownloadHoldsTheSelectionBehindTheStartButtonUntilItIsPressed) {
    auto barrett = std::make_shared<MultiDownloader>("Barrett", FrameWork::HotUpdate::DownLoadType::Weapon);
    // Placing a foreign handle in the test queue is enough to make the page believe that another
    // model is being downloaded.
    DownloadMgr::Instance().TestDownloadQueue.push_back(barrett);
    auto awm = StorageManager::Instance().GetLocalWeaponData(1009);
    ASSERT_FALSE(awm->IsWeaponDownloaded());

    Select(1009);
    EXPECT_EQ(page->curDownloadWeaponName, "Barrett");
    EXPECT_TRUE(Shown(page->EnterDownloadBtn));
    EXPECT_FALSE(page->playershow->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(page->weaponDown) || Shown(page->BtnsParent) || page->EnterModebtn->gameObject()->activeSelf());
    EXPECT_EQ(page->EnterDownloadText->text(), WeaponDownloadOffer::Text(awm->weaponInfo));
    EXPECT_NE(page->EnterDownloadText->text().find("0.06mb"), std::string::npos);
    EXPECT_FALSE(Queued(awm->GetWeaponMultiDownloader()));  // nothing started

    // Pressing the button starts the AWM even though the other download is still listed.
    page->EnterDownloadBtnClick();
    EXPECT_FALSE(Shown(page->EnterDownloadBtn));
    EXPECT_TRUE(Shown(page->weaponDown));
    EXPECT_TRUE(Queued(awm->GetWeaponMultiDownloader()));
}

TEST_F(ArmoryPageTest, SelectingTheDownloadingWeaponFollowsItsProgressNetworkAndCompletion) {
    auto awm = StorageManager::Instance().GetLocalWeaponData(1009);
    auto handle = awm->GetWeaponMultiDownloader();
    ASSERT_NE(handle, nullptr);
    // The flag and the queue entry together stand for a download already under way; no data is
    // transferred.
    handle->isDownloading = true;
    DownloadMgr::Instance().TestDownloadQueue.push_back(handle);

    Select(1009);
    EXPECT_FALSE(Shown(page->EnterDownloadBtn));
    EXPECT_TRUE(Shown(page->weaponDown));
    EXPECT_FALSE(page->playershow->gameObject()->activeSelf() || Shown(page->BtnsParent));
    EXPECT_FALSE(Queued(handle));  // joined, not started again

    // With no bytes received, the size label stays hidden.
    handle->currentSize = 0;
    page->Update();
    EXPECT_FALSE(Shown(page->weaponDownText));
    // The label divides bytes by 1048576: 1572864 gives 1.50 and 10485760 gives 10.00. The slider
    // takes TotalProgress, which is set by hand here and not worked out from the sizes.
    handle->currentSize = 1572864, handle->totalSize = 10485760, handle->TotalProgress = 0.15f;
    page->Update();
    EXPECT_TRUE(Shown(page->weaponDownText));
    EXPECT_EQ(page->weaponDownText->text(), "1.50/10.00mb");
    EXPECT_FLOAT_EQ(page->weaponDownSlider->value(), 0.15f);

    handle->OnNetWorkTooLower.Raise("NetworkSpeedTolower");
    page->Update();
    EXPECT_TRUE(Shown(page->NetworkAnomaly));
    EXPECT_FALSE(Shown(page->weaponDownText) || page->weaponDownSlider->gameObject()->activeSelf());
    // The return to normal takes effect from the event itself, without another Update.
    handle->OnNetWorkNormal.Raise("NetworkNormal");
    EXPECT_FALSE(Shown(page->NetworkAnomaly));
    EXPECT_TRUE(Shown(page->weaponDownText));

    Select(1001);  // the listeners move to the shown weapon's record
    handle->OnNetWorkTooLower.Raise("NetworkSpeedTolower");
    EXPECT_FALSE(Shown(page->NetworkAnomaly));
    // Selecting the weapon again attaches the listeners anew, which the completion below needs.
    Select(1009);

    // The event carries an asset name, and the page must ignore any that is not the shown
    // weapon's.
    handle->OnDownloadSuccess.Raise("SVD");  // another asset
    EXPECT_TRUE(Shown(page->weaponDown));
    handle->OnDownloadSuccess.Raise("AWM");
    EXPECT_FALSE(Shown(page->weaponDown));
    EXPECT_TRUE(page->EnterModebtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->playershow->gameObject()->activeSelf());
    EXPECT_TRUE(DownloadMgr::Instance().TestDownloadQueue.empty());
    EXPECT_EQ(page->curDownloadWeaponName, "AWM");  // never cleared
}

TEST_F(ArmoryPageTest, TheModelViewClosesOnADoubleTapOrTheBackKeyAndStaysOnThePage) {
    engine::Engine::RunSeconds(1);
    auto tap = [this] {
        engine::PointerEventData data;
        page->playershow->OnPointerClick(data);
    };
    page->EnterWeaponModel();
    EXPECT_TRUE(page->IsClick && page->playershow->canClick && page->playershow->IsRotate);
    EXPECT_FALSE(Shown(page->leftPanleInfo) || Shown(page->_WeaponMode));
    EXPECT_FALSE(page->EnterModebtn->gameObject()->activeSelf());
    // Leaving a second to pass lets the change of view finish; only then are ModelTs and the
    // button expected to be ready.
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(page->ModelTs->enabled());
    EXPECT_TRUE(page->_3Dshow->GetComponent<engine::Button>()->interactable());

    // The pause keeps the next tap from pairing with anything earlier, so it counts as a single
    // one.
    engine::Engine::RunSeconds(1);  // a tap on its own does nothing
    tap();
    EXPECT_TRUE(page->IsClick);
    tap();  // the second of a quick pair closes the view
    // The flags drop at once with the second tap, while the button to enter again is checked only
    // after another second.
    EXPECT_FALSE(page->IsClick || page->playershow->IsRotate);
    EXPECT_TRUE(Shown(page->leftPanleInfo) && Shown(page->_WeaponMode));
    EXPECT_FALSE(page->ModelTs->enabled());
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(page->EnterModebtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->playershow->canClick);

    page->EnterWeaponModel();
    ASSERT_TRUE(GameRoot::Instance()->IsShowWeapon);
    // The key must be used up by the model view: it closes that and does not also leave the page.
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine::Engine::Frame();
    EXPECT_FALSE(page->IsClick);
    EXPECT_EQ(Pages().GetCurPageName(), "WeaponSystemPage");

    page->weaponDown->SetActive(true);  // no model view while a download shows
    page->EnterWeaponModel();
    EXPECT_FALSE(page->IsClick);
}

TEST_F(ArmoryPageTest, OnlyTheirWeaponsShowTheBloodTheSmokeAndTheVipLook) {
    struct Case {
        int id;
        bool xue, yanhuo, vip;
    };
    // The plain 1001 comes last, right after a VIP weapon, so it also shows that the earlier look
    // is switched off again.
    for (const Case& c : {Case{102322, true, false, false}, Case{103024, false, true, false},
                          Case{103522, false, false, true}, Case{102522, false, false, true},
                          Case{1001, false, false, false}}) {
        page->WaitInitModel(c.id);
        // The model is set up over some frames, not within the call.
        engine::Engine::RunFrames(3);
        EXPECT_EQ(Shown(page->Xue), c.xue) << c.id;
        EXPECT_EQ(Shown(page->yanhuo), c.yanhuo) << c.id;
        EXPECT_EQ(page->Vip_BG->enabled(), c.vip) << c.id;
        EXPECT_EQ(page->playershow->huoxing->activeSelf(), c.vip) << c.id;
    }
}

TEST_F(ArmoryPageTest, TheBoltMarksAndTheHintFollowTheActionKind) {
    struct Case {
        int id;
        bool bolt;  // 1001 is a bolt action, 1002 is not
    };
    for (const Case& c : {Case{1001, true}, Case{1002, false}}) {
        Select(c.id);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_ShowBoltType,
                                   Options{std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(c.id))});
        ASSERT_EQ(page->_Bolt.size(), 2u);
        const engine::Color white{1, 1, 1, 1};
        // Mark 0 stands for the bolt action and mark 1 for the other kind. The one that applies is
        // white, and the other gets _BoltColor.
        EXPECT_EQ(page->_Bolt[0]->color(), c.bolt ? white : page->_BoltColor) << c.id;
        EXPECT_EQ(page->_Bolt[1]->color(), c.bolt ? page->_BoltColor : white) << c.id;
        page->HintBtnClick();
        EXPECT_EQ(Shown(page->Shuanju), c.bolt) << c.id;
        EXPECT_EQ(Shown(page->Lianju), !c.bolt) << c.id;
    }
    // Sent without options, this event hides whichever hint is open.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_ShowBoltText, std::nullopt);
    EXPECT_FALSE(Shown(page->Shuanju) || Shown(page->Lianju));
}

TEST_F(ArmoryPageTest, TheShotgunAmmunitionIsKeptPerWeaponAndReadAtTheNextOpening) {
    const std::string key = "1004SetBulletType";
    // Goes back first so that the page is really opened anew; the kept choice is read while
    // opening.
    auto open = [] {
        Pages().Back();
        Pages().GoPage("WeaponSystemPage", Options{std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1004))});
    };
    open();
    EXPECT_TRUE(page->LuDan->isOn() && !page->DuDanTou->isOn());  // Bomb when nothing is kept

    struct Case {
        bool luDan;
        BulletType kept;
    };
    for (const Case& c : {Case{false, BulletType::Warhead}, Case{true, BulletType::Bomb}}) {
        // Each click toggles the choice and saves it at once. From the default Bomb the first
        // click gives Warhead and the second returns to Bomb.
        page->ChangeSGBulletClick();
        EXPECT_EQ(page->LuDan->isOn(), c.luDan);
        EXPECT_EQ(page->DuDanTou->isOn(), !c.luDan);
        EXPECT_EQ(engine::Settings::GetInt(key, 0), static_cast<int>(c.kept));
        EXPECT_EQ(Shown(page->MiDanText), c.luDan);
        EXPECT_EQ(Shown(page->DuDanTouText), !c.luDan);
    }
    page->ChangeSGBulletClick();  // Warhead, then a new opening reads it back
    open();
    EXPECT_TRUE(!page->LuDan->isOn() && page->DuDanTou->isOn());
}

TEST_F(ArmoryPageTest, TheAssembledM24GlowsThePartTheViewerFocusesOnlyOnThePartPage) {
    engine::Engine::RunFrames(3);
    auto& pool = StorageManager::Instance().weaponModleController->CurentweaponPoolModel;
    // contains is asked first because operator[] on a standard map would insert an empty entry for
    // a missing id.
    ASSERT_TRUE(pool.contains(1001) && pool[1001]);
    auto* select = pool[1001]->GetComponent<WeponPartSelect>();
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->Clip && select->Scoper && select->Stock && select->Muzzle && select->Barrel);

    // Part 3 is the clip, so just its single material may be picked for glowing.
    page->playershow->WeaponShowPart(3);
    EXPECT_TRUE(select->SClip);
    ASSERT_EQ(select->ShowMaterials.size(), 1u);
    auto clip = select->ShowMaterials.front();
    EXPECT_TRUE(clip->IsKeywordEnabled("_EMISSION"));
    engine::Engine::Frame();
    // Focusing switches the emission keyword on anywhere, but off the part page the colour stays
    // black, so nothing glows.
    EXPECT_EQ(clip->GetColor("_EmissionColor"), (engine::Color{0, 0, 0, 1}));  // the armory is not the part page

    // Only the page name is changed, not the page itself, so the focused part and its material
    // stay the same for the comparison.
    Pages()._curPageName = WeponPartSelect::PartPageName;
    engine::Engine::Frame();
    EXPECT_EQ(clip->GetColor("_EmissionColor"), select->currentColor);
    // Guards the line above: two black colours would match as well without any glow.
    EXPECT_NE(select->currentColor, (engine::Color{0, 0, 0, 1}));
}

// The part buttons stay on screen under the lock panel.
TEST_F(ArmoryPageTest, PartRedDotsGoOutForALockedWeaponAfterAnOwnedOne) {
    StoreManager::Instance().ReqMoneyChange(PriceType::Gold, 100000, nullptr, nullptr);
    // With no dots at all, the checks for none being lit would pass without testing anything.
    ASSERT_FALSE(page->partred.empty());
    auto anyLit = [this] {
        for (const auto& dot : page->partred)
            if (dot && dot->enabled()) return true;
        return false;
    };
    Select(1001);  // owned, with gold for its next levels
    ASSERT_TRUE(anyLit());
    for (int locked : {1008, 1003}) {
        // The owned weapon is selected again before each locked one, so that the dots are lit when
        // the lock has to put them out. One lock comes from a task, 1008, and the other from a
        // stage, 1003.
        Select(1001);
        Select(locked);
        EXPECT_TRUE(Shown(page->NoUnLock)) << locked;
        EXPECT_FALSE(anyLit()) << locked;
    }
}

}  // namespace
