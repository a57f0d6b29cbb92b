// Body-equipment upgrades: one level, as many as money, materials and the player's level allow,
// the materials used up, and every refusal writing nothing.
#include <gtest/gtest.h>

#include "data/DAO.h"
#include "services/EquipUpgradeService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// Boots (type 4): levels 1 to 4 cost 100, 200, 300 and 400 gold and one 5001 each; the top is 4.
// Gloves (type 5) level 1 costs 100 diamonds. Vests (type 2) have no steps.
const char* kConfig_EquipUpgradeService = R"(
CREATE TABLE EquipmentUpgrade (id INTEGER, user_type INTEGER, type INTEGER, lv INTEGER, cost_gold INTEGER,
  cost_diamond INTEGER, mat_id_w INTEGER, need_w INTEGER);
INSERT INTO EquipmentUpgrade VALUES (104001, 1, 4, 1, 100, 0, 5001, 1), (104002, 1, 4, 2, 200, 0, 5001, 1),
  (104003, 1, 4, 3, 300, 0, 5001, 1), (104004, 1, 4, 4, 400, 0, 5001, 1), (105001, 1, 5, 1, 0, 100, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
)";
// Level 9 lies above the top boot level of 4, so the player's level limits nothing until a test
// lowers it. Diamonds are not set and keep the sample's 50, too few for the gloves.
const char* kPlayer_EquipUpgradeService = R"(
UPDATE player SET level = 9;
UPDATE player_force SET lv_boot = 1, lv_glove = 1, lv_vest = 1;
UPDATE player_money SET gold = 10000;
INSERT INTO player_material (player_id, prop_id, count) VALUES (39, 5001, 5);
)";

// Works on player 39 through raw SQL for the setup and fresh database reads for the results, with
// the trace captured so that Raise can learn the reply code.
class EquipUpgradeTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_EquipUpgradeService, kPlayer_EquipUpgradeService);
    }
    // Checks two rules on each call besides returning the code: a refusal adds no table event, and
    // the success callback runs exactly when the code is 0. The code comes from the trace line, as
    // the callback says nothing about a refusal.
    int Raise(const std::string& type, const std::string& op = "0", const std::string& pid = "39") {
        Answer answer;
        const size_t before = events_.size();
        EquipUpgradeService::Instance().equipUpgrade({{"type", type}, {"op", op}, {"pid", pid}}, answer.Callback());
        const int code = LastCode("EquipUpgradeService.equipUpgrade");
        if (code != 0) EXPECT_EQ(events_.size(), before) << "a refusal wrote rows";
        EXPECT_EQ(answer.called, code == 0);
        return code;
    }
    static void Sql(const std::string& sql) { ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(sql)); }
    // Dereferences the row without a check, so it must not be called once player_force has been
    // emptied, as the refusal test does at its end.
    static T_PlayerForce Force() {
        return *Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition("player_force", {std::string("player_id"), 39});
    }
    static int64_t Gold() {
        return Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39})->Gold();
    }
    // Returning -1 for a missing row keeps "deleted" apart from a row whose count is 0.
    static int Material() {
        auto row = Wexlo::DAO<T_PlayerMaterial>::GetInfoWithCondition(
            "player_material", {std::string("player_id"), 39, std::string("prop_id"), 5001});
        return row ? row->Count() : -1;
    }
};

TEST_F(EquipUpgradeTest, BootsRiseAsFarAsGoldMaterialsLevelAndTopAllow) {
    struct Case {
        const char* name;
        const char* setup;
        const char* op;
        int level;  // after
        int64_t gold;
        int material;  // -1: used up, its row deleted
    };
    // The step out of a level is priced by the row with that lv, so boots at 1 going to 4 cost 100
    // + 200 + 300 = 600 gold and three materials: 10000 becomes 9400 and 5 becomes 2. With op "1"
    // and 300 gold, two steps use up the whole sum.
    const Case cases[] = {
        {"one level", "", "0", 2, 9900, 4},
        {"gold for exactly two levels: both charged together", "UPDATE player_money SET gold = 300", "1", 3, 0, 3},
        {"no further than the player's level", "UPDATE player SET level = 3", "1", 3, 9700, 3},
        {"no further than the top", "", "1", 4, 9400, 2},
        {"no further than the materials", "UPDATE player_material SET count = 2", "1", 3, 9700, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Materials are deleted and inserted again, not updated, because a case that uses them up
        // removes the row and an UPDATE would then find nothing. The case's own setup runs
        // afterwards so that it can override these values.
        for (const char* sql : {"UPDATE player SET level = 9", "UPDATE player_force SET lv_boot = 1",
                                "UPDATE player_money SET gold = 10000", "DELETE FROM player_material",
                                "INSERT INTO player_material (player_id, prop_id, count) VALUES (39, 5001, 5)"})
            Sql(sql);
        if (*c.setup) Sql(c.setup);
        ASSERT_EQ(Raise("4", c.op), 0);
        EXPECT_EQ(Force().LvBoot(), c.level);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Material(), c.material);
    }
}

TEST_F(EquipUpgradeTest, AMaterialUsedUpIsDeletedAndDiamondsArePaid) {
    Sql("UPDATE player_material SET count = 1");
    ASSERT_EQ(Raise("4"), 0);
    // Stops the test before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.back().table, "player_material");
    EXPECT_EQ(events_.back().type, 1);
    // The sample's 50 diamonds would not cover the price of 100; 150 leaves 50.
    Sql("UPDATE player_money SET diamond = 150");
    ASSERT_EQ(Raise("5"), 0);
    EXPECT_EQ(Force().LvGlove(), 2);
    EXPECT_EQ(Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39})
                  ->Diamond(),
              50);
}

// The steps build on each other, and their order shows which check comes first. Gold is restored
// before the material count drops to 0, so 408 can be reached. The materials are still 0 when the
// level becomes 1, yet the answer changes to 203: the level is checked before the materials.
TEST_F(EquipUpgradeTest, RefusalsChangeNothing) {
    EXPECT_EQ(Raise("4", ""), 10000);
    EXPECT_EQ(Raise("6"), 10000);
    EXPECT_EQ(Raise("4", "0", "40"), 2);
    EXPECT_EQ(Raise("2"), 5);
    EXPECT_EQ(Raise("5"), 105);  // 50 diamonds
    Sql("UPDATE player_money SET gold = 99");
    EXPECT_EQ(Raise("4"), 104);
    Sql("UPDATE player_money SET gold = 10000");
    Sql("UPDATE player_material SET count = 0");
    EXPECT_EQ(Raise("4"), 408);
    Sql("UPDATE player SET level = 1");
    EXPECT_EQ(Raise("4"), 203);
    Sql("DELETE FROM player_force");
    EXPECT_EQ(Raise("4"), 201);
}

}  // namespace
