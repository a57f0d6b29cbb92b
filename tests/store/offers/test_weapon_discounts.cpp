// The weapon discounts: the trial weapon's pop-up after a target-range win (its head-shot bands,
// its price and its purchase), the lobby's discounted goods 70002 paid in their own currency, and
// the diamond weapon widget's gate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/TempWeaponData.h"
#include "armory/WeaponData.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "data/DataStore.h"
#include "services/ServiceFixture.h"
#include "store/offers/OpenPopUps.h"
#include "store/offers/DisCountWeaponPopPage.h"
#include "store/offers/WeaponDescountPopPage.h"
#include "store/offers/WeaponDiscount.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Weapon 1010 is lent in the target range (diamond goods, 1999); 70002 sells weapon 1002 for 40
// diamonds, 70003 for 300 gold.
const char* kConfig_WeaponDiscounts = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, prefab_name TEXT, name TEXT);
INSERT INTO WeaponInfo VALUES (1010, 2, '0', 'AWM', 'wname_1010'), (2010, 2, '0', 'AWM', 'wname_2010'),
  (1002, 2, 'x', 'SVD', 'wname_1002');
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, name TEXT,
  icon TEXT, price_type TEXT, price TEXT, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES (1010, 1, 1, 1, 'goods_1010', 'awm', '2', '1999', 3001, 1, 0),
  (2010, 1, 1, 1, 'goods_2010', 'awm', '2', '200', 3001, 1, 0),
  (1002, 1, 1, 1, 'goods_1002', 'svd', '1', '800', 3001, 1, 0),
  (70002, 1, 0, 1, 'goods_1002', 'svd', '2', '40', 3001, 1, 1101),
  (70003, 1, 0, 1, 'goods_1002', 'svd', '1', '300', 3001, 1, 1101);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, level INTEGER, hitheadnum1 TEXT, hitheadnum2 TEXT,
  hitheadnum3 TEXT, discount1 REAL, discount2 REAL, discount3 REAL);
INSERT INTO StageLevel VALUES (400101, 1, 1, '0_3', '3_5', '5_99', 9, 8, 7);
)";

// Holds what the trial pop-up, the lobby page and the widget need in common: the services with the
// tables above, a lobby and the page templates. The player has 50 diamonds at first, both in
// memory and in the row.
class WeaponDiscountsTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Trace::Capture(true);
        StartServices(kConfig_WeaponDiscounts);
        armorytest::EnterTestLobby();
        armorytest::RegisterTestPages({"DisCountWeaponPopPage"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/WeaponDescountPopPage",
                                     "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StorePopupLackMoney",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetWeaponPopPage"});
        // Matches the role in memory to the 50 diamonds of the player's row. Tests that need the
        // two to differ change one of them.
        Diamonds(50);
    }
    static void Diamonds(int64_t amount) { UserRoleManager::Instance().userRoleInfo->srvData.diamond = amount; }
    // The trial pop-up after stage 400101 with weapon 1010 lent and `headshots` scored.
    WeaponDescountPopPage* PopTrial(int headshots) {
        // Set before the page opens, because the options carry just the lent weapon and the head
        // shots. The bands and their discounts come from the current stage level.
        SectionManager::Instance().stageLevel = Wexlo::DAO<Wexlo::StageLevel>::GetById(400101);
        auto lent = std::make_shared<WeaponData>();
        lent->weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1010);
        return dynamic_cast<WeaponDescountPopPage*>(
            PageManager::Instance().PopPage("WeaponDescountPopPage", Options{std::any(TempWeaponData{lent, headshots})}));
    }
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
};

TEST(WeaponDescountRules, HeadshotsChooseTheBandWithBothEndsOfTheMiddleOneInside) {
    // Only the middle band's ends are needed. Below 3 is band 1, 3 to 5 is band 2 and above 5 is
    // band 3, so the upper ends of the other bands play no part.
    const std::vector<int> h2{3, 5};
    for (auto [headshots, band] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}})
        EXPECT_EQ(WeaponDescountPopPage::HeadshotLevel(headshots, h2), band) << headshots;
    // A part that is no number reads as 0 and keeps its place, so the result still has two
    // entries.
    EXPECT_EQ(WeaponDescountPopPage::ParseHeads("3_x"), (std::vector<int>{3, 0}));
}

TEST(WeaponDescountRules, ThePriceIsTheShownWholeNumberElseTruncated) {
    // The discount is given in tenths: 1999 x 8 / 10 = 1599.2 becomes 1599. 335 x 5 / 10 = 167.5
    // is cut to 167, where OneTimeDiscount charges 168 for the same goods price. The two rules are
    // not interchangeable.
    for (auto [discount, price, money] : {std::tuple{8.0f, 1999, 1599}, {7.0f, 1000, 700}, {5.0f, 335, 167}})
        EXPECT_EQ(WeaponDescountPopPage::DiscountedPrice(discount, price), money) << discount << " x " << price;
}

TEST_F(WeaponDiscountsTest, TheTrialOfferMarksItsBandAndClearsTheLentWeapon) {
    // Four head shots fall into the stage's band 3_5, the second one. Its discount of 8 makes 1599
    // out of 1999.
    WeaponDescountPopPage* page = PopTrial(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->level, 2);
    EXPECT_EQ(page->money, 1599);
    EXPECT_EQ(page->currentPrice->text(), "1599");
    EXPECT_EQ(page->fullPrice->text(), "1999");
    // Bands count from 1 and the marks from 0, so band 2 lights the mark at index 1, and its text
    // turns green.
    EXPECT_TRUE(page->levelMarks[1]->activeSelf());
    EXPECT_FALSE(page->levelMarks[0]->activeSelf());
    EXPECT_EQ(page->levelTexts[1]->color(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(WeaponDiscountsTest, TheTrialOfferClosesAfterItsRequestAndShowsTheAwardOnlyOnSuccess) {
    // 2000 diamonds as the game holds them, 50 in the player's row: the service refuses.
    Diamonds(2000);
    // Held by Ref because the page closes itself after the request, and the check afterwards asks
    // whether it is gone.
    engine::Ref<WeaponDescountPopPage> refused = PopTrial(4);
    refused->Buy();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(refused);
    // After a refusal the page closes just the same, but no award opens and the row keeps its 50
    // diamonds.
    EXPECT_TRUE(PopUps().empty());
    EXPECT_EQ(Money(), "39|1000|50|0|0");

    // Now the row holds 2000 as well, so the service accepts the same kind of request.
    ASSERT_TRUE(DataStore::Instance().Query("update player_money set diamond = 2000"));
    engine::Ref<WeaponDescountPopPage> bought = PopTrial(9);  // band 3: 70 % of 1999
    EXPECT_EQ(bought->money, 1399);
    bought->Buy();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(bought);
    EXPECT_EQ(PopUps(), std::vector<std::string>{"NewAchievementsPopPage"});
    // 2000 - 1399 = 601 diamonds left, with the gold untouched.
    EXPECT_EQ(Money(), "39|1000|601|0|0");
}

TEST_F(WeaponDiscountsTest, TheTrialOfferWithTooFewDiamondsAsksForMore) {
    // No head shots is band 1 with a discount of 9: 1999 x 9 / 10 gives 1799, far above the 50
    // diamonds held.
    engine::Ref<WeaponDescountPopPage> page = PopTrial(0);
    page->Buy();
    // Unlike a refusal by the service, too little money in the game sends no request. The offer
    // stays open under the top-up page.
    EXPECT_EQ(PopUps(), (std::vector<std::string>{"WeaponDescountPopPage", "StorePopupLackMoney"}));
    EXPECT_EQ(Money(), "39|1000|50|0|0");
}

TEST_F(WeaponDiscountsTest, TheLobbyDiscountPaysInTheGoodsOwnCurrency) {
    auto* object = engine::SceneObject::Create("DisCountWeaponPopPage");
    // The page is added to a bare object and not opened through the page manager, so the test has
    // to call Init itself before the click.
    auto* page = object->AddComponent<DisCountWeaponPopPage>();
    std::vector<int> refreshed;
    // Keeps the first option of each refresh, the goods id, so the list shows both how often the
    // event came and for which goods.
    EventDispatcher::OnEvent onMoney([&](bool, const MaybeOptions& o) {
        refreshed.push_back(std::any_cast<int>(o->front()));
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("UI_Money_Refresh", onMoney);
    page->Init(std::nullopt);
    page->ClickBuy();
    // 50 - 40 = 10 diamonds. Goods 70003 sell the same weapon for 300 gold, so the unchanged 1000
    // shows that 70002 was charged in its own currency.
    EXPECT_EQ(Money(), "39|1000|10|0|0");  // 40 diamonds, no gold
    EXPECT_EQ(refreshed, std::vector<int>{70002});
    EXPECT_EQ(PopUps(), std::vector<std::string>{"StoreGetWeaponPopPage"});

    // 10 is less than the price of 40, so the second click leaves the row as it is.
    page->ClickBuy();  // 10 diamonds left: nothing more is bought
    EXPECT_EQ(Money(), "39|1000|10|0|0");
    // The listener refers to a local vector and must not stay registered after the test ends.
    EventDispatcher::UnRegEvent("UI_Money_Refresh", onMoney);
}

TEST_F(WeaponDiscountsTest, TheDiamondWeaponWidgetOffersNothingWithoutABuiltUpGoldWeapon) {
    StorageManager::Instance().Init();
    StorageManager::Instance().InitWeaponData();
    Diamonds(1000);  // within 0.2 .. 0.6 of weapon 1010's 1999; 2010 is of chapter 2
    auto* object = engine::SceneObject::Create("WeaponDiscount");
    auto* widget = object->AddComponent<WeaponDiscount>();
    auto* notice = engine::SceneObject::Create("notice");
    // Assigned by hand because the widget is built without a template. RefreshUi works on this
    // object.
    widget->noticeObj = notice;
    widget->RefreshUi();
    // Choosing a weapon and offering it are separate steps. RefreshUi picks 1010, since 1000 /
    // 1999 is about 0.5 and lies within the range, yet ShowDiscount still says no. A chosen
    // ShowWeapon therefore does not mean that the offer is on.
    EXPECT_FALSE(widget->ShowDiscount());
    ASSERT_NE(widget->ShowWeapon, nullptr);
    EXPECT_EQ(widget->ShowWeapon->id, 1010);
    EXPECT_TRUE(notice->activeSelf());
}

}  // namespace
