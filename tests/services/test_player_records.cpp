// Records built from player rows: the role with its rank statistics, weapons, skill items,
// mercenaries, stage results and the server reply records.
#include <gtest/gtest.h>

#include "data/LocalDataManager.h"
#include "services/ServiceFixture.h"
#include "services/srvdata/LansquenetRoleSrvData.h"
#include "services/srvdata/ReplyRecords.h"
#include "services/srvdata/StageResultSrvData.h"
#include "services/srvdata/UserRoleSrvData.h"
#include "services/srvdata/WeaponSrvData.h"

namespace {

using servicetest::ServiceTest;

// Values picked to show conversions: a zero skin to be replaced, gold above the 32-bit limit of
// 2147483647, three wins in four results, and a daily match count of 9 that the record has to
// lower.
const char* kPlayer_PlayerRecords = R"(
UPDATE player SET skin = 0, level = 4, exp = 33, ep = 12, vip = 2, create_time = 1700000000, gid = 8;
UPDATE player_money SET gold = 3000000000, clg_gold = 7, pvp_gold = 11;
UPDATE player_force SET primaryskill = 3001, lv_vest = 2;
UPDATE player_team SET slot2 = 1002;
UPDATE user SET tz = 3600, icon = 'head_9';
UPDATE player_pvp_rank SET kills = 7, death = 1, last20 = '1,1,0,1', today_gold_match_count = 9;
)";

// Starts the services with a config database that holds one empty table, so the expected values
// come from the player rows above, the sample rows and the code's own defaults.
class PlayerRecordsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices("CREATE TABLE conf (id INTEGER);", kPlayer_PlayerRecords);
    }
};

TEST_F(PlayerRecordsTest, TheRoleIsBuiltFromTheJoinedRowsAndStoresTheTimeZone) {
    auto role = UserRoleSrvData::CreateWithPlayerDB();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->id, 39);
    EXPECT_EQ(role->skin, 205001);  // a row without a skin
    EXPECT_EQ(role->lv, 4);
    EXPECT_EQ(role->exp, 33);
    EXPECT_EQ(role->ep, 12);
    // Needs a 64-bit field: 3000000000 doesn't fit in a signed 32-bit one.
    EXPECT_EQ(role->gold, 3000000000);
    EXPECT_EQ(role->pvpgold, 11);
    EXPECT_EQ(role->clggold, 7);
    // The script sets no primary weapon, so this is the sample player's own.
    EXPECT_EQ(role->primary, 1001);
    EXPECT_EQ(role->primarySkill, 3001);
    // The vest level 2 lands at index 1, and the other equipment levels stay 0.
    EXPECT_EQ(role->equips, (std::array<int, 5>{0, 2, 0, 0, 0}));
    // Array positions count from zero while the columns count from one, so slot2 is slots[1].
    EXPECT_EQ(role->slots[1], 1002);
    EXPECT_EQ(role->icon, "head_9");
    EXPECT_EQ(role->tz, 3600);
    EXPECT_EQ(role->gid, 8);
    // Building the role has a side effect: the time zone of the user row is also stored in the
    // local data manager.
    EXPECT_EQ(LocalDataManager::Instance().GetUserTimeZone(), 3600);

    UserRankData& rank = role->rankData;
    EXPECT_EQ(rank.pvpXp, 1000);  // none yet counts 1000
    // The text '1,1,0,1' holds three wins in four matches: 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(rank.winRate, 0.75f);
    EXPECT_EQ(rank.WinRate(), "75.0%");
    // 7 kills and 1 death read as 3.5, which is 7 / (1 + 1) and not 7 / 1.
    EXPECT_EQ(rank.KDRate(), "3.5");
    EXPECT_EQ(rank.DescPvpRankLv(), "(1000/0)");
    EXPECT_EQ(rank.DescTWinLimit(), "(0/0)");  // a count above the maximum is lowered to it
    // The lowering reaches the field itself and not just the text made from it.
    EXPECT_EQ(rank.todayWinTime, 0);

    EXPECT_EQ(UserRoleSrvData::SelectPlayerTableData()->Level(), 4);
}

TEST_F(PlayerRecordsTest, ARoleWithoutOneOfItsRowsIsNoRecord) {
    // Asserted because the test would prove nothing if the rank row were still there.
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("delete from player_pvp_rank"));
    EXPECT_FALSE(UserRoleSrvData::CreateWithPlayerDB());
}

// With no matches, kills or deaths both texts read zero, so neither rate may divide by an empty
// total.
TEST(PlayerRecords, RankTextsWithoutResults) {
    UserRankData rank;
    rank.Init();
    EXPECT_EQ(rank.WinRate(), "0.0%");
    EXPECT_EQ(rank.KDRate(), "0.0");
}

// Needs no services: each record is filled from a hand-made map of column names to values, and
// columns left out of the map keep their defaults.
TEST(PlayerRecords, WeaponsSkillsMercenariesAndStageResultsReadTheirColumns) {
    const Wexlo::RowMap weapon{{"id", 1002},      {"weapon_id", 1002}, {"level", 3},  {"star", 2},
                               {"rev_id", 0},     {"lv_crit", 4},      {"lv_recoil", 6}, {"equiped", 1}};
    WeaponSrvData w;
    w.InitWithDB(weapon);
    EXPECT_EQ(w.weapon_id, 1002);
    EXPECT_EQ(w.lv, 3);
    EXPECT_EQ(w.rev_id, 1011);  // a row without a revision
    // lv_crit fills the first widget and lv_recoil the last; the four columns missing from the map
    // read as 0.
    EXPECT_EQ(w.widgets, (std::array<int, 6>{4, 0, 0, 0, 0, 6}));
    WeaponSrvData copy = w.DeepCopy();
    // Changing the copy must not reach the source, so the widgets can't be shared between the two.
    copy.widgets[0] = 9;
    EXPECT_EQ(w.widgets[0], 4);

    SkillSrvData s;
    s.InitWithDB({{"id", 12001}, {"skill_id", 12001}, {"rev_id", 1012}});
    // A skill record keeps its skill_id in weapon_id, whether it is read from a row or, as below,
    // from JSON.
    EXPECT_EQ(s.weapon_id, 12001);
    EXPECT_EQ(s.rev_id, 1012);
    EXPECT_EQ(SkillSrvData::CreateWithSrvJsonData({{"skill_id", 12002}, {"level", 2}}).weapon_id, 12002);

    LansquenetRoleSrvData m;
    m.InitWithDB({{"id", 1001}, {"lansq_id", 2001}, {"exp", 40}, {"level", 3}, {"lv_glove", 2}, {"primary", 1002}});
    EXPECT_EQ(m.lv, 3);
    EXPECT_EQ(m.exp, 40);
    // The glove level belongs to the last of the five equipment places.
    EXPECT_EQ(m.equips[4], 2);
    EXPECT_EQ(m.Clone().primary, 1002);

    StageResultSrvData r;
    r.InitWithDB({{"stage_level_id", 100101}, {"stars", std::string("")}, {"day", 121}, {"reset", 2}});
    EXPECT_EQ(r.id, 100101);
    EXPECT_EQ(r.days, 121);
    EXPECT_FALSE(r.stars);  // an empty star text leaves the stars unset
    // The star text is JSON, and its keys stay strings. Filling the same record again replaces the
    // unset stars.
    r.InitWithDB({{"stage_level_id", 100101}, {"stars", std::string(R"({"1":1,"2":0})")}});
    EXPECT_EQ(r.stars, (std::map<std::string, int>{{"1", 1}, {"2", 0}}));
}

TEST(PlayerRecords, ReplyRecordsReadTheirKeys) {
    auto consumed = ConsumeSrvData::CreateWithSrvJsonData(nlohmann::json::parse(R"([{"id":3001,"count":2},7])"));
    // The bare 7 in the array is no object and is skipped, so one entry remains.
    ASSERT_EQ(consumed.data.size(), 1u);
    EXPECT_EQ(consumed.data[0].count, 2);
    auto login = AccountLoginSrvData::CreateWithSrvJsonData(
        nlohmann::json::parse(R"({"token":"t","pid":39,"type":"odd","players":[{"id":39}]})"));
    EXPECT_EQ(login.pid, 39);
    EXPECT_EQ(login.type, 0);  // a value of another kind reads as absent
    EXPECT_EQ(login.players.size(), 1u);
    // This record reads its id from the upper-case key "ID".
    EXPECT_EQ(DecorationSrvData::CreateWithSrvJsonData({{"ID", 8001}, {"isEquip", 1}}).isEquip, 1);
    EXPECT_EQ(AddMoney(5, 6).Gem, 6);
}

}  // namespace
