// The configuration preload and the typed reader: cached lookups, live queries, record fields.
#include <gtest/gtest.h>

#include <string>

#include "core/Assert.h"
#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/StaticValueManager.h"
#include "data/records/ActivityRecords.h"
#include "data/records/ActorRecords.h"
#include "data/records/StageRecords.h"
#include "data/records/StaticValue.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "data/rows/T_Player.h"
#include "engine/core/Log.h"

namespace {

using datatest::DataTest;
using Wexlo::DAO;

// Eight tables with 15 rows in all, the totals the preload test looks for in the trace. Id 7 of
// StaticValue appears twice on purpose, and StageLevel leaves out columns that its record has.
// "group" is quoted because it is an SQL keyword.
const char* kConfig_Dao = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (4, 30), (7, 0.5), (7, 9), (27, 150.0);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, fire REAL, scene_name TEXT, award1 TEXT, award2 TEXT,
                         award3 TEXT, gold_base TEXT);
INSERT INTO StageLevel VALUES (100101, 1, 120.5, 'Level_1_1', '1001;0.5;2', '0', '12', '250');
CREATE TABLE WeaponInfo (id INTEGER, chaptershow TEXT, fire INTEGER);
INSERT INTO WeaponInfo VALUES (1001, '2-4', 100), (1002, '3', 140);
CREATE TABLE PurchaseItem (id INTEGER, price_type TEXT, price TEXT, discount REAL);
INSERT INTO PurchaseItem VALUES (70001, '1|2', '500|30', 0.8);
CREATE TABLE WeaponOff (id INTEGER, off TEXT);
INSERT INTO WeaponOff VALUES (1, '0.1|0.25|0.5');
CREATE TABLE ActiveCro (id INTEGER, "group" TEXT, open INTEGER, time_start TEXT, time_end TEXT);
INSERT INTO ActiveCro VALUES (1, '1|2|3', 1, '2019:9:1:0:0:0', '0');
CREATE TABLE promotion (id INTEGER, CNY REAL, USD REAL);
INSERT INTO promotion VALUES (9, 30.5, 4.99);
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER, ep INTEGER, reward INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100, 0, 5), (2, 200, 0, 5), (3, 300, 0, 5), (4, 0, 0, 5);
)";
// The doubled quote is SQL's escape, so the stored text is it's a "note", with both kinds of
// quotes for the bound query to match.
const char* kPlayer_Dao = R"(
CREATE TABLE player_money (player_id INTEGER PRIMARY KEY, gold INTEGER, diamond INTEGER, pvp_gold INTEGER,
                           clg_gold INTEGER);
INSERT INTO player_money VALUES (39, 1200, 35, 0, 7);
CREATE TABLE notes (player_id INTEGER, text TEXT);
INSERT INTO notes VALUES (39, 'it''s a "note"'), (39, 'plain');
)";

// Starts every test with the sample databases open and the configuration already preloaded.
class DaoTest : public DataTest {
protected:
    // The order matters: the base class makes the folders and sets the key, Start writes and opens
    // the files, and capturing must be on before Init or its summary line would be missed.
    void SetUp() override {
        DataTest::SetUp();
        Start(kConfig_Dao, kPlayer_Dao);
        engine::Trace::Capture(true);
        DBListManager::Instance().Init();
    }
};

TEST_F(DaoTest, ThePreloadReadsEveryConfigurationTable) {
    auto& tables = DBListManager::GameDataObjct();
    EXPECT_EQ(tables.size(), 8u);
    EXPECT_EQ(tables.count("player_money"), 0u);  // player tables are read live
    EXPECT_EQ(tables.at("StaticValue").size(), 4u);
    // The summary may stand anywhere among the captured lines, so one match is enough.
    bool traced = false;
    for (const auto& line : engine::Trace::Captured())
        traced |= line.find("DBListManager.Init: 8 tables, 15 records") != std::string::npos;
    EXPECT_TRUE(traced);
}

// Id 7 has the rows 0.5 and 9, in that order; the lookup must give 0.5, so a later duplicate does
// not replace the earlier record.
TEST_F(DaoTest, GetByIdKeepsTheFirstRowOfADuplicatedId) {
    const Wexlo::StaticValue* seven = DAO<Wexlo::StaticValue>::GetById(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_FLOAT_EQ(seven->value, 0.5f);
    // Compares addresses: a second lookup returns the cached record, not a new one.
    EXPECT_EQ(DAO<Wexlo::StaticValue>::GetById(7), seven);  // the same shared record
    EXPECT_EQ(DAO<Wexlo::StaticValue>::GetById(99), nullptr);
    EXPECT_EQ(DAO<Wexlo::BotBase>::GetById(1), nullptr);  // no such table

    StaticValueManager::Instance().Init();
    EXPECT_FLOAT_EQ(StaticValueManager::Instance().GetStaticValue(StaticType::RepeatPassLevelAwardRate),
                    0.5f);
    // No row of the sample holds 0, so this is the answer for a value without a row.
    EXPECT_FLOAT_EQ(StaticValueManager::Instance().GetStaticValue(StaticType::K), 0.0f);
}

// The lists are separate but their elements are shared: erasing from one list leaves the next
// caller's list whole, while a change to a record itself would be seen through both.
TEST_F(DaoTest, GetAllInfosHandsOutNewListsOfTheSameRecords) {
    auto first = DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo");
    auto second = DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0], (*second)[0]);
    first->erase(first->begin());
    EXPECT_EQ(DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo")->size(), 2u);
    // The id cache and the table cache hold different objects.
    EXPECT_NE(DAO<Wexlo::WeaponInfo>::GetById(1001), (*second)[0]);
    // A table that is not there gives no list at all, which callers can tell from an empty one.
    EXPECT_FALSE(DAO<Wexlo::WeaponInfo>::GetAllInfos("NoSuchTable"));
}

// With no matching row, the condition and plain SQL queries give a null result, while the prepared
// one gives an empty list. Callers must therefore test the first kind before using it.
TEST_F(DaoTest, LiveQueriesBindValuesAndDifferInTheirEmptyResult) {
    EXPECT_FALSE(DAO<T_PlayerMoney>::GetInfosWithCondition("player_money", {std::string("player_id"), 40}));
    EXPECT_TRUE(
        DAO<T_PlayerMoney>::GetInfosWithSqlPrepare("select * from player_money where player_id=?", {40})
            .empty());
    EXPECT_FALSE(DAO<T_PlayerMoney>::GetInfosWithSql("select * from player_money where player_id=40"));
    // The condition list alternates column names and values, here player_id and 39. A name without
    // its value is refused with an exception further down.
    auto money = DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
    ASSERT_TRUE(money);
    EXPECT_EQ(money->Gold(), 1200);
    EXPECT_EQ(money->ToString(), "39|1200|35|0|7");

    // The text is bound as a parameter, so its quotes need no escaping and cannot end the SQL
    // string early.
    auto quoted =
        DBManager::Instance().execute("select * from notes where text=?", {std::string("it's a \"note\"")});
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->size(), 1u);
    EXPECT_THROW(DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id")}),
                 AssertException);
    // Empty SQL counts as a caller's mistake and throws; SQL that the database rejects only gives
    // an empty result.
    EXPECT_THROW(DAO<T_PlayerMoney>::GetInfoWithSql(""), AssertException);
    EXPECT_FALSE(DAO<T_PlayerMoney>::GetInfoWithSql("select * from nowhere"));
}

TEST_F(DaoTest, RecordsConvertCellsAndDeriveTheirFields) {
    const Wexlo::StageLevel* stage = DAO<Wexlo::StageLevel>::GetById(100101);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->chapter_id, 1);
    EXPECT_FLOAT_EQ(stage->fire, 120.5f);
    EXPECT_EQ(stage->scene_name, "Level_1_1");
    EXPECT_EQ(stage->gold_base, 250);  // a decimal text in an integer field
    // The raw text is kept beside the parsed id: "1001;0.5;2" stays whole in award_s1 while award1
    // takes the part before the first semicolon.
    EXPECT_EQ(stage->award_s1, "1001;0.5;2");
    EXPECT_EQ(stage->award1, 1001);
    EXPECT_EQ(stage->award2, 0);    // "0"
    EXPECT_EQ(stage->award3, 0);    // shorter than 4 characters
    EXPECT_EQ(stage->time_max, 0);  // a column the table lacks keeps its default

    // A range includes both ends, so "2-4" gives 2, 3, 4, and a single number gives a list of one.
    EXPECT_EQ(DAO<Wexlo::WeaponInfo>::GetById(1001)->chapterCanUse, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(DAO<Wexlo::WeaponInfo>::GetById(1002)->chapterCanUse, (std::vector<int>{3}));

    const Wexlo::PurchaseItem* goods = DAO<Wexlo::PurchaseItem>::GetById(70001);
    EXPECT_EQ(goods->price_type, 1);
    EXPECT_EQ(goods->price, 500);
    // The two lists are matched by position: types "1|2" and prices "500|30" give 1 to 500 and 2
    // to 30. The single fields above hold the first pair.
    EXPECT_EQ(goods->price_all, (std::map<int, int64_t>{{1, 500}, {2, 30}}));

    EXPECT_EQ(DAO<Wexlo::WeaponOff>::GetById(1)->off, (std::vector<float>{0.1f, 0.25f, 0.5f}));
    const Wexlo::ActiveCro* group = DAO<Wexlo::ActiveCro>::GetById(1);
    EXPECT_EQ(group->Activities, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(group->open);
    EXPECT_FLOAT_EQ(DAO<Wexlo::promotion>::GetById(9)->CNY, 30.0f);  // read as a whole number, halves to even
}

// The exp column of ActorUpgrade is the cost of leaving that level: 100, 200, 300, and 0 at level
// 4, the last. addExp returns the number of levels gained, or -1 when it refuses the amount.
TEST_F(DaoTest, AddExpClimbsTheLevelTable) {
    struct ExpCase {
        int level, exp, add, gained, levelAfter, expAfter;
    };
    const ExpCase cases[] = {
        {1, 0, 0, 0, 1, 0},      // nothing gained
        {1, 0, 650, 3, 4, 0},    // 100 + 200 + 300 reach the last level: exp drops to 0
        {1, 50, 300, 2, 3, 50},  // 350 = 100 + 200 + 50 left
        {4, 0, 500, 0, 4, 0},    // at the last level experience is not gathered
        {2, 10, -1, -1, 2, 10},  // a negative amount changes nothing
    };
    // Each case gets a new player and a new achievement list, so no level or experience carries
    // over.
    for (const auto& c : cases) {
        T_Player player;
        player.Level(c.level);
        player.Exp(c.exp);
        AchivementList achievements;
        EXPECT_EQ(player.addExp(c.add, achievements), c.gained);
        EXPECT_EQ(player.Level(), c.levelAfter);
        EXPECT_EQ(player.Exp(), c.expAfter);
    }
}

TEST_F(DaoTest, MoneyAndEnergyFollowTheStaticValues) {
    // A reference to the manager's own dictionary: writing to it changes what the money and energy
    // code reads. Each part sets the entry it depends on instead of relying on earlier contents.
    auto& values = StaticValueManager::Instance().StaticValueDict;
    struct GoldCase {
        float rate;
        int64_t add;
        bool battle;
        int64_t gained;
    };
    // Entry 25 is a bonus rate that counts only for battle gold: 100 at 0.5 gives 150, but 100
    // outside battle. The fraction is dropped, not rounded: 3 at 0.3 is 3.9 and gives 3.
    const GoldCase cases[] = {{0.5f, 100, true, 150}, {0.3f, 3, true, 3}, {0.5f, 100, false, 100}};
    for (const auto& c : cases) {
        values[25] = c.rate;
        T_PlayerMoney money;
        // The return value is a status, 0 for done and -1 for refused, not the amount; the gold
        // gained is read separately.
        EXPECT_EQ(money.addGold(c.add, c.battle), 0);
        EXPECT_EQ(money.Gold(), c.gained);
    }
    T_PlayerMoney money;
    EXPECT_EQ(money.addGold(-1, false), -1);
    EXPECT_EQ(money.adddDiamond(-1), -1);
    EXPECT_EQ(money.addClgGold(5), 0);
    // The fields are player id, gold, diamond, pvp gold and clg gold. Only the last has changed,
    // so the refused amounts left no trace.
    EXPECT_EQ(money.ToString(), "0|0|0|0|5");

    values[27] = 150.0f;
    T_Player player;
    player.ep(200);
    // With entry 27 at 150, both the returned amount and Ep_update are 150; the 200 the player had
    // before is not part of either.
    EXPECT_EQ(player.addEPByDaimond(), 150);
    EXPECT_EQ(player.Ep_update(), 150);
}

}  // namespace

// --- a table that cannot be read at the preload ---

namespace {


// WeaponInfo points at a page the file does not have, so reading it fails while the schema and
// every other table stay readable.
const char* kConfigWithUnreadableTable = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (4, 30);
CREATE TABLE WeaponOff (id INTEGER, off TEXT);
CREATE TABLE WeaponInfo (id INTEGER, chaptershow TEXT, fire INTEGER);
INSERT INTO WeaponInfo VALUES (1001, '2-4', 100);
PRAGMA writable_schema = ON;
UPDATE sqlite_master SET rootpage = 9999 WHERE name = 'WeaponInfo';
)";

TEST_F(DataTest, ATableThatCannotBeReadAtPreloadGivesNothingUnlikeAnEmptyTable) {
    // Start still succeeds, because opening the file only needs the schema. The bad root page
    // matters once WeaponInfo itself is read, which happens in Init.
    Start(kConfigWithUnreadableTable, "CREATE TABLE player_money (player_id INTEGER PRIMARY KEY);");
    DBListManager::Instance().Init();

    // Both caches must be without the table: the list is null, not empty, and the lookup by id
    // finds nothing although row 1001 was inserted.
    EXPECT_FALSE(DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo"));
    EXPECT_EQ(DAO<Wexlo::WeaponInfo>::GetById(1001), nullptr);
    EXPECT_TRUE(engine::Log::Contains("can not read the table WeaponInfo"));

    auto empty = DAO<Wexlo::WeaponOff>::GetAllInfos("WeaponOff");  // readable, no rows
    // ASSERT, as the next line dereferences the list. A table without rows gives a real list of
    // size 0, unlike the unreadable one.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_NE(DAO<Wexlo::StaticValue>::GetById(4), nullptr);  // the preload went on
}

}  // namespace
