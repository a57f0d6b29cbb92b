// Service replies: result codes, the all-or-nothing sync block and the table events after it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/DataFixture.h"
#include "data/DataManager.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "ui/popups/HudManager.h"

namespace {

using datatest::DataTest;
using nlohmann::json;

// Gold starts at 100 and diamond at 5, values that no block below writes together, so an untouched
// row can be told from a rewritten one.
const char* kPlayer_Replies = R"(
CREATE TABLE player_money (player_id INTEGER PRIMARY KEY, gold INTEGER, diamond INTEGER, pvp_gold INTEGER,
                           clg_gold INTEGER);
INSERT INTO player_money VALUES (39, 100, 5, 0, 0);
CREATE TABLE player_consumable (player_id INTEGER, prop_id INTEGER, count INTEGER, equiped INTEGER,
                                equiped_count INTEGER, PRIMARY KEY (player_id, prop_id));
INSERT INTO player_consumable VALUES (39, 3001, 2, 0, 0), (39, 3002, 1, 0, 0);
CREATE TABLE player_stage_level (player_id INTEGER, stage_level_id INTEGER, stars TEXT,
                                 PRIMARY KEY (player_id, stage_level_id));
)";

// player_stage_level is described with a column the table lacks, so writing it fails.
const char* kSchema_Replies = R"({"data": [
  {"tbl": "player_money", "pk": ["player_id"],
   "cols": {"player_id": 1, "gold": 1, "diamond": 1, "pvp_gold": 1, "clg_gold": 1}},
  {"tbl": "player_consumable", "pk": ["player_id", "prop_id"],
   "cols": {"player_id": 1, "prop_id": 1, "count": 1, "equiped": 1, "equiped_count": 1}},
  {"tbl": "player_stage_level", "pk": ["player_id", "stage_level_id"],
   "cols": {"player_id": 1, "stage_level_id": 1, "stars": 2, "missing": 1}}
]})";

// One table event as a listener received it. name is the event the handler was registered for,
// table the name carried in the options; type is 0 for an update and 1 for a deletion.
struct Event {
    std::string name, table;
    int type;
    Wexlo::RowMap row;
};

class ReplyTest : public DataTest {
protected:
    // The handlers are registered last, after the databases and the schema are in place, and
    // record every event of the three tables into events_.
    void SetUp() override {
        DataTest::SetUp();
        Start("CREATE TABLE conf (id INTEGER);", kPlayer_Replies);
        ASSERT_TRUE(DataStore::Instance().InitPlayerTablesFromText(kSchema_Replies));
        // With this flag false a block is still written but sends no events, so the tests that
        // count events need it set.
        DataStore::Instance()._initialized = true;
        for (const char* table : {"player_money", "player_consumable", "player_stage_level"}) {
            std::string name = table;
            // The handler captures name by value because the loop variable is gone when an event
            // arrives. The options hold table, type and row in that order, and any_cast throws if
            // one of them has another type.
            EventDispatcher::OnEvent handler([this, name](bool, const MaybeOptions& o) {
                const Options& options = *o;
                events_.push_back({name, std::any_cast<std::string>(options[0]),
                                   std::any_cast<int>(options[1]), std::any_cast<Wexlo::RowMap>(options[2])});
                return MaybeOptions();
            });
            EventDispatcher::RegEvent(name, handler);
            // Kept so that TearDown can unregister exactly this handler under this name.
            handlers_.emplace_back(name, handler);
        }
    }
    // The handlers hold this, and those added by Listen may hold references to locals of the test.
    // They must be gone before the fixture is, or a later event would call into dead objects.
    void TearDown() override {
        for (const auto& [name, handler] : handlers_) EventDispatcher::UnRegEvent(name, handler);
        DataTest::TearDown();
    }
    // Adds a listener for one test. It is registered after the fixture's own handler for that
    // table and removed in TearDown with the others.
    void Listen(const std::string& name, EventDispatcher::OnEvent handler) {
        EventDispatcher::RegEvent(name, handler);
        handlers_.emplace_back(name, handler);
    }

    // Gives a table as text, each value followed by a comma and each row by a semicolon. ORDER BY
    // 1, 2 sorts by the first two columns of the table, while the values inside a row come in
    // column name order, so the two orders differ.
    std::string Rows(const std::string& table) {
        std::string text;
        auto rows = DBManager::Instance().execute("SELECT * FROM " + table + " ORDER BY 1, 2");
        for (const auto& row : rows.value()) {
            for (const auto& [column, value] : row) text += Wexlo::Cell::ToText(value) + ",";
            text += ";";
        }
        return text;
    }

    std::vector<Event> events_;
    std::vector<std::pair<std::string, EventDispatcher::OnEvent>> handlers_;
};

TEST_F(ReplyTest, ASyncBlockIsWrittenThenAnnouncedRowByRowThenThePayloadHandedOver) {
    // Row texts carry no column names: the values stand in the schema's column order, so in the
    // money row 3000000000 is gold, 35 diamond, 0 pvp_gold and 7 clg_gold. A table the schema does
    // not know is passed over without failing the block.
    json reply = {{"ec", 0},
                  {"em", ""},
                  {"data", {{"awards", 3}}},
                  {"sync",
                   {{"update",
                     {{{"tbl", "player_money"}, {"data", "39|3000000000|35|0|7"}},
                      {{"tbl", "player_consumable"}, {"data", "39|3003|4|1|2"}},
                      {{"tbl", "unknown_table"}, {"data", "1|2"}}}},
                    {"delete", {{{"tbl", "player_consumable"}, {"data", "39|3001|0|0|0"}}}}}}};
    json received;
    size_t eventsAtSuccess = 0;
    // The callback notes how many events had arrived when it ran. The count of 3 shows that the
    // events go out first, so a success handler finds the listeners already up to date.
    DataManager::Instance().handleData(reply, true, false, [&](const json& data) {
        received = data;
        eventsAtSuccess = events_.size();
    });
    EXPECT_EQ(received, json({{"awards", 3}}));
    // Two updates and one deletion; the row of unknown_table gives no event.
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(eventsAtSuccess, 3u);

    EXPECT_EQ(events_[0].name, "player_money");
    EXPECT_EQ(events_[0].type, 0);
    EXPECT_EQ(std::any_cast<int64_t>(events_[0].row.at("gold")), 3000000000LL);  // 64-bit in money updates
    EXPECT_EQ(std::any_cast<int64_t>(events_[0].row.at("player_id")), 39);
    EXPECT_EQ(events_[1].table, "player_consumable");
    // Outside the money table an integer column arrives as int, so casting this one to int64_t
    // would throw.
    EXPECT_EQ(std::any_cast<int>(events_[1].row.at("count")), 4);
    EXPECT_EQ(events_[1].row.size(), 5u);
    EXPECT_EQ(events_[2].type, 1);
    EXPECT_EQ(events_[2].row.size(), 2u);  // a deletion carries its key only
    // The deletion text has five values, but just the leading ones that form the primary key are
    // used.
    EXPECT_EQ(std::any_cast<int>(events_[2].row.at("prop_id")), 3001);

    // Columns in name order: clg_gold, diamond, gold, player_id, pvp_gold.
    EXPECT_EQ(Rows("player_money"), "7,35,3000000000,39,0,;");
    // 3001 is deleted, 3002 is untouched and 3003 is new. Values read count, equiped,
    // equiped_count, player_id, prop_id.
    EXPECT_EQ(Rows("player_consumable"), "1,0,0,39,3002,;4,1,2,39,3003,;");
}

// Each table's rows go through one statement for the block: interleaved tables, a key written twice
// and rows deleted after their update all land as the block orders them, block after block.
TEST_F(ReplyTest, RowsOfInterleavedTablesLandInTheBlocksOrder) {
    // The first round inserts 3101 and the second overwrites it, so both an insert and a
    // replacement go through the same path.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        events_.clear();
        const std::string r = std::to_string(round);
        ASSERT_TRUE(DataStore::Instance().handleDataSync(
            {{"update",
              {{{"tbl", "player_consumable"}, {"data", "39|3101|" + r + "|0|0"}},
               {{"tbl", "player_money"}, {"data", "39|" + r + "|1|1|1"}},
               {{"tbl", "player_consumable"}, {"data", "39|3102|7|1|1"}},
               {{"tbl", "player_money"}, {"data", "39|" + r + "0|2|2|2"}},
               {{"tbl", "player_consumable"}, {"data", "39|3101|" + r + "5|0|0"}}}},
             {"delete",
              {{{"tbl", "player_consumable"}, {"data", "39|3102"}},
               {{"tbl", "player_consumable"}, {"data", "39|3001"}}}}}));
        // The later of the two money rows wins: gold is 10 in round 1 and 20 in round 2.
        EXPECT_EQ(Rows("player_money"), "2,2," + r + "0,39,2,;");
        // 3101 keeps its second write, 15 and then 25. 3102 is written and then deleted in the
        // same block, so it is absent; deletions run after the updates.
        EXPECT_EQ(Rows("player_consumable"), "1,0,0,39,3002,;" + r + "5,0,0,39,3101,;");
        // Five updates and two deletions give seven events. In round 2 item 3001 is already gone,
        // yet its deletion is still announced.
        ASSERT_EQ(events_.size(), 7u);
        EXPECT_EQ(events_[3].name, "player_money");
        // Index 4 is the second write of 3101, so a key written twice is announced twice, each
        // time with its own values.
        EXPECT_EQ(std::any_cast<int>(events_[4].row.at("count")), round * 10 + 5);
        EXPECT_EQ(events_[6].type, 1);
    }
}

TEST_F(ReplyTest, AFailingStatementRollsTheWholeBlockBackAndSendsNothing) {
    // Taken before any block runs, and compared after every one of them.
    const std::string moneyBefore = Rows("player_money"), itemsBefore = Rows("player_consumable");
    // Each block fails at another stage: running the statement, converting a key, and matching the
    // number of values to the columns. The first two start with a good money row that sets gold to
    // 1, which would show if the rollback missed it.
    const json blocks[] = {
        // the second statement fails in SQLite
        {{"update",
          {{{"tbl", "player_money"}, {"data", "39|1|1|1|1"}},
           {{"tbl", "player_stage_level"}, {"data", "39|100101|{}|0"}}}}},
        // a deletion after good updates has a key that is not a number
        {{"update", {{{"tbl", "player_money"}, {"data", "39|1|1|1|1"}}}},
         {"delete", {{{"tbl", "player_consumable"}, {"data", "39|x"}}}}},
        // a row text with too few values
        {{"update", {{{"tbl", "player_consumable"}, {"data", "39|3001|9"}}}}},
    };
    for (const auto& sync : blocks) {
        SCOPED_TRACE(sync.dump());
        int failed = 0;
        bool succeeded = false;
        DataManager::Instance().handleData(
            {{"ec", 0}, {"sync", sync}}, true, false, [&](const json&) { succeeded = true; },
            [&](int code) { failed = code; });
        EXPECT_FALSE(succeeded);
        // The reply itself says ec 0; the caller still gets the failure code because the block
        // could not be written.
        EXPECT_EQ(failed, DataManager::SyncFailedCode);
        // Events wait until the whole block is written, so the good money row ahead of the failure
        // is not announced either.
        EXPECT_TRUE(events_.empty());
        EXPECT_EQ(Rows("player_money"), moneyBefore);
        EXPECT_EQ(Rows("player_consumable"), itemsBefore);
    }
    EXPECT_TRUE(engine::Log::Contains("sync block rolled back"));
    // The connection is out of the transaction: the next block goes through.
    EXPECT_TRUE(DataStore::Instance().handleDataSync(
        {{"update", {{{"tbl", "player_money"}, {"data", "39|2|2|2|2"}}}}}));
    // One event, for this block alone: nothing from the failed blocks was left waiting to be sent.
    EXPECT_EQ(events_.size(), 1u);
}

// A full disk fails every write of a burst: one notice, however many replies fail; each still
// reaches its caller. A block written again brings the notice back for the next failure.
TEST_F(ReplyTest, FailedSyncBlocksInARowShowOneNoticeUntilABlockIsWrittenAgain) {
    const json failing = {{"ec", 0}, {"sync", {{"update", {{{"tbl", "player_consumable"}, {"data", "39|3001|9"}}}}}}};
    const json good = {{"ec", 0}, {"sync", {{"update", {{{"tbl", "player_money"}, {"data", "39|2|2|2|2"}}}}}}};
    const size_t shownBefore = HudManager::Instance().Shown().size();
    int failed = 0;
    // The success callback is null here, so the good reply also shows that a caller may leave it
    // out.
    auto reply = [&](const json& r) { DataManager::Instance().handleData(r, true, false, nullptr, [&](int) { ++failed; }); };
    // Six failures in a row reach the caller six times but show a single notice.
    for (int i = 0; i < 6; ++i) reply(failing);
    EXPECT_EQ(failed, 6);
    ASSERT_EQ(HudManager::Instance().Shown().size(), shownBefore + 1);
    EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText("10002"));
    // The good block ends the run of failures. Of the two failing replies after it the first shows
    // a notice and the second stays silent, which makes 8 failures and 2 notices in total.
    reply(good);
    reply(failing);
    reply(failing);
    EXPECT_EQ(failed, 8);
    EXPECT_EQ(HudManager::Instance().Shown().size(), shownBefore + 2);
}

TEST_F(ReplyTest, ResultCodesEndAtTheirNotice) {
    struct CodeCase {
        int ec;
        bool autoPop;
        std::string notice;  // the key of the fixed notice's text, or "pop-up" for the error pop-up; empty: none
        int failWith;        // 0: fail not called
    };
    // The first two codes end at a fixed notice and never reach the fail callback. Code 105 does
    // reach it, and autoPop decides only whether the player also sees the error pop-up.
    const CodeCase cases[] = {
        {10001, true, "warn076", 0},
        {99, true, "warn030", 0},
        {105, true, "pop-up", 105},
        {105, false, "", 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ec);
        size_t shownBefore = HudManager::Instance().Shown().size();
        bool succeeded = false;
        int failed = 0;
        // Every reply carries a good sync block. It must be ignored because ec is not 0, and a
        // money row of nines would give it away.
        json reply = {{"ec", c.ec},
                      {"sync", {{"update", {{{"tbl", "player_money"}, {"data", "39|9|9|9|9"}}}}}}};
        DataManager::Instance().handleData(
            reply, c.autoPop, false, [&](const json&) { succeeded = true; },
            [&](int code) { failed = code; });
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(failed, c.failWith);
        const auto& shown = HudManager::Instance().Shown();
        if (c.notice.empty()) {
            EXPECT_EQ(shown.size(), shownBefore);
        } else {
            ASSERT_EQ(shown.size(), shownBefore + 1);
            if (c.notice == "pop-up") {
                const auto& popup = HudManager::Instance().lastSimplePop;
                EXPECT_EQ(popup.title, Wexlo::Localization::GetText("warn001"));
                // The result code, written as text, is the localization key of the message.
                EXPECT_EQ(popup.content, Wexlo::Localization::GetText("105"));
                EXPECT_EQ(popup.tipMBtn, Wexlo::Localization::GetText("Equip014"));
            } else {
                EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText(c.notice));
            }
        }
        EXPECT_TRUE(events_.empty());
    }
    // Still the seeded row: clg_gold 0, diamond 5, gold 100, player 39, pvp_gold 0.
    EXPECT_EQ(Rows("player_money"), "0,5,100,39,0,;");  // untouched
}

TEST_F(ReplyTest, BlocksWithoutEventsOrRowsStillComplete) {
    json none;
    // A default json is null already, so this flag is what proves that the callback ran with null
    // data.
    bool called = false;
    DataManager::Instance().handleData({{"ec", 0}}, true, false, [&](const json& data) {
        called = true;
        none = data;
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(none.is_null());

    // An empty list, with no delete part at all, counts as a written block.
    EXPECT_TRUE(DataStore::Instance().handleDataSync({{"update", json::array()}}));
    EXPECT_TRUE(events_.empty());

    // This entry point takes the same kind of reply but sends no table events.
    DataManager::Instance().handleDataOnlyForDB(
        {{"ec", 0}, {"sync", {{"update", {{{"tbl", "player_money"}, {"data", "39|7|7|7|7"}}}}}}}, true,
        false);
    // The second way to get no events: the block is handled while the store is not marked
    // initialized. The eights read at the end are from this block, so its rows are written all the
    // same.
    DataStore::Instance()._initialized = false;
    EXPECT_TRUE(DataStore::Instance().handleDataSync(
        {{"update", {{{"tbl", "player_money"}, {"data", "39|8|8|8|8"}}}}}));
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Rows("player_money"), "8,8,8,39,8,;");
}

TEST_F(ReplyTest, AListenerThatAppliesAnotherBlockSeesEachEventOnce) {
    bool nested = false;
    Listen("player_money", EventDispatcher::OnEvent([&](bool, const MaybeOptions&) {
               // The flag lets the listener apply its block just once, however often the money
               // event comes.
               if (!nested) {
                   nested = true;
                   DataStore::Instance().handleDataSync(
                       {{"update", {{{"tbl", "player_consumable"}, {"data", "39|3009|1|0|0"}}}}});
               }
               return MaybeOptions();
           }));
    DataStore::Instance().handleDataSync({{"update",
                                           {{{"tbl", "player_money"}, {"data", "39|1|1|1|1"}},
                                            {{"tbl", "player_consumable"}, {"data", "39|3008|1|0|0"}}}}});
    // The money event is being sent when the listener applies its own block, whose event for 3009
    // goes out at once. The outer block then goes on with 3008. Three events in all: the nested
    // call neither repeats nor drops what the outer one still had to send.
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[0].name, "player_money");
    EXPECT_EQ(std::any_cast<int>(events_[1].row.at("prop_id")), 3009);  // the nested block, sent in between
    EXPECT_EQ(std::any_cast<int>(events_[2].row.at("prop_id")), 3008);
}

TEST(PlayerSchema, ColumnsKeepTheirTextOrderAndTypes) {
    auto& store = DataStore::Instance();
    // The names are deliberately not in alphabetical order. Row texts are read by position, so a
    // store that sorted the columns would put values under the wrong names.
    ASSERT_TRUE(store.InitPlayerTablesFromText(
        R"({"data": [{"tbl": "t", "pk": ["z"], "cols": {"z": 1, "a": 2, "m": 3, "b": 0}}]})"));
    const DataDesc& desc = store.PlayerTables().at("t");
    EXPECT_EQ(desc.primaryKeys, std::vector<std::string>{"z"});
    // Type 1 is INTEGER and 2 is TEXT; both 3 and 0 come out as FLOAT.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"z", "INTEGER"}, {"a", "TEXT"}, {"m", "FLOAT"}, {"b", "FLOAT"}};
    EXPECT_EQ(desc.columns, expected);

    engine::Log::SetEcho(false);
    EXPECT_FALSE(store.InitPlayerTablesFromText(R"({"data": [{"tbl": "t"}, {"tbl": "t"}]})"));
    EXPECT_FALSE(store.InitPlayerTablesFromText("{not json"));
    // A failed call leaves no tables, not even t from the good text before it. Anything taken from
    // PlayerTables() must therefore be used before the next init.
    EXPECT_TRUE(store.PlayerTables().empty());
    // An empty list is valid. The tables are empty either way, so just the return value tells this
    // from a failure.
    EXPECT_TRUE(store.InitPlayerTablesFromText(R"({"data": []})"));
    EXPECT_TRUE(store.PlayerTables().empty());
}

}  // namespace
