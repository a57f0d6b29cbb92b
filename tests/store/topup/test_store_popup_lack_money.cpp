// The lack-money pop-up: the gap, the pack chosen to cover it and its two neighbours, and a pack
// bought there through the purchase road, doubled on its first purchase only.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "store/topup/TopUpFixture.h"
#include "store/StoreManager.h"
#include "store/offers/OpenPopUps.h"
#include "store/topup/CurrencyPack.h"
#include "store/topup/StorePopupLackMoney.h"
#include "ui/navigation/PageManager.h"

namespace {


class LackMoneyTest : public topuptest::TopUpTest {
protected:
    static int First(PriceType type, float gap) { return StorePopupLackMoney::FirstPack(type, gap)->id; }
    static StorePopupLackMoney* Open(Options options) {
        return dynamic_cast<StorePopupLackMoney*>(PageManager::Instance().PopPage("StorePopupLackMoney", options));
    }
    static std::vector<int> Offered(StorePopupLackMoney* page) {
        std::vector<int> ids;
        for (auto& item : page->mItems)
            ids.push_back(item && item->mRecharge && item->gameObject()->activeSelf() ? item->mRecharge->id : 0);
        return ids;
    }
};

TEST_F(LackMoneyTest, TheFirstPackIsTheCheapestCoveringTheGapElseTheLargestOfTheTable) {
    struct Case {
        PriceType type;
        float gap;
        int pack;
    } cases[] = {
        {PriceType::Gold, 500, 12},       // 1000 covers it; 14 holds as much but costs more
        {PriceType::Gold, -990, 11},      // enough money: the cheapest
        {PriceType::Gold, 1000, 13},      // "more than" the gap
        {PriceType::Gold, 90000, 13},     // above every pack: the largest gold of the table
        {PriceType::Diamond, 110, 22},
        {PriceType::Diamond, 5000, 23},
    };
    for (const auto& c : cases) EXPECT_EQ(First(c.type, c.gap), c.pack) << c.gap;
}

TEST_F(LackMoneyTest, TheGapCountsTheGoodsPriceFactorAndCountOrTakesTheNumberGiven) {
    Wexlo::PurchaseItem goods;
    goods.price_all[static_cast<int>(PriceType::Diamond)] = 100;
    goods.discount = 0.8f;
    const std::any row(goods), price(int64_t{40}), none;
    EXPECT_FLOAT_EQ(StorePopupLackMoney::Shortfall(&row, PriceType::Diamond, 2, 50), 110);
    goods.discount = 0;
    const std::any full(goods);
    EXPECT_FLOAT_EQ(StorePopupLackMoney::Shortfall(&full, PriceType::Diamond, 2, 50), 150);
    EXPECT_FLOAT_EQ(StorePopupLackMoney::Shortfall(&price, PriceType::Gold, 1, 1000), -960);
    EXPECT_FLOAT_EQ(StorePopupLackMoney::Shortfall(&none, PriceType::Gold, 1, 1000), 0);
    EXPECT_FLOAT_EQ(StorePopupLackMoney::Shortfall(nullptr, PriceType::Gold, 1, 1000), 0);
}

TEST_F(LackMoneyTest, OffersTheFirstPackAndItsNeighboursRepeatsAllowed) {
    // The player holds 1000 gold and 50 diamonds.
    StoreManager::Instance().ShowNotEnouchMoney(PriceType::Gold, 1500);
    auto* gold = dynamic_cast<StorePopupLackMoney*>(PageManager::Instance().GetTopStackPopPage());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(Offered(gold), (std::vector<int>{12, 11, 13}));
    EXPECT_EQ(gold->mItems[0]->mTextReward->text(), "1000");
    EXPECT_EQ(gold->mItems[2]->mTextReward->text(), CurrencyPack::AmountText(50000));
    EXPECT_TRUE(gold->mItems[0]->DoubleRewardObj->activeSelf());
    gold->CloseThis();

    auto* diamonds = Open(Options{std::any(), std::any(PriceType::Diamond), std::any(1)});
    EXPECT_EQ(Offered(diamonds), (std::vector<int>{21, 21, 22}));
    // A pack naming no row leaves that place empty.
    auto* largest = Open(Options{std::any(50000.0f), std::any(static_cast<int>(PriceType::Gold)), std::any(1)});
    EXPECT_EQ(Offered(largest), (std::vector<int>{13, 11, 12}));
}

// Gold pack 31 names diamond pack 32 beside it: the gold pop-up names every offer as gold.
class LackMoneyNamesTest : public offertest::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        StartServices(std::string(offertest::kConfig) + R"(
DROP TABLE Recharge;
CREATE TABLE Recharge (id INTEGER, type INTEGER, "group" INTEGER, price_us REAL, diamond INTEGER, promotion INTEGER,
  gold INTEGER, google_play TEXT, area2 INTEGER, area3 INTEGER);
INSERT INTO Recharge VALUES (31, 1, 1, 0.99, 0, 0, 300, 'gold.31', 32, 31), (32, 2, 2, 0.99, 60, 0, 0, 'diamond.32', 31, 32);
)");
        Load();
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StorePopupLackMoney"});
    }
};

TEST_F(LackMoneyNamesTest, ThePopUpsCurrencyNamesEveryOfferWhateverTheRowsOwnType) {
    auto* gold = dynamic_cast<StorePopupLackMoney*>(
        PageManager::Instance().PopPage("StorePopupLackMoney", Options{std::any(), std::any(PriceType::Gold)}));
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ((std::vector<int>{gold->mItems[0]->mRecharge->id, gold->mItems[1]->mRecharge->id}),
              (std::vector<int>{31, 32}));
    EXPECT_EQ(gold->mItems[0]->mTextName->text(), Wexlo::Localization::GetText("mall14"));
    EXPECT_EQ(gold->mItems[1]->mTextName->text(), Wexlo::Localization::GetText("mall15"));  // group 2 + 13
}

TEST_F(LackMoneyTest, AmountsUpToNineThousandNineHundredNinetyNineArePlainDigits) {
    EXPECT_EQ(CurrencyPack::AmountText(9999), "9999");
    EXPECT_EQ(CurrencyPack::AmountText(12345678), "12.3M");
}

TEST_F(LackMoneyTest, ABoughtPackIsGrantedDoubledOnceThenPlainAndClosesThePopUp) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // 500 short each time: pack 12 first, 11 beside it.
        const int64_t price = UserRoleManager::Instance().GetMoneyWithType(PriceType::Gold) + 500;
        auto* page = Open(Options{std::any(price), std::any(PriceType::Gold), std::any(1)});
        ASSERT_EQ(Offered(page)[1], 11);
        EXPECT_EQ(page->mItems[1]->DoubleRewardObj->activeSelf(), round == 0);
        page->mItems[1]->OnClick();
        EXPECT_EQ(state->buys.back(), "gold.11");
        store->Answer("gold.11", 0, "order-" + std::to_string(round));
        EXPECT_EQ(offertest::OpenPopUps(), std::vector<std::string>{"NewAchievementsPopPage"});
        if (auto* award = PageManager::Instance().GetTopStackPopPage()) award->Close();
    }
    EXPECT_EQ(Money(), "39|1900|50|0|0");  // 600 then 300
    EXPECT_FALSE(CurrencyPack::FirstPending(*Wexlo::DAO<Wexlo::Recharge>::GetById(11)));
    EXPECT_EQ(state->acknowledged, (std::vector<std::string>{"order-0", "order-1"}));
}

TEST_F(LackMoneyTest, ARefusedGrantKeepsThePopUpAndIsGrantedDoubledAtTheNextStart) {
    auto* page = Open(Options{std::any(1500), std::any(PriceType::Gold), std::any(1)});
    Refuse("player_money");
    page->mItems[0]->OnClick();
    store->Answer("gold.12", 0, "order-r");
    EXPECT_EQ(offertest::OpenPopUps(), std::vector<std::string>{"StorePopupLackMoney"});
    EXPECT_TRUE(Record(10012).empty());
    Refuse("player_money", false);

    NewStore();
    store->Init();
    Load();
    EXPECT_EQ(Money(), "39|3000|50|0|0");
    EXPECT_EQ(Record(10012).size(), 1u);
    EXPECT_EQ(state->acknowledged, std::vector<std::string>{"order-r"});
}

}  // namespace
