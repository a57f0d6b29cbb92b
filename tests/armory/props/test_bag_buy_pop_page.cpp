// The batch buy pop-up over the booted sample: its price rows from the goods' batch offers, the
// count selector's limits, and what too little money opens.
#include <gtest/gtest.h>

#include "armory/props/BagBuyPopPage.h"
#include "armory/props/BuyPropValue.h"
#include "armory/props/PropFixture.h"
#include "data/Localization.h"
#include "ui/popups/SimplePopPage.h"

namespace {

// Each booted test opens the pop-up for one goods record, then calls its handlers directly and
// reads the outcome back from its widgets, the player's holdings and the captured trace. The goods
// travel to the page by value inside its options, so a test can pass an edited copy as easily as
// the stored record. The parser of a single offer is tested apart from the page and needs no
// booted sample.
class BagBuyTest : public proptest::PropTest {
protected:
    // goodsId must name goods of the sample, because the result of Goods is dereferenced at once.
    // A missing page is reported here and still returned as null, since an EXPECT does not end the
    // test.
    BagBuyPopPage* Open(int goodsId = 200001) {
        Pages().PopPage("BagBuyPopPage", Options{std::any(*PropSlots::Goods(goodsId))});
        auto* pop = Popped<BagBuyPopPage>();
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    // Rows come back in child order, which lets the tests address an offer by its place in the
    // batch text.
    static std::vector<BuyPropValue*> Rows(BagBuyPopPage& pop) {
        std::vector<BuyPropValue*> rows;
        for (int i = 0; i < pop.objPrent->transform().childCount(); ++i)
            rows.push_back(pop.objPrent->transform().GetChild(i)->gameObject()->GetComponent<BuyPropValue>());
        return rows;
    }
};

TEST_F(BagBuyTest, EachBatchOfferIsARowWithItsDiscountedPrice) {
    // The rangefinder: 20 gold, offers 1:1_10:0.9_50:0.8.
    auto rows = Rows(*Open());
    // Stops the test on a wrong count, because the loop and the lines after it index a fixed
    // number of entries.
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        const char* count;
        const char* money;
        bool discounted;
        const char* before;
    };
    // For the second offer, 10 x 20 is 200 before the discount and 200 x 0.9 is 180 to pay. A
    // factor of 1 leaves the first row without an old price or a discount mark.
    const Row expected[] = {{"+1", "20", false, ""}, {"+10", "180", true, "200"}, {"+50", "800", true, "1000"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].count);
        EXPECT_EQ(rows[i]->PropCount->text(), expected[i].count);
        EXPECT_EQ(rows[i]->PropMoney->text(), expected[i].money);
        EXPECT_EQ(rows[i]->yuanjia->activeSelf(), expected[i].discounted);
        EXPECT_EQ(rows[i]->ZheKouText->transform().parent()->gameObject()->activeSelf(), expected[i].discounted);
        if (expected[i].discounted) EXPECT_EQ(rows[i]->yuantext->text(), expected[i].before);
    }
    // The percentage is the share still to be paid, not the part taken off.
    EXPECT_EQ(rows[1]->ZheKouText->text(), "90% of the price");
    EXPECT_EQ(rows[2]->ZheKouText->text(), "80% of the price");
}

// A batch whose unit price at its factor is not whole (0.9 of 5 gems is 4.5, taken as 4): the row
// shows what its purchase takes, and a player holding just that buys it.
TEST_F(BagBuyTest, ABatchRowShowsWhatItsPurchaseTakes) {
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                                 {std::string("player_id"), ServiceUtil::PlayerId});
    ASSERT_TRUE(money);
    // Exactly 10 x 4, the batch at its truncated unit price. Rounding only the total would ask for
    // 45 and refuse the purchase.
    money->Diamond(40);
    Apply(ServiceUtil::SyncEntry("player_money", *money));
    // A copy, so the changed offers do not reach the stored goods that other tests open.
    Wexlo::PurchaseItem goods = *PropSlots::Goods(200002);
    goods.group_price = "10:0.9";
    Pages().PopPage("BagBuyPopPage", Options{std::any(goods)});
    auto* pop = Popped<BagBuyPopPage>();
    ASSERT_NE(pop, nullptr);
    BuyPropValue* row = Rows(*pop).at(0);
    EXPECT_EQ(row->PropMoney->text(), "40");
    row->Buyprop();
    EXPECT_EQ(PropSlots::HeldCount(200002), 10);
    EXPECT_EQ(PropSlots::Money(2), 0);
}

// Both sides of the colon must be there and be numeric. An empty piece is refused too, rather than
// read as a count of zero.
TEST(BuyPropValue, OnlyCountColonFactorPiecesMakeARow) {
    const std::pair<const char*, bool> pieces[] = {{"1:1", true}, {"10:0.9", true}, {"10", false}, {":0.9", false},
                                                   {"a:0.9", false}, {"10:x", false}, {"10:", false}, {"", false}};
    for (const auto& [piece, ok] : pieces) EXPECT_EQ(BuyPropValue::ParsePiece(piece).has_value(), ok) << piece;
}

TEST_F(BagBuyTest, TheSelectorStopsAt1And99AndGreysTheButtonAtItsEnd) {
    BagBuyPopPage* pop = Open();
    pop->OnClickMinus();
    EXPECT_EQ(pop->takenumber->text(), "1");
    EXPECT_EQ(pop->Minus->material(), pop->BlackOrWhite);
    EXPECT_FALSE(pop->Minus->raycastTarget());
    // The handler counts on from the label's text: 98 becomes 99 with the first press, and the
    // second press must leave it there.
    pop->takenumber->setText("98");
    pop->OnClickPlus();
    pop->OnClickPlus();
    EXPECT_EQ(pop->takenumber->text(), "99");
    EXPECT_EQ(pop->_buyingCount, 99);
    // 99 x 20 at the full unit price; the selector does not apply the 0.8 factor that the batch of
    // 50 has.
    EXPECT_EQ(pop->Moneytext->text(), "1980");
    EXPECT_EQ(pop->Plus->material(), pop->BlackOrWhite);
    EXPECT_FALSE(pop->Plus->raycastTarget());
    EXPECT_TRUE(pop->Minus->raycastTarget());
}

TEST_F(BagBuyTest, TooLittleGoldShowsTheNoticeForARowAndTheLackMoneyPageForTheSelector) {
    Gold(150);
    BagBuyPopPage* pop = Open();
    // Compared again after both refusals, so that calls already in the trace do not matter.
    const int purchases = Count("ShopPurchaseService.shopPurchase");
    Rows(*pop)[1]->Buyprop();  // 180 gold
    auto* notice = Popped<SimplePopPage>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->options().content, Wexlo::Localization::GetText("Equip009"));
    pop->OnBuyBtnClick(10);  // 200 gold
    EXPECT_TRUE(Popped("StorePopupLackMoney"));
    EXPECT_EQ(Count("ShopPurchaseService.shopPurchase"), purchases);

    // The same page still sells after two refusals: 20 fits into the untouched 150 gold, and the
    // two units held become three.
    Rows(*pop)[0]->Buyprop();  // 20 gold: bought
    EXPECT_EQ(PropSlots::HeldCount(200001), 3);
}

}  // namespace
