// Selling items: what each item type takes away and pays, and every refusal writing nothing.
#include <gtest/gtest.h>

#include <functional>

#include "services/SellItemService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// Prices per unit. 2001 has a price and still can't be sold, so its refusal comes from the item
// type. The price of 3003 fits in 32 bits once but not twice.
const char* kConfig_SellItemService = R"(
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, price INTEGER, condition INTEGER);
INSERT INTO Props VALUES (1001, 1, 0, 300, 0), (1002, 1, 0, 400, 0), (12001, 12, 0, 600, 0), (3001, 3, 0, 10, 0),
  (4001, 4, 0, 7, 0), (5001, 5, 0, 3, 0), (8001, 8, 0, 40, 0), (2001, 2, 0, 9, 0), (3002, 3, 0, -5, 0),
  (3003, 3, 0, 2000000000, 0);
)";
// The sample player's rifle 1001 is the primary (equipped); 1500 is a locked 1002, 1600 a free
// one, 1700 another player's; five of 3001, two of 3002 and 3003.
const char* kPlayer_SellItemService = R"(
UPDATE player_consumable SET count = 5 WHERE prop_id = 3001;
INSERT INTO player_weapon (id, player_id, weapon_id, locked, equiped) VALUES
  (1500, 39, 1002, 1, 0), (1600, 39, 1002, 0, 0), (1700, 40, 1002, 0, 0);
INSERT INTO player_skill (id, player_id, skill_id, locked, equiped) VALUES (12001, 39, 12001, 0, 0);
INSERT INTO player_consumable (player_id, prop_id, count, equiped, equiped_count) VALUES (39, 3002, 2, 0, 0),
  (39, 3003, 2, 0, 0);
INSERT INTO player_fragment (player_id, prop_id, count) VALUES (39, 4001, 6);
INSERT INTO player_material (player_id, prop_id, count) VALUES (39, 5001, 2);
INSERT INTO player_decoration (player_id, prop_id, count) VALUES (39, 8001, 1);
)";

// Runs sales on player 39 and checks both sides of each one: the gold received and the rows of the
// item sold.
class SellItemTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_SellItemService, kPlayer_SellItemService);
    }
    // The reply's "ec", read from its trace line; a refusal writes no row.
    int Sell(const ServiceRequest& request) {
        Answer answer;
        // Remembers how many row events exist, so that a refusal can be shown to have added none.
        // Every refusal made through this helper is checked this way, without the test asking for
        // it.
        const size_t before = events_.size();
        SellItemService::Instance().sellItem(request, answer.Callback());
        const int code = LastCode("SellItemService.sellItem");
        if (code != 0) EXPECT_EQ(events_.size(), before) << "a refusal wrote rows";
        // The callback and the code must agree: it is called exactly when the code is 0.
        EXPECT_EQ(answer.called, code == 0);
        return code;
    }
    // Reads the balance from the table on each call, so it shows what the sale stored.
    int64_t Gold() { return Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                                        {std::string("player_id"), 39})->Gold(); }
    // The row texts of a table that start with `key`.
    template <class Row>
    std::vector<std::string> RowsOf(const std::string& table, const std::string& key) {
        // Matches by prefix, so a key should end in a bar; otherwise "160" would also find the row
        // 1600.
        std::vector<std::string> found;
        for (const std::string& row : Rows<Row>(table))
            if (row.rfind(key, 0) == 0) found.push_back(row);
        return found;
    }
};

// The cases run one after another on the same database and each sells a different item. A sale
// therefore can't disturb the rows another case expects, but the gold adds up.
TEST_F(SellItemTest, ASaleTakesTheItemAwayAndPaysItsPrice) {
    struct Case {
        const char* name;
        ServiceRequest request;
        // The change in gold and not the balance, since the earlier sales stay in it.
        int64_t paid;
        std::function<std::vector<std::string>()> rows;  // the sold item's rows afterwards
        std::vector<std::string> expected;
    };
    // Builds the row reader for one consumable. The reader runs later, inside the loop, so it
    // keeps its own copy of the pointer; the ids passed here are literals and outlive it.
    auto consumable = [this](const char* id) {
        return [this, id] { return RowsOf<T_PlayerConsumable>("player_consumable", std::string("39|") + id + "|"); };
    };
    // Payment is count times price: 3 x 10 = 30 and 4 x 7 = 28. Counted items keep their row with
    // the rest, even when it is 0, as for 5001; weapons and skill weapons have a row per piece,
    // and that row is removed.
    const Case cases[] = {
        {"3 of 5 consumables", {{"id", "3001"}, {"pid", "39"}, {"cnt", "3"}}, 30, consumable("3001"),
         {"39|3001|2|0|0"}},
        {"a free weapon row", {{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1600"}}, 400,
         [this] { return RowsOf<T_PlayerWeapon>("player_weapon", "1600|"); }, {}},
        {"a skill weapon", {{"id", "12001"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "12001"}}, 600,
         [this] { return Rows<T_PlayerSkill>("player_skill"); }, {}},
        {"fragments are lowered", {{"id", "4001"}, {"pid", "39"}, {"cnt", "4"}}, 28,
         [this] { return Rows<T_PlayerFragment>("player_fragment"); }, {"39|4001|2"}},
        {"a material", {{"id", "5001"}, {"pid", "39"}, {"cnt", "2"}}, 6,
         [this] { return Rows<T_PlayerMaterial>("player_material"); }, {"39|5001|0"}},
        {"the decoration is lowered", {{"id", "8001"}, {"pid", "39"}, {"cnt", "1"}}, 40,
         [this] { return Rows<T_PlayerDecoration>("player_decoration"); }, {"39|8001|0"}},
        {"a negative price pays nothing", {{"id", "3002"}, {"pid", "39"}, {"cnt", "1"}}, 0, consumable("3002"),
         {"39|3002|1|0|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the payments of the cases before remain.
        const int64_t before = Gold();
        ASSERT_EQ(Sell(c.request), 0);
        EXPECT_EQ(Gold() - before, c.paid);
        EXPECT_EQ(c.rows(), c.expected);
    }
}

// The sales build on each other: five units at 10 bring 1000 to 1050, and the weapon sold later
// adds 400 for 1450.
TEST_F(SellItemTest, SellingAllUnitsKeepsAnEmptyRowAndAnUnlockedWeaponSells) {
    ASSERT_EQ(Sell({{"id", "3001"}, {"pid", "39"}, {"cnt", "5"}}), 0);
    EXPECT_EQ(RowsOf<T_PlayerConsumable>("player_consumable", "39|3001|"), std::vector<std::string>{"39|3001|0|0|0"});
    EXPECT_EQ(Gold(), 1050);

    // One request serves both attempts, so only the lock in the row can explain the different
    // answers.
    const ServiceRequest locked{{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1500"}};
    EXPECT_EQ(Sell(locked), 409);
    // Clears the lock straight in the table, past the sell service.
    DataStoreSinge::DataStore_Instance().excuteSql("update player_weapon set locked = 0 where id = 1500");
    ASSERT_EQ(Sell(locked), 0);
    EXPECT_EQ(Gold(), 1450);
    EXPECT_TRUE(RowsOf<T_PlayerWeapon>("player_weapon", "1500|").empty());
}

TEST_F(SellItemTest, RefusalsChangeNothing) {
    // Codes: 10000 for a malformed request or too large a payment, 2 for an unknown player, 701
    // for an item without a config row, 702 for something not held or not sellable this way, 409
    // for a weapon that is equipped or locked. For 3003 two units are held, but 2 x 2000000000 is
    // above 2147483647, so the amount is what refuses it.
    const std::pair<ServiceRequest, int> refused[] = {
        {{{"pid", "39"}, {"cnt", "1"}}, 10000},
        {{{"id", "3001"}, {"pid", "39"}, {"cnt", "-2"}}, 10000},  // would add items
        {{{"id", "3001"}, {"pid", "39"}, {"cnt", "0"}}, 10000},
        {{{"id", "3001"}, {"pid", "39"}, {"cnt", "x"}}, 10000},
        {{{"id", "3003"}, {"pid", "39"}, {"cnt", "2"}}, 10000},  // gold beyond 32 bits
        {{{"id", "3001"}, {"pid", "40"}, {"cnt", "1"}}, 2},
        {{{"id", "9999"}, {"pid", "39"}, {"cnt", "1"}}, 701},
        {{{"id", "3001"}, {"pid", "39"}, {"cnt", "6"}}, 702},                     // holds 5
        {{{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1001"}}, 702},  // the row is a 1001
        {{{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1700"}}, 702},  // another player's
        {{{"id", "1002"}, {"pid", "39"}, {"cnt", "2"}, {"dbid", "1600"}}, 702},  // one weapon a sale
        {{{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}}, 702},                     // no row named
        {{{"id", "1001"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1001"}}, 409},  // the primary
        {{{"id", "1002"}, {"pid", "39"}, {"cnt", "1"}, {"dbid", "1500"}}, 409},  // locked
        {{{"id", "2001"}, {"pid", "39"}, {"cnt", "1"}}, 702},                     // not sellable
        {{{"id", "4001"}, {"pid", "39"}, {"cnt", "7"}}, 702},
        {{{"id", "8001"}, {"pid", "39"}, {"cnt", "2"}}, 702},
    };
    // Taken before the first refusal, to compare the whole weapon table at the end, another
    // player's row included.
    const std::vector<std::string> weapons = Rows<T_PlayerWeapon>("player_weapon");
    for (const auto& [request, code] : refused) {
        // The first request has no id, and at() would throw on it.
        SCOPED_TRACE(request.count("id") ? request.at("id") : "no id");
        EXPECT_EQ(Sell(request), code);
    }
    // Still the starting balance after all the refusals, so none of them paid.
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Rows<T_PlayerWeapon>("player_weapon"), weapons);
}

}  // namespace
