// Item grants by item type: what each award does to the rows and which rows the sync lists.
#include <gtest/gtest.h>

#include "armory/StorageManager.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::ServiceTest;

// The type column of Props picks where an award lands: 1 weapon, 2 mercenary, 3 consumable, 4
// fragment, 5 material, 8 decoration, 12 skill item, while type 6 lands nowhere. Id 1011 plays two
// parts, as the energy award in Props and as a revision in PropsRev. Item 9999 and revision 7 must
// stay out of these tables, since two cases below expect them to be unknown.
const char* kConfig_ItemGrants = R"(
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, color INTEGER);
INSERT INTO Props VALUES (900001, 0, 0, 0), (900002, 0, 0, 0), (1011, 0, 0, 0), (900003, 0, 0, 0),
  (1001, 1, 0, 1), (1002, 1, 0, 2), (2001, 2, 0, 0), (3001, 3, 0, 1), (4001, 4, 0, 1), (5001, 5, 0, 1),
  (8001, 8, 0, 1), (12001, 12, 0, 1), (6001, 6, 0, 1);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, widget_level INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1, 1, 1), (1012, 2, 3, 4, 2);
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (13, 1.2);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER);
INSERT INTO WeaponInfo VALUES (1002, 1);
)";
// The sample player owns rifle 1001 and three of 3001; here also skill item 12001.
const char* kPlayer_ItemGrants = R"(
INSERT INTO player_skill (id, player_id, skill_id, star, level, rev_id) VALUES (12001, 39, 12001, 3, 7, 1012);
)";

// One row of the table test. The update pairs are compared by index, so they must stand in the
// order in which the sync lists them.
struct GrantCase {
    const char* name;
    // Each triple is item id, count, revision id: {1002, 3, 1011} asks for three of item 1002 at
    // revision 1011.
    std::vector<AwardTriple> awards;
    std::vector<std::pair<std::string, std::string>> update;  // table, row text
};

class ItemGrantTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_ItemGrants, kPlayer_ItemGrants);
    }
    // Loads the two rows once and hands the same ones to each addItem, so awards add up in memory:
    // 1000 gold plus 100 plus 50 gives the single row with 1150. The buffers belong to the caller,
    // which can inspect them after the call. Player 39 must have both rows, as they are
    // dereferenced unchecked.
    nlohmann::json Grant(const std::vector<AwardTriple>& awards, GrantBuffers& buffers) {
        auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
        auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
        // One set of flags gathers the marks of all the awards, and the sync reads it to decide
        // whether the money and player rows are listed.
        MoneyFlags flags;
        for (const AwardTriple& award : awards)
            ServiceUtil::Instance().addItem(&*player, &*money, buffers, award, 39, flags);
        return ServiceUtil::Instance().getItemInfoSyncMap(&*player, &*money, buffers, flags);
    }
};

TEST_F(ItemGrantTest, EachItemTypeGoesToItsTableAndOnlyChangedRowsAreListed) {
    // The weapon id doubles as the row id, and 1011 is the revision from the award. The count of 3
    // appears nowhere in the row.
    const std::string newRifle = "1002|39|1002|1|1|0|0|1|1|1|1|1|1|1|1011|0|0|0|0|0|0|0|0|0|0";
    const GrantCase cases[] = {
        // The chapter factor is 1 in chapter 1; the money row is listed once, the player row not.
        {"gold twice", {{900001, 100, 0}, {900001, 50, 0}}, {{"player_money", "39|1150|50|0|0"}}},
        {"diamonds", {{900002, 5, 0}}, {{"player_money", "39|1000|55|0|0"}}},
        {"energy has no cap here", {{1011, 40, 0}}, {{"player", ""}}},
        {"a currency id of no kind", {{900003, 5, 0}}, {}},
        {"a consumable twice stacks on one row", {{3001, 2, 0}, {3001, 1, 0}}, {{"player_consumable", "39|3001|6|0|0"}}},
        {"a material never held", {{5001, 4, 0}}, {{"player_material", "39|5001|4"}}},
        {"fragment and decoration", {{4001, 2, 0}, {8001, 1, 0}},
         {{"player_fragment", "39|4001|2"}, {"player_decoration", "39|8001|1"}}},
        {"a new weapon: one row whatever the count", {{1002, 3, 1011}}, {{"player_weapon", newRifle}}},
        {"a weapon without its revision", {{1002, 1, 7}}, {}},
        {"an owned weapon stays as it is", {{1001, 1, 1012}}, {}},
        {"an owned skill item stays as it is", {{12001, 1, 1011}}, {}},
        {"unknown id, id 0 and a type without a table", {{9999, 1, 0}, {0, 1, 0}, {6001, 1, 0}}, {}},
    };
    // Each case gets fresh buffers and freshly read rows. As Grant saves nothing, the diamonds
    // case still starts from 1000 gold although the gold case ran before it.
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        GrantBuffers buffers;
        const nlohmann::json sync = Grant(c.awards, buffers);
        // Indexing a const json needs the key to exist, so the reply has to carry "update" even
        // when the list is empty. The assert also keeps the loop below within the array.
        ASSERT_EQ(sync["update"].size(), c.update.size()) << sync.dump();
        for (size_t i = 0; i < c.update.size(); ++i) {
            EXPECT_EQ(sync["update"][i]["tbl"], c.update[i].first);
            // The energy case gives no row text, so for the player table only the listing is
            // checked.
            if (c.update[i].first != "player") EXPECT_EQ(sync["update"][i]["data"], c.update[i].second);
        }
        EXPECT_FALSE(sync.contains("delete"));
    }
    GrantBuffers buffers;
    Grant({{1011, 40, 0}}, buffers);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
    EXPECT_EQ(player->ep(), 30);  // nothing is written before the reply
}

TEST_F(ItemGrantTest, AWeaponTheInventoryHoldsIsNotGrantedAgain) {
    // The tutorial lends its weapon through the cache alone, without a row.
    WeaponSrvData record;
    // The table test shows that this same award creates a row when the weapon is not held, so the
    // cache entry alone makes the difference here.
    record.id = 1002;
    record.weapon_id = 1002;
    auto lent = std::make_shared<WeaponData>();
    lent->Init(record);
    // Holds only while WeaponInfo has a row for 1002.
    ASSERT_TRUE(lent->weaponInfo);
    StorageManager::Instance().weaponDict.Set(1002, lent);
    GrantBuffers buffers;
    Grant({{1002, 1, 1011}}, buffers);
    EXPECT_TRUE(buffers.weapons.empty());
}

// Revision 1012 has level 4, which shows up as the 4 in each mercenary row. A count of 2 yields
// two mercenary rows and two force rows, both keyed by the new id as text.
TEST_F(ItemGrantTest, MercenariesTakeNewIdsOnePairPerUnit) {
    GrantBuffers buffers;
    Grant({{2001, 2, 1012}}, buffers);
    ASSERT_EQ(buffers.lansqs.size(), 2u);
    EXPECT_EQ(buffers.lansqs.at("1001").ToString(), "1001|39|2001|4|0|2|0|1012");
    EXPECT_EQ(buffers.lansqs.at("1002").ToString(), "1002|39|2001|4|0|2|0|1012");
    EXPECT_EQ(buffers.lansqForces.at("1002").ToString(), "1002|39|0|0|2|2|2|2|2");
    // Ids 1001 and 1002 are used up, so the next is 1003. Unlike the granted rows, the counter
    // does not wait in the buffers.
    EXPECT_EQ(*ServiceUtil::Instance().getNewId(), 1003);  // the counter was written at once
}

// Three owned minus three leaves 0, which moves the consumable from the update list to the delete
// list. The new material stays as the one update.
TEST_F(ItemGrantTest, CountsBelowOneGoToDeleteAndThePlayerRowOnlyWithEnergy) {
    GrantBuffers buffers;
    Grant({{3001, -3, 0}, {5001, 2, 0}}, buffers);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
    // The sync is built a second time from the same buffers, now with a gold flag but a null money
    // row: the flag alone lists nothing.
    const nlohmann::json sync = ServiceUtil::Instance().getItemInfoSyncMap(&*player, nullptr, buffers, {{"addGold", true}});
    ASSERT_EQ(sync["delete"].size(), 1u);
    EXPECT_EQ(sync["delete"][0]["data"], "39|3001|0|0|0");
    EXPECT_EQ(sync["update"].size(), 1u);  // no money row given, no energy flag
}

}  // namespace
