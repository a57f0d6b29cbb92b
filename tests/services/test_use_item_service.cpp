// Using items: packages open into their loot, every used consumable is taken away, and a request
// that cannot be met in full changes nothing.
#include <gtest/gtest.h>

#include "data/records/StoreRecords.h"
#include "services/ServiceFixture.h"
#include "services/UseItemService.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// 3101 a package always giving 10 to 20 of material 5001, 3102 a package needing 5 stars, 3001 a
// plain consumable, 4001 a fragment.
const char* kConfig_UseItemService = R"(
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, price INTEGER, condition INTEGER);
INSERT INTO Props VALUES (3001, 3, 0, 0, 0), (3101, 3, 22, 0, 0), (3102, 3, 23, 0, 5), (4001, 4, 0, 0, 0),
  (5001, 5, 0, 0, 0);
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, type INTEGER, mode INTEGER, item_id INTEGER, item_rev_id INTEGER,
  min INTEGER, max INTEGER, chance REAL);
INSERT INTO LootItem VALUES (1, 3101, 5, 1, 5001, 0, 10, 20, 0), (2, 3102, 5, 1, 5001, 0, 1, 1, 0);
)";
// The sample player holds three of 3001; here also two packages of each kind and a fragment.
const char* kPlayer_UseItemService = R"(
INSERT INTO player_consumable (player_id, prop_id, count, equiped, equiped_count) VALUES (39, 3101, 2, 0, 0),
  (39, 3102, 2, 0, 0);
INSERT INTO player_fragment (player_id, prop_id, count) VALUES (39, 4001, 1);
)";

class UseItemTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_UseItemService, kPlayer_UseItemService);
    }
    // The reply's "ec" from its trace line, the awards in `data`.
    int Use(const std::string& ids, nlohmann::json* data = nullptr, const std::string& pid = "39") {
        Answer answer;
        UseItemService::Instance().useItem({{"id", ids}, {"pid", pid}}, answer.Callback());
        if (data) *data = answer.data;
        return LastCode("UseItemService.useItem");
    }
};

TEST_F(UseItemTest, TwoPackagesOpenTwiceAndAreUsedUp) {
    nlohmann::json awards;
    ASSERT_EQ(Use("3101=2", &awards), 0);
    ASSERT_EQ(awards.size(), 2u);
    int total = 0;
    for (const auto& award : awards) {
        EXPECT_EQ(award["id"], 5001);
        EXPECT_GE(award["count"].get<int>(), 10);
        EXPECT_LE(award["count"].get<int>(), 20);
        total += award["count"].get<int>();
    }
    EXPECT_EQ(Rows<T_PlayerMaterial>("player_material"),
              std::vector<std::string>{"39|5001|" + std::to_string(total)});
    // A row used up to nothing is deleted.
    for (const std::string& row : Rows<T_PlayerConsumable>("player_consumable")) EXPECT_NE(row.rfind("39|3101|", 0), 0u);
}

TEST_F(UseItemTest, APlainConsumableGrantsNothingAndIsStillUsedAFragmentIsNeither) {
    nlohmann::json awards;
    ASSERT_EQ(Use("3001=1,4001=1", &awards), 0);
    EXPECT_TRUE(awards.empty());
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable").front(), "39|3001|2|0|0");
    EXPECT_EQ(Rows<T_PlayerFragment>("player_fragment"), std::vector<std::string>{"39|4001|1"});
    EXPECT_TRUE(Rows<T_PlayerMaterial>("player_material").empty());
}

TEST_F(UseItemTest, RefusalsUseAndGrantNothing) {
    const std::pair<std::string, int> refused[] = {
        {"", 10000},
        {"3001=-1", 10000},  // would add items
        {"3001=0", 10000},
        {"3001", 10000},
        {"3001=1,3001=1", 10000},
        {"x=1", 10000},
        {"3001=1,3101=3", 702},  // the second is not held
        {"3001=1,3102=1", 705},  // no stars
    };
    const auto consumables = Rows<T_PlayerConsumable>("player_consumable");
    for (const auto& [ids, code] : refused) {
        SCOPED_TRACE(ids);
        EXPECT_EQ(Use(ids), code);
    }
    EXPECT_EQ(Use("3001=1", nullptr, "40"), 2);
    EXPECT_EQ(Rows<T_PlayerConsumable>("player_consumable"), consumables);
    EXPECT_TRUE(Rows<T_PlayerMaterial>("player_material").empty());
}

TEST(UseItemService, SlotAwardsScaleWithTheCountAndSkipEmptySlots) {
    Wexlo::PurchaseItem goods;
    goods.item1_id = 3001, goods.item1_num = 2;
    goods.item2_num = 5;  // no item
    goods.item3_id = 1002, goods.item3_num = 1, goods.item3_rev_id = 1011;
    const auto awards = UseItemService::setItemVal(goods, 3);
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ((std::array<int, 3>{awards[0].id, awards[0].count, awards[0].rev}), (std::array<int, 3>{3001, 6, 0}));
    EXPECT_EQ((std::array<int, 3>{awards[1].id, awards[1].count, awards[1].rev}),
              (std::array<int, 3>{1002, 3, 1011}));
}

}  // namespace
