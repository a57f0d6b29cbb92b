// Loot packages, owned-item checks, upgrade materials, stars and achievement progress.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "services/ServiceFixture.h"
#include "services/ShopPurchaseService.h"

namespace {

using servicetest::ServiceTest;

// In LootItem, mode 1 is a fixed row, mode 0 a row drawn with chance as its weight, and mode 4 is
// left out. Package 2 mixes all three. Package 3 has only weights of 0. Changing a weight in
// package 2 changes the ratio the first test expects.
const char* kConfig_LootAndProgress = R"(
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, type INTEGER, mode INTEGER, item_id INTEGER,
  item_rev_id INTEGER, min INTEGER, max INTEGER, chance REAL);
INSERT INTO LootItem VALUES (1, 1, 3, 1, 3001, 0, 1, 2, 0), (2, 1, 5, 1, 5001, 0, 1, 1, 0),
  (3, 2, 5, 0, 5001, 0, 1, 1, 1), (4, 2, 3, 1, 3002, 0, 1, 1, 0), (5, 2, 3, 0, 3001, 0, 1, 1, 3),
  (6, 2, 3, 4, 3003, 0, 1, 1, 5), (7, 3, 3, 0, 3001, 0, 1, 1, 0), (8, 3, 3, 0, 3002, 0, 1, 1, 0);
CREATE TABLE Achivement (id INTEGER, type INTEGER, param1 INTEGER, param2 INTEGER);
INSERT INTO Achivement VALUES (1, 14, 10, 0), (2, 14, 10, 0), (3, 7, 20, 0), (4, 11, 2, 5), (5, 11, 2, 6),
  (6, 13, 30, 0);
CREATE TABLE StageLevel (id INTEGER, series_id INTEGER);
INSERT INTO StageLevel VALUES (100101, 5), (100102, 5), (100103, 6);
CREATE TABLE EquipmentUpgrade (id INTEGER, user_type INTEGER, type INTEGER, mat_id_w INTEGER, need_w INTEGER,
  mat_id_g INTEGER, need_g INTEGER);
INSERT INTO EquipmentUpgrade VALUES (101001, 1, 1, 5001, 2, 5002, 1), (101002, 1, 1, 5001, 3, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (3001, 3), (5001, 5), (4001, 4), (1001, 1);
CREATE TABLE DailyTask (id INTEGER, type INTEGER, param2 INTEGER, progress_type INTEGER);
INSERT INTO DailyTask VALUES (1, 46, 10, 1);
)";
// The third achievement value is the state: 0 not open, 1 open, 2 claimable, 3 claimed. The fourth
// is the progress. In the stars text only entries with value 1 count, so the second stage has
// three stars although it lists four keys.
const char* kPlayer_LootAndProgress = R"(
INSERT INTO player_achivement VALUES (39, 1, 1, 8, 0, 0), (39, 2, 0, 8, 0, 0), (39, 3, 1, 12, 0, 0),
  (39, 4, 1, 0, 0, 0), (39, 5, 1, 0, 0, 0), (39, 6, 3, 30, 0, 0);
INSERT INTO player_stage_level (player_id, stage_level_id, stars) VALUES
  (39, 100101, '{"1":1,"2":1,"3":1}'), (39, 100102, '{"1":1,"2":0,"3":1,"4":1}'), (39, 100103, '{"1":1}');
INSERT INTO player_material VALUES (39, 5001, 4), (39, 5002, 1);
INSERT INTO player_daily_task (player_id, task_id) VALUES (39, 1);
)";

class LootAndProgressTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_LootAndProgress, kPlayer_LootAndProgress);
    }
    // Bound while the fixture is being constructed, before SetUp starts the services, so
    // Instance() must already work at that point.
    ServiceUtil& util = ServiceUtil::Instance();
};

TEST_F(LootAndProgressTest, APackageGivesItsFixedRowsAndOneRowDrawnByWeight) {
    auto only = util.getRateLootitem(1);
    // Stops the test before the indexing below can run past the end.
    ASSERT_EQ(only.size(), 2u);
    EXPECT_EQ(only[0].item_id, 3001);
    EXPECT_EQ(only[1].item_id, 5001);
    EXPECT_TRUE(util.getRateLootitem(99).empty());
    // Weights of 0 leave every draw unmatched: the first rolled row.
    EXPECT_EQ(util.getRateLootitem(3).at(0).item_id, 3001);

    // A fixed seed makes the 2000 draws the same on each run, so the ratio check cannot fail by
    // chance.
    engine::Random::InitState(7);
    int heavy = 0, light = 0;
    for (int i = 0; i < 2000; ++i) {
        auto opened = util.getRateLootitem(2);
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(opened[0].item_id, 3002);  // the fixed row first; mode 4 never drops
        (opened[1].item_id == 3001 ? heavy : light)++;
    }
    // Weights 3 and 1 should give about 1500 to 500. If the mode 4 row with its 5 took part, its
    // item would count as light and pull the ratio down to about 3 to 6. The cast avoids integer
    // division.
    EXPECT_NEAR(static_cast<double>(heavy) / light, 3.0, 0.5);

    // A package listed twice is opened twice.
    EXPECT_EQ(util.getpkgLootitem({1, 2, 1}).size(), 6u);
}

TEST_F(LootAndProgressTest, AchievementsMoveByTheRuleOfTheirType) {
    AchivementList list;
    // Type 14 adds up and stops at the goal: 8 plus 5 would be 13 but is kept at 10. Both
    // achievements of the type advance, whether open or not.
    util.updateAchivement(14, 5, 0, 39, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->ToString(), "39|1|2|10|0|0");  // reached: claimable
    EXPECT_EQ(list[1]->ToString(), "39|2|0|10|0|0");  // reached but not open: stays 0

    util.updateAchivement(7, 9, 0, 39, list);  // a level below the best so far moves nothing
    util.updateAchivement(13, 5, 0, 39, list);  // a claimed one neither
    util.updateAchivement(8, 9, 0, 39, list);   // a type without definitions neither
    EXPECT_EQ(list.size(), 2u);
    // Type 7 keeps the highest value instead of adding: 15 replaces 12. The goal is 20, so the
    // state stays 1.
    util.updateAchivement(7, 15, 0, 39, list);
    EXPECT_EQ(list.back()->ToString(), "39|3|1|15|0|0");

    // A second update in the same request goes on from the first, on the same row.
    util.updateAchivement(11, 1, 5, 39, list);
    // The third argument, 5, matches param2 of achievement 4 and not of 5, so only that one moves.
    // Each call appends an entry, but both point to the same row: 0 plus 1 plus 1 reaches the goal
    // of 2. Starting again from the stored row would lose the first step.
    util.updateAchivement(11, 1, 5, 39, list);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3], list[4]);
    EXPECT_EQ(list[4]->ToString(), "39|4|2|2|0|0");
}

TEST_F(LootAndProgressTest, AnOpenedAchievementCarriesTheBestProgressOfItsType) {
    // Without their rows, 2 and 4 have to be created on opening, while 6 keeps its row and takes
    // the other path.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("delete from player_achivement where achive_id in (2, 4)"));
    T_PlayerAchivement claimed;
    claimed.Player_id(39);
    auto open = [&](int id) {
        return ShopPurchaseService::unlockAchivement(*Wexlo::DAO<Wexlo::Achivement>::GetById(id), claimed).ToString();
    };
    // The 8 comes from achievement 1, which has the same type and still has its row.
    EXPECT_EQ(open(2), "39|2|1|8|0|0");   // type 14 carries over
    EXPECT_EQ(open(4), "39|4|1|0|0|0");   // type 11 does not
    // The state goes from claimed back to open, and the progress of 30 is kept.
    EXPECT_EQ(open(6), "39|6|1|30|0|0");  // an existing row is only reopened
}

TEST_F(LootAndProgressTest, StarsAndSeriesCompletion) {
    // The three stages hold 3, 3 and 1 stars. A player without stages has 0.
    EXPECT_EQ(util.computeStars(39), 7);
    EXPECT_EQ(util.computeStars(40), 0);
    // Both stages of series 5 have their three stars. The single stage of series 6 has one, so
    // that series is not complete.
    EXPECT_TRUE(util.checkHasFinishAllThreeStarPassLevelAchive(39, 5));
    EXPECT_FALSE(util.checkHasFinishAllThreeStarPassLevelAchive(39, 6));
    EXPECT_TRUE(util.checkHasFinishAllThreeStarPassLevelAchive(39, 9));  // a series without stages
}

TEST_F(LootAndProgressTest, UsedBattleItemsLeaveTheirSlotAndAdvanceTheUseTask) {
    RowBuffer<T_PlayerConsumable> owned;
    T_PlayerConsumable a, b;
    a.Player_id(39), a.Prop_id(3001), a.Count(2), a.Equiped(1);
    b.Player_id(39), b.Prop_id(3002), b.Count(5), b.Equiped(2);
    // Keyed by prop id as text, the same keys UsedItems has, since the services match the two by
    // key. After the moves a and b must not be read again.
    owned.emplace("3001", std::move(a));
    owned.emplace("3002", std::move(b));
    const UsedItems used{{"3001", "2"}, {"3002", "1"}};
    // Using exactly what is owned is enough, one more is not, and a prop that is not in the buffer
    // counts as too few.
    EXPECT_TRUE(util.checkNumEnough(used, owned));
    EXPECT_FALSE(util.checkNumEnough({{"3001", "3"}}, owned));
    EXPECT_FALSE(util.checkNumEnough({{"3009", "1"}}, owned));
    EXPECT_TRUE(util.checkNumEnough({}, owned));

    // Prop 3001 goes from 2 to 0 and loses its slot mark, while 3002 keeps 4 and stays in slot 2.
    util.minusConsumabe(used, owned);
    EXPECT_EQ(owned.at("3001").ToString(), "39|3001|0|0|0");
    EXPECT_EQ(owned.at("3002").ToString(), "39|3002|4|2|0");
    // The 3 is the task's progress: two units and one unit used, not two kinds of item.
    EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task").at(0), "39|1|1|1|1|0|3|0|1");
}

TEST_F(LootAndProgressTest, OwnedItemsAndUpgradeMaterials) {
    EXPECT_TRUE(util.checkHasEoughPropNum(39, 3, *Wexlo::DAO<Wexlo::Props>::GetById(3001)));
    EXPECT_FALSE(util.checkHasEoughPropNum(39, 4, *Wexlo::DAO<Wexlo::Props>::GetById(3001)));
    EXPECT_FALSE(util.checkHasEoughPropNum(39, 1, *Wexlo::DAO<Wexlo::Props>::GetById(4001)));
    // A weapon is not a counted item: the answer is false although the sample player owns 1001.
    EXPECT_FALSE(util.checkHasEoughPropNum(39, 1, *Wexlo::DAO<Wexlo::Props>::GetById(1001)));
    // Taking 5 from the 3 owned stops at 0 and does not go negative.
    EXPECT_EQ(util.minusConsume(39, 5, 3001)->Count(), 0);
    EXPECT_FALSE(util.minusMaterial(39, 1, 5009));

    // Carries the reduced material rows from one upgrade step to the next. Without it each step
    // would be checked against the stored 4 of material 5001, and two steps needing 2 and 3 would
    // both pass.
    std::map<int, T_PlayerMaterial> cache;
    const auto* first = Wexlo::DAO<Wexlo::EquipmentUpgrade>::GetById(101001);
    const auto* second = Wexlo::DAO<Wexlo::EquipmentUpgrade>::GetById(101002);
    // Takes 2 of the 4 and the single 5002, leaving 2 and 0 in the cache.
    ASSERT_TRUE(util.checkMaterialWhenEquipUpgrade(39, *first, cache, {}));
    EXPECT_EQ(cache.at(5001).Count(), 2);
    EXPECT_EQ(cache.at(5002).Count(), 0);
    // The second step sees the first one's use: 2 left of the 3 it needs, and nothing is taken.
    EXPECT_FALSE(util.checkMaterialWhenEquipUpgrade(39, *second, cache, {}));
    EXPECT_EQ(cache.at(5001).Count(), 2);

    // The id is user type times 100000 plus type times 1000 plus level: 100000 + 3000 + 7. Levels
    // of two digits fit the same pattern.
    EXPECT_EQ(util.getEquipmentIDByParameter(1, 3, 7), 103007);
    EXPECT_EQ(util.getEquipmentIDByParameter(1, 3, 12), 103012);
    // The highest level comes from the rows that exist, 101001 and 101002 here, and is 0 for a
    // user type without rows.
    EXPECT_EQ(util.getMaxLvOfType(1, 1), 2);
    EXPECT_EQ(util.getMaxLvOfType(2, 1), 0);

    const auto* pack = Wexlo::DAO<Wexlo::Props>::GetById(3001);
    // The item id is repeated once per unit. A count of 0 or a null item gives an empty list.
    EXPECT_EQ(util.getItemListFromPropsItem(pack, 3001, 3), (std::vector<int>{3001, 3001, 3001}));
    EXPECT_TRUE(util.getItemListFromPropsItem(pack, 3001, 0).empty());
    EXPECT_TRUE(util.getItemListFromPropsItem(nullptr, 3001, 2).empty());
}

}  // namespace
