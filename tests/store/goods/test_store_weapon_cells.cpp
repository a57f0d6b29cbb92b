// The weapon goods cells and the weapon detail pop-up: a grade that hides the top level, the
// discounted and the free price, the slider's maximum, the attribute texts, a count bought from the
// pop-up, the result pop-up by stars, and the factor a discounted weapon is charged.
#include <gtest/gtest.h>

#include "armory/PropColorBgWidget.h"
#include "data/DataStore.h"
#include "engine/assets/Resources.h"
#include "store/goods/GoodsFixture.h"
#include "store/StoreGetWeaponPopPage.h"
#include "store/StoreManager.h"
#include "store/goods/StoreSubWeapon.h"
#include "store/goods/StoreWeaponDetailPopPage.h"
#include "store/goods/StoreWeaponItem.h"
#include "store/goods/StoreWeaponPreViewPopPage.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using goodstest::GoodsTest;
using Attr = StoreWeaponDetailPopPage::Attr;

// Adds the two things the weapon tests share: opening the detail pop-up by goods id, and counting
// the weapon result pages that are showing.
class WeaponCellsTest : public GoodsTest {
protected:
    // The cast gives null when no page of this type was opened, so a test checks the pointer
    // before it reads the page.
    StoreWeaponDetailPopPage* Detail(int goods) {
        return dynamic_cast<StoreWeaponDetailPopPage*>(
            PageManager::Instance().PopPage("StoreWeaponDetailPopPage", Options{std::any(goods)}));
    }
    // Runs no frame, so a closed page may still hang under the pop-up root. Inactive children are
    // skipped for that reason. Each match adds 0 or 1 to the count.
    static size_t WeaponResults() {
        size_t shown = 0;
        for (auto* child : PageManager::Instance().popUI()->transform().children())
            shown += child->activeSelf() && child->GetComponent<StoreGetWeaponPopPage>() != nullptr;
        return shown;
    }
};

TEST_F(WeaponCellsTest, AGradeWithoutTopLevelShowsTheLeaseInstead) {
    Begin();
    auto* sub = Cell<StoreSubWeapon>("StoreSubWeapon", 21);
    ASSERT_NE(sub, nullptr);
    // The missing top-level data drives what follows: the top power and the star tip are hidden
    // and the lease line takes their place. Goods 20 below have that data and show the reverse.
    EXPECT_EQ(sub->_maxLvWeaponData, nullptr);
    EXPECT_FALSE(Shown(sub->weaponMaxFire));
    EXPECT_FALSE(Shown(sub->maxStarTip));
    EXPECT_TRUE(Shown(sub->rentTimeObj));
    EXPECT_EQ(sub->rentTimeDesc->Text(), "Lease:2d");
    EXPECT_EQ(sub->weaponUseType->Key(), "shop037");
    EXPECT_EQ(sub->weaponSign->sprite(), nullptr);

    auto* item = Cell<StoreWeaponItem>("StoreWeaponItem", 21);
    EXPECT_FALSE(Shown(item->weaponMaxFire));
    EXPECT_TRUE(Shown(item->rentTimeObj));

    auto* top = Cell<StoreWeaponItem>("StoreWeaponItem", 20);
    ASSERT_NE(top->_maxLvWeaponData, nullptr);
    EXPECT_TRUE(Shown(top->weaponMaxFire));
    EXPECT_FALSE(Shown(top->rentTimeObj));
    // rfind with position 0 tests for a prefix. The heading and the colour tag are fixed here, the
    // power figure after them is not.
    EXPECT_EQ(top->weaponMaxFire->Text().rfind("Top power\n<color=#E69800FF>", 0), 0u);
}

TEST_F(WeaponCellsTest, HalfOffOneHundredAndOneShowsTheFiftyChargedAndFreeGoodsShowTheShareSprite) {
    Begin();
    auto* half = Cell<StoreWeaponItem>("StoreWeaponItem", 20);
    // On this cell price is what will be charged and lastNum is the list price.
    EXPECT_EQ(half->price->Text(), "50");  // 50.5, halves to even as the shop service charges
    EXPECT_EQ(half->lastNum->Text(), "101");
    EXPECT_EQ(half->discountNum->Text(), "50% off");
    EXPECT_TRUE(Shown(half->discount));
    EXPECT_TRUE(Shown(half->buyBtn));

    auto sprite = std::make_shared<engine::Sprite>("FaceBook");
    // The test registers its own sprite under the name the cell loads, so comparing the two
    // pointers proves that the icon came from there.
    engine::Resources::Register(StoreWeaponItem::FreePriceSprite, sprite);
    // Three goods ids reach the same free look. The id is printed with each check to tell which
    // one failed.
    for (int goods : {22, StoreWeaponItem::ShareGoodsId, StoreWeaponItem::RatingGoodsId}) {
        auto* free = Cell<StoreWeaponItem>("StoreWeaponItem", goods);
        EXPECT_EQ(free->priceIcon->sprite(), sprite) << goods;
        // As the template has them.
        EXPECT_TRUE(Shown(free->buyBtn)) << goods;
        EXPECT_FALSE(Shown(free->faceBookBtn)) << goods;
        EXPECT_FALSE(Shown(free->GoogleBtn)) << goods;
    }
    // The registration is static and would outlast the test. The checks in the loop are EXPECTs,
    // which do not leave the test, so a failed one still lets this line run.
    engine::Resources::Unregister(StoreWeaponItem::FreePriceSprite);
}

TEST_F(WeaponCellsTest, DetailSliderStopsAtTheLimitOrFifty) {
    Begin();
    auto* unlimited = Detail(24);
    ASSERT_NE(unlimited, nullptr);
    // Goods 24 have no limit, so the slider gets 50 as its maximum. Goods 20 below have a limit of
    // 3 and stop there.
    EXPECT_FLOAT_EQ(unlimited->_slider->maxValue(), 50);
    EXPECT_EQ(unlimited->MaxCountText->text(), "50");
    EXPECT_EQ(unlimited->BuyCountText->text(), "0");
    // Setting the slider also has to run its change handler, which carries the value into BuyCount
    // and the label. The maximum beside it stays as it was.
    unlimited->_slider->setValue(7.0f);
    EXPECT_EQ(unlimited->BuyCount, 7);
    EXPECT_EQ(unlimited->BuyCountText->text(), "7");
    EXPECT_EQ(unlimited->MaxCountText->text(), "50");
    EXPECT_TRUE(Shown(unlimited->btn));
    // Seven units are chosen and the label still reads 100: it is the price of one unit, not the
    // total.
    EXPECT_EQ(unlimited->price->Text(), "100");
    unlimited->CloseBtnClicked();

    auto* three = Detail(20);
    EXPECT_FLOAT_EQ(three->_slider->maxValue(), 3);
    EXPECT_EQ(three->MaxCountText->text(), "3");
    EXPECT_EQ(three->price->Text(), "50");
    EXPECT_EQ(three->desc->Text(), "About\nA rifle.");
    EXPECT_EQ(three->propColorBg->propColor, PropColor::Green);  // grade 2
}

TEST_F(WeaponCellsTest, DetailShowsHalfTheTopDamageAndPercentagesWithOneDecimal) {
    Begin();
    auto* detail = Detail(24);
    ASSERT_NE(detail, nullptr);
    // Checked first because the lines below index the list by attribute. The ten labels match the
    // attribute numbers 0 to 9.
    ASSERT_EQ(detail->selectedAttrMaxLabels.size(), 10u);
    EXPECT_EQ(detail->selectedAttrLabels[static_cast<int>(Attr::Damage)]->Text(), "251");
    // The maximum label of damage shows half the top-level damage, so it can be smaller than the
    // current damage beside it.
    EXPECT_EQ(detail->selectedAttrMaxLabels[static_cast<int>(Attr::Damage)]->Text(), "125");
    EXPECT_EQ(detail->selectedAttrLabels[static_cast<int>(Attr::Crit)]->Text(), "12.5%");

    // Each attribute has its own form. Attribute 0 is rounded up, so 10.2 gives 11. Attributes 2
    // and 3 are shares, so 0.3333 gives 33.3%. For attribute 6, 2.25 gives 2.3, a half rounded
    // away from zero, while rounding to even would give 2.2. A whole number such as 9.0 loses its
    // decimal. Numbers outside 0 to 9, here 10 and -1, give "0".
    const struct {
        double value;
        int attr;
        const char* text;
    } cases[] = {{10.2, 0, "11"}, {0.125, 3, "12.5%"}, {0.3333, 2, "33.3%"}, {2.25, 6, "2.3"},
                 {1234.5, 8, "1234.5"}, {9.0, 9, "9"}, {5.0, 10, "0"}, {5.0, -1, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(StoreWeaponDetailPopPage::DataShowFormat(c.value, c.attr), c.text) << c.attr << " " << c.value;
}

TEST_F(WeaponCellsTest, FourUnitsFromTheDetailAreOneRequestAndOneCount) {
    Begin();
    // Both cells have to exist before the pop-ups buy, because a pop-up only sends a request event
    // and the cell of those goods makes the purchase.
    auto* item = Cell<StoreWeaponItem>("StoreWeaponItem", 25);
    auto* sub = Cell<StoreSubWeapon>("StoreSubWeapon", 23);
    ASSERT_TRUE(item && sub);

    auto* detail = Detail(25);
    detail->_slider->setValue(4.0f);
    const auto money = Sent(UIEventKeyDef::UI_MONEY_REFRESH, [&] { detail->BuyBtnClicked(); });
    EXPECT_EQ(money.size(), 1u);
    EXPECT_EQ(Traced("id=25=4"), 1u);
    EXPECT_EQ(Traced("discount=0.5"), 1u);  // charged the price shown
    // The count goes up by one for the request, not by four for the units, so 5 - 1 = 4 are left
    // on the tip.
    EXPECT_EQ(item->_boughtCount, 1);
    EXPECT_EQ(item->saleBuyTip->Text(), "Limited\n4/5");
    EXPECT_EQ(WeaponResults(), 1u);  // always, for this cell

    // The count stays for the cell's own button.
    item->BuyBtnClicked();
    // The second match comes from the cell's own button, which asks for four again.
    EXPECT_EQ(Traced("id=25=4"), 2u);

    auto* subDetail = Detail(23);
    subDetail->_slider->setValue(4.0f);
    subDetail->BuyBtnClicked();
    // The StoreSubWeapon cell buys one unit whatever count the pop-up sends: the slider stood at 4
    // and the request says 1.
    EXPECT_EQ(Traced("id=23=1"), 1u);
}

// The label, the money check and the charge are one price: a player holding exactly the 50 shown
// for half of 101 buys, and pays all of it.
TEST_F(WeaponCellsTest, APlayerHoldingExactlyTheShownHalfPriceBuysAndPaysIt) {
    Begin();
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("UPDATE player_money SET diamond = 50"));
    // The cell's money check reads this copy and the service charges the row set above, so both
    // have to hold exactly 50.
    UserRoleManager::Instance().userRoleInfo->srvData.diamond = 50;
    auto* half = Cell<StoreWeaponItem>("StoreWeaponItem", 20);
    ASSERT_NE(half, nullptr);
    ASSERT_EQ(half->price->Text(), "50");
    EXPECT_TRUE(StoreManager::IsMoneyEnoughToPurchase(20, PriceType::None));
    half->BuyBtnClicked();
    // The service works out the price itself from the factor: 101 x 0.5 = 50.5, rounded to the
    // even 50. Had it rounded up to 51, the player's 50 would not have been enough.
    EXPECT_EQ(Traced("ShopPurchaseService.shopPurchase {Type=2, discount=0.5, id=20=1, pid=39} -> ec=0"), 1u);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|100000|0|0|0"});

    // Four units shown at 50 cost 200, checked and charged alike.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("UPDATE player_money SET diamond = 200"));
    UserRoleManager::Instance().userRoleInfo->srvData.diamond = 200;
    auto* five = Cell<StoreWeaponItem>("StoreWeaponItem", 25);
    auto* detail = Detail(25);
    // 4 x 50 = 200, exactly what the player holds. The rounded unit price is what gets multiplied.
    detail->_slider->setValue(4.0f);
    detail->BuyBtnClicked();
    EXPECT_EQ(Traced("id=25=4, pid=39} -> ec=0"), 1u);
    EXPECT_EQ(five->_boughtCount, 1);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|100000|0|0|0"});

    // The factor reaches the service as the label read it: 0.49999997 x 3 shows 1 and costs 1.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("UPDATE player_money SET diamond = 1"));
    UserRoleManager::Instance().userRoleInfo->srvData.diamond = 1;
    // 3 x 0.49999997 is just under 1.5 and rounds to 1. A factor shortened to 0.5 on its way to
    // the service would give exactly 1.5, which rounds to the even 2, more than the one diamond
    // held.
    auto* odd = Cell<StoreWeaponItem>("StoreWeaponItem", 28);
    ASSERT_EQ(odd->price->Text(), "1");
    odd->BuyBtnClicked();
    EXPECT_EQ(Traced("discount=0.49999997, id=28=1, pid=39} -> ec=0"), 1u);
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|100000|0|0|0"});
}

TEST_F(WeaponCellsTest, SkillWeaponShowsItsResultFromThreeStars) {
    Begin();
    // Goods 23 are a two-star weapon. The purchase goes through, but no result page opens for it.
    auto* two = Cell<StoreSubWeapon>("StoreSubWeapon", 23);
    two->BuyBtnClicked();
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_EQ(WeaponResults(), 0u);

    // Goods 20 have three stars, the lowest number for which this cell opens the result page.
    auto* three = Cell<StoreSubWeapon>("StoreSubWeapon", 20);
    three->BuyBtnClicked();
    EXPECT_EQ(WeaponResults(), 1u);
}

TEST_F(WeaponCellsTest, ASoldOutWeaponAsksNothingMore) {
    Begin();
    // The last argument is the count already bought, equal to the limit of 3. The click then sends
    // the sold-out event in place of a purchase request.
    auto* item = Cell<StoreWeaponItem>("StoreWeaponItem", 20, 3);
    const auto soldOut = Sent(UIEventKeyDef::UI_SP_StoreItemSoldOut, [&] { item->BuyBtnClicked(); });
    EXPECT_EQ(soldOut.size(), 1u);
    EXPECT_EQ(Purchases(), 0u);
}

TEST_F(WeaponCellsTest, PreviewTitleByCardColourAndAnEmptyList) {
    Begin();
    armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StoreWeaponPreViewPopPage"});
    // The card colour alone chooses the title, which is compared by its key and not by its
    // translated text.
    for (auto [type, key] : {std::pair{WeaponPreviewType::Blue, "shop046"}, std::pair{WeaponPreviewType::Purple, "shop045"}}) {
        auto* preview = dynamic_cast<StoreWeaponPreViewPopPage*>(
            PageManager::Instance().PopPage("StoreWeaponPreViewPopPage", Options{std::any(type)}));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->title->Key(), key);
        EXPECT_TRUE(preview->weaponTableView->scrollRect);
        // No weapons are set up for the preview. The table still has its scroll view and simply
        // reports no cells.
        EXPECT_EQ(preview->weaponTableView->CellTotalOfTable(), 0);
        // Each page is closed before the next one opens, and the check after the loop relies on
        // none being left.
        preview->CloseBtnClicked();
    }
    EXPECT_TRUE(PopUps().empty());
}

}  // namespace
