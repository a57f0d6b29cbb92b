// The money and pack grants outside the store, over products, goods and loot of the test's own.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/CustomAddG.h"
#include "services/DBuyService.h"
#include "services/DGAddService.h"
#include "services/ExpBuyService.h"
#include "services/GoldBuyService.h"
#include "services/PromotionService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// Products 2 and 3 take more than the player holds. The goods row 601 has a second slot with item
// 0 and number 9, which grants nothing. Item 3999 has no row in Props, which makes package 72 the
// one that cannot be granted, although its second row is valid.
const char* kConfig_MoneyGrants = R"(
CREATE TABLE Recharge (id INTEGER, gold INTEGER, diamond INTEGER);
INSERT INTO Recharge VALUES (1, 100, 50), (2, -5000, 0), (3, 0, -60);
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (13, 1.5);
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, price_type TEXT, price TEXT,
  item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER,
  item2_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES (601, 1, 3, '2', '10', 3001, 2, 0, 0, 9, 0);
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, type INTEGER, mode INTEGER, item_id INTEGER,
  item_rev_id INTEGER, min INTEGER, max INTEGER, chance INTEGER);
INSERT INTO LootItem VALUES (1, 70, 0, 0, 3001, 0, 1, 1, 5), (2, 70, 0, 1, 3002, 0, 4, 4, 0),
  (3, 71, 0, 1, 3003, 0, 1, 1, 0), (4, 70, 0, 0, 3003, 0, 2, 2, 90), (5, 72, 0, 1, 3999, 0, 1, 1, 0),
  (6, 72, 0, 1, 3003, 0, 1, 1, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3), (3002, 3), (3003, 3);
CREATE TABLE GoldBuy (id INTEGER, diamond INTEGER, gold INTEGER);
INSERT INTO GoldBuy VALUES (1, 10, 1000);
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100000), (2, 100000);
)";

// The sample player holds 1000 gold, 50 diamonds and three of consumable 3001.
const std::string kStart = "39|1000|50|0|0";

// All balances expected below build on kStart, so a change to the sample player's money row
// changes the numbers throughout.
class MoneyGrantTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_MoneyGrants, servicetest::kWithoutSampleProps);
        // The reply codes are read from the captured trace, as a refused request does not call its
        // success callback.
        engine::Trace::Capture(true);
    }
    // Gives the row as text: gold is the second value and diamonds the third, while Clg_Gold is
    // counted in the fifth.
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
    // The result code of the last service reply.
    static int LastCode() {
        const auto& lines = engine::Trace::Captured();
        // Searches backwards, so that the latest reply is found before those of earlier cases. The
        // marker has six characters, and the number begins right behind them. -1 means that no
        // reply was traced.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (auto at = it->find("-> ec="); at != std::string::npos) return std::stoi(it->substr(at + 6));
        return -1;
    }
};

// A first purchase adds both amounts twice: 1000 + 2 x 100 gold and 50 + 2 x 50 diamonds. An
// unknown product gives 1101, a player without a row 2, and a missing field 10000.
TEST_F(MoneyGrantTest, ATopUpDoublesOnItsFirstPurchase) {
    struct Case {
        ServiceRequest request;
        int code;
        std::string money;
    } cases[] = {
        {{{"gp", "1"}, {"playerId", "39"}, {"isFirstTime", "1"}}, 0, "39|1200|150|0|0"},
        {{{"gp", "1"}, {"playerId", "39"}, {"isFirstTime", "0"}}, 0, "39|1100|100|0|0"},
        {{{"gp", "9"}, {"playerId", "39"}, {"isFirstTime", "0"}}, 1101, ""},
        {{{"gp", "1"}, {"playerId", "40"}, {"isFirstTime", "0"}}, 2, ""},
        {{{"gp", "1"}, {"playerId", "39"}}, 10000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Puts the balance back before each case. Otherwise the second would start from the 1200
        // gold the first one left.
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player_money set gold=1000, diamond=50"));
        Answer answer;
        DBuyService::Instance().dBuy(c.request, answer.Callback());
        EXPECT_EQ(LastCode(), c.code);
        // A refused top-up must leave the starting balance as it was.
        EXPECT_EQ(Money(), c.code == 0 ? c.money : kStart);
    }
}

// The promotion and custom amounts are one more than the balance, so 1000 - 1001 and 50 - 51 would
// both end at -1. The code names the currency that falls short: 104 for gold, 105 for diamonds.
TEST_F(MoneyGrantTest, NoGrantLeavesABalanceBelowZero) {
    struct Case {
        const char* name;
        std::function<void(const ServiceSuccess&)> call;
        int code;
    } cases[] = {
        {"promotion gold", [](const ServiceSuccess& s) {
             // The order also names loot package 70. The consumable count checked at the end shows
             // that the refusal comes before any loot is given.
             PromotionService::Instance().PromotionPurchase({{"playerId", "39"}, {"gold", "-1001"}, {"prop", "70"}}, s);
         }, 104},
        {"promotion diamonds", [](const ServiceSuccess& s) {
             PromotionService::Instance().PromotionPurchase({{"playerId", "39"}, {"diamond", "-51"}}, s);
         }, 105},
        {"custom gold", [](const ServiceSuccess& s) {
             CustomAddG::Instance().CustomAdd({{"playerId", "39"}, {"Money", "-1001"}, {"MoneyType", "gold"}}, s);
         }, 104},
        {"custom diamonds", [](const ServiceSuccess& s) {
             CustomAddG::Instance().CustomAdd({{"playerId", "39"}, {"Money", "-51"}, {"MoneyType", "diamond"}}, s);
         }, 105},
        {"top-up gold", [](const ServiceSuccess& s) {
             // The negative amount is in the product row here and not in the request, so the
             // balance check must cover configured values too.
             DBuyService::Instance().dBuy({{"gp", "2"}, {"playerId", "39"}, {"isFirstTime", "0"}}, s);
         }, 104},
        {"top-up diamonds", [](const ServiceSuccess& s) {
             DBuyService::Instance().dBuy({{"gp", "3"}, {"playerId", "39"}, {"isFirstTime", "0"}}, s);
         }, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer;
        c.call(answer.Callback());
        EXPECT_FALSE(answer.called);
        EXPECT_EQ(LastCode(), c.code);
    }
    // Covers all six refusals together: not one of them wrote to a table.
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Money(), kStart);
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable").size(), 1u);

    // A charge the balance carries stays valid.
    Answer answer;
    // Exactly the whole balance may be taken: 50 - 50 ends at 0.
    CustomAddG::Instance().CustomAdd({{"playerId", "39"}, {"Money", "-50"}, {"MoneyType", "diamond"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_EQ(Money(), "39|1000|0|0|0");
    // Only the exact lower-case names are money types.
    CustomAddG::Instance().CustomAdd({{"playerId", "39"}, {"Money", "30"}, {"MoneyType", "Gold"}}, answer.Callback());
    EXPECT_EQ(LastCode(), 0);
    EXPECT_EQ(Money(), "39|1000|0|0|0");
}

TEST_F(MoneyGrantTest, GrantsReportWhatTheRequestAsked) {
    Answer answer;
    // The gem amount goes to the diamonds. The reply repeats both requested numbers, while the
    // negative gold leaves the balance at 1000, so a caller cannot read the real change from the
    // reply.
    DGAddService::Instance().gAdd({{"playerId", "39"}, {"gold", "-10"}, {"gem", "5"}}, answer.Callback());
    EXPECT_EQ(answer.data.dump(), R"({"Money":{"Gem":5,"Gold":-10}})");
    EXPECT_EQ(Money(), "39|1000|55|0|0");

    // Starts at 7 so that the zeros below prove that the callback ran and replaced the values.
    AddMoney added(7, 7);
    // Clg_Gold is stored in the fifth column of the money row. The reply has fields only for gold
    // and gem, so both are 0.
    DGAddService::Instance().AddCurrency(Currency(PriceType::Clg_Gold, 20), [&](const AddMoney& a) { added = a; });
    EXPECT_EQ(Money(), "39|1000|55|0|20");
    EXPECT_EQ(added.Gold, 0);
    EXPECT_EQ(added.Gem, 0);
    DGAddService::Instance().AddReward(3, 4, [&](const AddMoney& a) { added = a; });
    EXPECT_EQ(added.Gold, 3);
    EXPECT_EQ(added.Gem, 4);

    // A currency no key names stops the whole list before any request.
    std::string message;
    // Taken before both failing calls, so the last check shows that neither of them wrote
    // anything.
    const size_t before = events_.size();
    // The gold entry comes first and would be valid by itself, but the None entry behind it keeps
    // the gold from being granted as well.
    DGAddService::Instance().AddCurrency(
        std::vector<Currency>{Currency(PriceType::Gold, 5), Currency(PriceType::None, 5)}, nullptr,
        [&](const std::string& m) { message = m; });
    EXPECT_EQ(message, "Add Curreny Error, Can't Operate Money PriceType:None");
    // An empty optional is reported through the error callback with a message of its own. The
    // success callback may be null here because it is not reached.
    DGAddService::Instance().AddCurrency(std::optional<Currency>(), nullptr, [&](const std::string& m) { message = m; });
    EXPECT_EQ(message, "Add Curreny Error, param null");
    EXPECT_EQ(events_.size(), before);
}

TEST_F(MoneyGrantTest, APromotionGrantsTheGoodsSlotsAndEveryLootRowOfItsPackage) {
    Answer answer;
    // An empty diamond amount counts as no diamonds and does not refuse the order.
    PromotionService::Instance().PromotionPurchase(
        {{"playerId", "39"}, {"gold", "5"}, {"diamond", ""}, {"weapon", "601"}, {"prop", "70"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_EQ(Money(), "39|1005|50|0|0");
    // Three owned, two from the goods, one from the loot; the loot rows of 70 whatever their mode.
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable"),
              (std::vector<std::string>{"39|3001|6|0|0", "39|3002|4|0|0", "39|3003|2|0|0"}));

    // Goods without a row, or a loot item without one: the whole order is refused, nothing is paid.
    for (const char* weapon : {"999", "0"}) {
        SCOPED_TRACE(weapon);
        Answer refused;
        PromotionService::Instance().PromotionPurchase(
            {{"playerId", "39"}, {"gold", "5"}, {"weapon", weapon}, {"prop", *weapon == '0' ? "72" : "71"}},
            refused.Callback());
        EXPECT_FALSE(refused.called);
        EXPECT_EQ(LastCode(), 701);
    }
    // Both refused orders asked for 5 gold, and package 72 also held a valid 3003. Neither the
    // gold nor the valid part was granted.
    EXPECT_EQ(Money(), "39|1005|50|0|0");
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable"),
              (std::vector<std::string>{"39|3001|6|0|0", "39|3002|4|0|0", "39|3003|2|0|0"}));
}

TEST_F(MoneyGrantTest, GoldAndExperienceBoughtWithDiamonds) {
    Answer answer;
    // The price is 10 diamonds for 1000 gold, so 1000 becomes 2000 and 50 becomes 40.
    GoldBuyService::Instance().GoldBuy({{"type", "0"}, {"pid", "39"}}, answer.Callback());
    EXPECT_EQ(answer.data.dump(), R"([{"count":1000,"crit":1}])");
    EXPECT_EQ(Money(), "39|2000|40|0|0");
    // Only 40 diamonds are left, so the purchase is refused with 105, the same code as for a
    // diamond grant below zero.
    ExpBuyService::Instance().ExpBuy({{"pid", "39"}}, answer.Callback());  // level 1: 102 diamonds
    EXPECT_EQ(LastCode(), 105);
    // Sets exactly the price, which has to be enough and leaves 0. The gold is not touched and
    // stays at 2000.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player_money set diamond=102"));
    ExpBuyService::Instance().ExpBuy({{"pid", "39"}}, answer.Callback());
    EXPECT_EQ(LastCode(), 0);
    EXPECT_EQ(Money(), "39|2000|0|0|0");
    // The reply is a list with one entry, whose count is the experience bought.
    EXPECT_EQ(answer.data[0]["count"], 1050);
}

}  // namespace
