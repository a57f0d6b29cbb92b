// The keyed connection: open, attach, copies into the data folder, cell typing and binding.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "data/DBManager.h"
#include "data/DBSession.h"
#include "data/DataFixture.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace {

using datatest::DataTest;
using datatest::kKey;

// Runs the database manager and its session against real SQLite files made from the scripts below,
// mostly keyed ones. A packaged configuration file and a packaged player file go into the package
// folder, a start brings them into the data folder, opens the configuration and attaches the
// player file as the schema player, and statements then run across both. The tests judge a start
// by its token, the log, the failure reason and the bytes left on disk. The manager is one
// instance for the whole process, so a test that starts it again after a successful start calls
// OnDestroy first.
const char* kConfig_DbAccess =
    "CREATE TABLE conf (id INTEGER PRIMARY KEY, name TEXT);"
    "INSERT INTO conf VALUES (1, 'config');"
    "CREATE TABLE shared (id INTEGER, side TEXT); INSERT INTO shared VALUES (1, 'config');";
// Both scripts create the table shared, and its side column tells which file answered a query. The
// 1200 gold of player 39 is the value that Gold() looks for after a start.
const char* kPlayer_DbAccess =
    "CREATE TABLE player_money (player_id INTEGER PRIMARY KEY, gold INTEGER);"
    "INSERT INTO player_money VALUES (39, 1200);"
    "CREATE TABLE shared (id INTEGER, side TEXT); INSERT INTO shared VALUES (1, 'player');";
// Tables the player file gained after its first release.
const char* kLateTable_DbAccess =
    "CREATE TABLE \"player_purchase_order\" (\"order_id\" TEXT NOT NULL, "
    "\"product_id\" TEXT NOT NULL DEFAULT '', PRIMARY KEY (\"order_id\"));"
    "CREATE TABLE \"player_purchase_buy\" (\"buy_id\" INTEGER NOT NULL, "
    "\"product_id\" TEXT NOT NULL DEFAULT '', PRIMARY KEY (\"buy_id\"));";
// A file of the release that kept one promise per product: it has the order table, not the buys'.
const char* kOneBuyARelease_DbAccess =
    "CREATE TABLE \"player_purchase_order\" (\"order_id\" TEXT NOT NULL, PRIMARY KEY (\"order_id\"));"
    "CREATE TABLE \"player_purchase_promise\" (\"product_id\" TEXT NOT NULL, PRIMARY KEY (\"product_id\"));"
    "INSERT INTO player_purchase_promise VALUES ('pack.1');";

// Reads the gold of player 39 through an unqualified name, so it also depends on the attach. A
// failed statement and a missing row both give -1, which no script here stores, so a comparison
// with a real amount fails cleanly instead of crashing on an empty result.
int64_t Gold() {
    auto rows = DBManager::Instance().execute("SELECT gold FROM player_money WHERE player_id = 39");
    if (!rows || rows->empty()) return -1;
    const std::any& cell = rows->front().at("gold");
    // Integer cells come back as int when they fit 32 bits and as int64_t otherwise, so both have
    // to be tried. The pointer form of any_cast yields null on another type, where the value form
    // would throw; 1200 returns here.
    if (auto* v = std::any_cast<int>(&cell)) return *v;
    // For a cell that is neither integer type, a NULL for example, this throws std::bad_any_cast
    // and the calling test fails.
    return std::any_cast<int64_t>(cell);
}

TEST_F(DataTest, KeyedOpenAttachesThePlayerFileAndResolvesUnqualifiedNames) {
    // Capturing is switched on before the start, because the line searched for at the end of the
    // test is traced while the start runs.
    engine::Trace::Capture(true);
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    EXPECT_EQ(Gold(), 1200);  // unqualified: only the player file has it
    // The prefix is the schema name given at the attach. Code that writes player.something breaks
    // if that name changes, even while unqualified names still resolve.
    auto qualified = DBManager::Instance().execute("SELECT gold FROM player.player_money");
    ASSERT_TRUE(qualified);
    EXPECT_EQ(qualified->size(), 1u);
    // A name in both files resolves to the configuration file first.
    auto shared = DBManager::Instance().execute("SELECT side FROM shared");
    // SQLite searches the main database before attached ones, so the answer follows from which
    // file is opened and which is attached. Swapping them would turn the side into player.
    ASSERT_TRUE(shared && shared->size() == 1);
    EXPECT_EQ(std::any_cast<std::string>(shared->front().at("side")), "config");
    bool traced = false;
    for (const auto& line : engine::Trace::Captured())
        traced |= line.find("DBManager.Init") != std::string::npos;
    EXPECT_TRUE(traced);
}

TEST_F(DataTest, AWrongKeyStopsTheStartWithAClearError) {
    // The third argument keys the packaged files with something other than kKey, while the start
    // still uses the configured key.
    Package(kConfig_DbAccess, kPlayer_DbAccess, "other1");
    auto token = DBManager::Instance().Init();
    // Init reports failure through a token that is not done, and does not throw; the cause has to
    // be read from the log or the failure reason.
    EXPECT_FALSE(token->IsDone());
    EXPECT_TRUE(engine::Log::Contains("can not open db"));
    EXPECT_TRUE(engine::Log::Contains("Bad password"));
    // The error has to be clear without giving a key away, so neither the configured key nor the
    // one the files were made with may turn up in the log.
    EXPECT_FALSE(engine::Log::Contains(kKey));
    EXPECT_FALSE(engine::Log::Contains("other1"));
    EXPECT_TRUE(DBManager::Instance().Failed());
    // After a failed start even a statement that needs no table is refused, with an empty optional
    // as the answer.
    EXPECT_FALSE(DBManager::Instance().execute("SELECT 1"));
}

TEST_F(DataTest, APlayerFileKeyedOtherwiseFailsTheAttach) {
    // The two files are made one by one so that each gets its own key. The configuration opens
    // with kKey, which leaves the attach as the step that fails.
    datatest::MakeDb(package_ + "/DB/data_lock.db", kKey, kConfig_DbAccess);
    datatest::MakeDb(package_ + "/DB/player_lock.db", "other1", kPlayer_DbAccess);
    EXPECT_FALSE(DBManager::Instance().Init()->IsDone());
    EXPECT_TRUE(engine::Log::Contains("attach playerDB failed"));
}

TEST_F(DataTest, AMissingKeySettingOrPackageFileStopsTheStart) {
    // An empty setting counts as a missing key here and does not mean a plain file, unlike the
    // empty key given straight to a session further down.
    engine::ProgramSettings::Set("db_key", "");
    Package(kConfig_DbAccess, kPlayer_DbAccess);
    EXPECT_FALSE(DBManager::Instance().Init()->IsDone());
    EXPECT_TRUE(engine::Log::Contains("\"db_key\" is empty"));

    // With the key back in place the second start gets past the key check, and the removed package
    // file is the cause under test. No OnDestroy comes between the two: a start may follow a
    // failed one directly.
    engine::ProgramSettings::Set("db_key", kKey);
    std::filesystem::remove(package_ + "/DB/player_lock.db");
    EXPECT_FALSE(DBManager::Instance().Init()->IsDone());
    EXPECT_TRUE(engine::Log::Contains("can not copy"));
    EXPECT_TRUE(engine::Log::Contains("player_lock.db: the source is no file"));
}

TEST_F(DataTest, TheConfigurationIsRefreshedEveryStartAndThePlayerFileKept) {
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    EXPECT_TRUE(engine::Paths::Exists(data_ + "/DB/data_lock.db"));
    EXPECT_TRUE(engine::Paths::Exists(data_ + "/DB/player_lock.db"));
    // The update goes through the attached schema into the copy in the data folder. The value 5
    // differs from the old packaged 1200 and the new packaged 777, so the last check can tell a
    // kept file from a copied one.
    ASSERT_TRUE(DBManager::Instance().executeUpdate("UPDATE player_money SET gold = 5 WHERE player_id = 39"));
    DBManager::Instance().OnDestroy();

    // A new build: new configuration rows and a new packaged player file.
    Start(std::string(kConfig_DbAccess) + "INSERT INTO conf VALUES (2, 'new');",
          "CREATE TABLE player_money (player_id INTEGER PRIMARY KEY, gold INTEGER);"
          "INSERT INTO player_money VALUES (39, 777);");
    // Two rows mean that the new packaged configuration replaced the old copy, which had one.
    // Anything written to the configuration copy is therefore lost at the next start.
    EXPECT_EQ(DBManager::Instance().execute("SELECT * FROM conf")->size(), 2u);
    EXPECT_EQ(Gold(), 5);
}

TEST_F(DataTest, AFirstCopyCutShortLeavesNoPlayerFileAndTheNextStartCopiesItWhole) {
    Package(kConfig_DbAccess, kPlayer_DbAccess);
    // The second argument limits the failure to the player file, so the configuration copy goes
    // through and the start gets as far as the copy under test.
    engine::Paths::FailCopiesAfter(1000, "/player_lock.db");  // the disk fills during the copy
    EXPECT_FALSE(DBManager::Instance().Init()->IsDone());
    EXPECT_TRUE(engine::Log::Contains("can not copy"));
    EXPECT_TRUE(engine::Log::Contains("player_lock.db: No space left on device"))
        << DBManager::Instance().FailureReason();
    // Neither a partial player file nor its temporary file stays behind.
    EXPECT_FALSE(engine::Paths::Exists(data_ + "/DB/player_lock.db"));
    // The pattern also catches a temporary file whose name begins with player. A partial file
    // under the final name would be worse: the next start would take it for the player's own file
    // and keep it.
    EXPECT_TRUE(engine::Paths::List(data_ + "/DB", "player*").empty());
    DBManager::Instance().OnDestroy();

    // A negative limit turns the simulated failure off, so the same package can now be copied
    // whole.
    engine::Paths::FailCopiesAfter(-1);
    auto token = DBManager::Instance().Init();
    ASSERT_TRUE(token->IsDone()) << DBManager::Instance().LastError();
    EXPECT_EQ(Gold(), 1200);
}

// Each case puts a different broken player file in the data folder. The start has to refuse it,
// name the reason and leave its bytes alone, since the file may hold the only copy of a player's
// progress and replacing it with the packaged one would lose that.
TEST_F(DataTest, APlayerFileWithoutThePackagedTablesIsRefusedAndKept) {
    const std::string player = data_ + "/DB/player_lock.db";
    const std::string packaged = package_ + "/DB/player_lock.db";
    // The label goes into the failure trace, make writes the broken file, and reason is the part
    // of the log line that sets the case apart.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // The lambdas run inside the loop, after Package, and the second one relies on that because it
    // reads the packaged file. A file of zero bytes is a valid empty database to SQLite, so the
    // attach accepts it and it takes the table check to catch it. The last case shows that late
    // tables alone do not make a file acceptable.
    const Case cases[] = {
        {"an empty file", [&] { engine::Paths::WriteText(player, ""); }, "no table player_money, shared"},
        {"the first half of the packaged file",
         [&] {
             auto bytes = *engine::Paths::ReadText(packaged);
             engine::Paths::WriteText(player, bytes.substr(0, bytes.size() / 2));
         },
         "attach playerDB failed"},
        {"a file missing one table",
         [&] {
             datatest::MakeDb(player, kKey,
                              "CREATE TABLE player_money (player_id INTEGER PRIMARY KEY, gold INTEGER);");
         },
         "no table shared"},
        // Every table there, one of their pages not: found before anything is written.
        {"a file whose last page is overwritten",
         [&] {
             datatest::MakeDb(player, kKey, kPlayer_DbAccess);
             auto bytes = *engine::Paths::ReadText(player);
             // Inverting the bits changes every byte touched, which a fixed value could not
             // promise. With a file of 8192 bytes the loop covers offsets 8092 to 8095, inside the
             // last page, so the first page with the table list stays readable.
             for (size_t i = bytes.size() - 100; i < bytes.size() - 96; ++i) bytes[i] = static_cast<char>(~bytes[i]);
             engine::Paths::WriteText(player, bytes);
         },
         "is damaged (Page "},
        // What an empty file became when the late table was added before the verdict.
        {"a file holding only the late table", [&] { datatest::MakeDb(player, kKey, kLateTable_DbAccess); },
         "no table player_money, shared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases expect the same reason, and all of them expect the same closing words, so a
        // line left from an earlier round could satisfy the checks.
        engine::Log::ClearLines();
        // The package has a late table: a damaged file never gains it.
        Package(kConfig_DbAccess, std::string(kPlayer_DbAccess) + kLateTable_DbAccess);
        // No start has run yet in the first round, so the folder has to be made before a case can
        // write its file there.
        std::filesystem::create_directories(data_ + "/DB");
        c.make();
        // The bytes are taken after make and before Init, so the comparison below covers
        // everything the start does to the file, including an added table.
        const auto before = engine::Paths::ReadText(player);
        EXPECT_FALSE(DBManager::Instance().Init()->IsDone());
        EXPECT_TRUE(DBManager::Instance().Failed());
        EXPECT_TRUE(engine::Log::Contains(c.reason));
        EXPECT_TRUE(engine::Log::Contains("it is kept as it is"));
        EXPECT_EQ(engine::Paths::ReadText(player), before);  // never overwritten
        DBManager::Instance().OnDestroy();
    }
}

// A table added to the player file after its first release: an older file gains it empty, as the
// packaged file has it, and keeps its rows.
TEST_F(DataTest, AnOlderPlayerFileGainsALateTableAndStarts) {
    // The first round has neither late table. The second has the order table in a shorter form,
    // without product_id, and lacks the table of buys, so a file may be behind in some late tables
    // and not in others.
    for (const std::string older : {"", kOneBuyARelease_DbAccess}) {
        SCOPED_TRACE(older.empty() ? "a file of the first release" : "a file with one promise a product");
        Package(kConfig_DbAccess, std::string(kPlayer_DbAccess) + kLateTable_DbAccess);
        std::filesystem::create_directories(data_ + "/DB");
        datatest::MakeDb(data_ + "/DB/player_lock.db", kKey, kPlayer_DbAccess + older);
        ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().FailureReason();
        auto& db = DBManager::Instance();
        EXPECT_EQ(Gold(), 1200);
        // The insert names order_id alone because the second older file was made with no other
        // column in this table; where product_id exists, its default fills it.
        EXPECT_TRUE(db.executeUpdate("INSERT INTO player_purchase_order (order_id) VALUES ('GPA.1')"));
        // The refusal shows that the table has its primary key. A table made by copying a SELECT
        // would have the columns without the key and would accept the same order twice.
        EXPECT_FALSE(db.executeUpdate("INSERT INTO player_purchase_order (order_id) VALUES ('GPA.1')"));  // its key
        EXPECT_EQ(db.execute("SELECT * FROM player.player_purchase_order")->size(), 1u);
        // Each buy its own row: the buy id comes from the file.
        EXPECT_TRUE(db.executeUpdate("INSERT INTO player_purchase_buy (product_id) VALUES ('pack.1'), ('pack.1')"));
        // buy_id is an INTEGER primary key, which SQLite fills in when an insert leaves it out.
        // The two buys of pack.1 get the ids 1 and 2 and stay two rows, where a key on the product
        // would have refused the second.
        EXPECT_EQ(db.execute("SELECT buy_id FROM player.player_purchase_buy")->size(), 2u);
        // The packaged file has no such table. Bringing a file up to date adds what is missing and
        // does not drop what the package no longer has.
        if (!older.empty()) EXPECT_EQ(db.execute("SELECT * FROM player.player_purchase_promise")->size(), 1u);
        db.OnDestroy();
        // The next round has to begin without this player file, and the manager is closed before
        // its files are removed.
        std::filesystem::remove_all(data_ + "/DB");
    }
}

// Each opening of a keyed file derives its key again: a start opens the configuration and the
// player file once each, and the packaged player file only for an older file that lacks a late table.
TEST_F(DataTest, TheStartKeysEachFileOnceAndThePackagedPlayerFileOnlyForALateTable) {
    const std::string config = data_ + "/DB/data_lock.db", player = data_ + "/DB/player_lock.db";
    // The vectors are compared whole, so the order counts as well: the configuration is opened
    // first and the player file attached second.
    const std::vector<std::string> upToDate = {config, player};
    Start(kConfig_DbAccess, std::string(kPlayer_DbAccess) + kLateTable_DbAccess);  // copies the player file
    // Although the player file has just come from the package, the packaged one is not in the
    // list: copying moves bytes and needs no key.
    EXPECT_EQ(DBManager::Instance().KeyedFiles(), upToDate);
    DBManager::Instance().OnDestroy();

    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().FailureReason();  // kept
    EXPECT_EQ(DBManager::Instance().KeyedFiles(), upToDate);
    DBManager::Instance().OnDestroy();

    datatest::MakeDb(player, kKey, kPlayer_DbAccess);  // an older file
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().FailureReason();
    // The packaged file comes third because its table definitions are needed once the player file
    // has turned out to lack some.
    EXPECT_EQ(DBManager::Instance().KeyedFiles(),
              (std::vector<std::string>{config, player, package_ + "/DB/player_lock.db"}));
    DBManager::Instance().OnDestroy();

    // The list is back to two entries, which shows two things: the added tables were stored in the
    // player file, and the list covers one start and does not grow across starts.
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone())
        << DBManager::Instance().FailureReason();  // gained it
    EXPECT_EQ(DBManager::Instance().KeyedFiles(), upToDate);
}

// A player file the system will not let the game write stops the start before anything is
// written, older or up to date. Run by an unprivileged user: root may write any file.
TEST_F(DataTest, AReadOnlyPlayerFileStopsTheStartAndIsKept) {
    const std::string player = data_ + "/DB/player_lock.db";
    // The older file would need a table added and the up-to-date one would not. Running both shows
    // that the write check does not depend on there being something to write.
    for (const char* sql : {kPlayer_DbAccess, ""}) {
        SCOPED_TRACE(*sql ? "an older file" : "an up-to-date file");
        Package(kConfig_DbAccess, std::string(kPlayer_DbAccess) + kLateTable_DbAccess);
        std::filesystem::create_directories(data_ + "/DB");
        // An empty script stands for the up-to-date file, which is an exact copy of the packaged
        // one and so has the late tables.
        if (*sql)
            datatest::MakeDb(player, kKey, sql);
        else
            ASSERT_TRUE(engine::Paths::Copy(package_ + "/DB/player_lock.db", player));
        // The child's verdict and whether the file stayed as it was: the parent may not share its folders.
        EXPECT_EXIT(
            {
                namespace fs = std::filesystem;
                if (geteuid() == 0) {
                    // A test run as root hands its folders to an unprivileged id first, so that
                    // the child can still use them after giving up root. The exit code 3 marks a
                    // failed preparation, apart from the 1 of a wrong verdict.
                    for (const auto& entry : fs::recursive_directory_iterator(root_))
                        if (chown(entry.path().c_str(), 65534, 65534) != 0) std::_Exit(3);
                    // The order matters: ownership can be changed only while still root, and the
                    // group has to go before the user, because after setuid the process may no
                    // longer change its group. This happens in the child of the exit test, so the
                    // test process keeps its rights.
                    if (chown(root_.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                        std::_Exit(3);
                }
                fs::permissions(player,
                                fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                const auto before = engine::Paths::ReadText(player);
                const bool refused = !DBManager::Instance().Init()->IsDone();
                std::fprintf(stderr, "%s\n", DBManager::Instance().FailureReason().c_str());
                DBManager::Instance().OnDestroy();
                std::_Exit(refused && engine::Paths::ReadText(player) == before ? 0 : 1);
            },
            ::testing::ExitedWithCode(0),
            "the player file .*player_lock.db cannot be written \\(Permission denied\\); it is kept as it "
            "is");
    }
}

// Tells a statement that failed, an empty optional, from one that matched nothing, a present but
// empty list. In the abs query the first row gives 1 and the second is the smallest 64-bit
// integer, whose absolute value overflows, so SQLite reports an error in the middle of the result
// and the row already read is discarded.
TEST_F(DataTest, StatementsReportFailureAndLeaveTheSessionReady) {
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    auto& db = DBManager::Instance();
    EXPECT_FALSE(db.execute("SELEC nothing"));
    auto none = db.execute("SELECT * FROM conf WHERE id = ?", {99});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // A step that fails after a first row fails the whole statement.
    EXPECT_FALSE(
        db.execute("SELECT abs(x) AS a FROM (SELECT 1 AS x UNION ALL SELECT -9223372036854775807 - 1)"));
    EXPECT_FALSE(db.executeUpdate("INSERT INTO conf VALUES (1, 'duplicate')"));
    // A session allows one statement at a time, so this insert would not get through if one of the
    // failures above had left its statement open.
    EXPECT_TRUE(db.executeUpdate("INSERT INTO conf VALUES (3, 'three')"));
    // The rows are 1 and 3; the refused duplicate left nothing behind.
    EXPECT_EQ(db.execute("SELECT * FROM conf")->size(), 2u);
}

TEST_F(DataTest, TheMultipleStageTableIsAddedOnceAndKeptAfterwards) {
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    auto& db = DBManager::Instance();
    ASSERT_TRUE(db.CreateMultipleStageDB());
    // The row is written between the two calls, so that a second call that dropped and rebuilt the
    // table would be noticed.
    ASSERT_TRUE(db.executeUpdate("INSERT INTO player_multiple_stage VALUES (500101, 39, 0, 0, 1)"));
    ASSERT_TRUE(db.CreateMultipleStageDB());
    // The prefix checks that the table went into the player file. In the configuration file it
    // would vanish with the next start, which replaces that file.
    EXPECT_EQ(db.execute("SELECT * FROM player.player_multiple_stage")->size(), 1u);
}

TEST_F(DataTest, ASessionOpensOnceAndOneStatementAtATime) {
    datatest::MakeDb(data_ + "/plain.db", "", "CREATE TABLE t (a INTEGER);");
    Wexlo::DBSession session;
    ASSERT_TRUE(session.Open(data_ + "/plain.db", ""));  // no key: a plain file
    // A second open is refused and does not replace the first connection, which the checks below
    // go on using.
    EXPECT_FALSE(session.Open(data_ + "/plain.db", ""));
    EXPECT_NE(session.Errmsg().find("There is already an open connection"), std::string::npos);
    EXPECT_TRUE(session.IsOpen());
    auto first = session.Prepare("SELECT a FROM t");
    ASSERT_NE(first, nullptr);
    // Preparing while another statement is open is treated as a programming error and throws,
    // instead of returning null. The first statement stays valid and still has to be finalized by
    // its owner.
    EXPECT_THROW(session.Prepare("SELECT 1"), AssertException);
    session.Finalize(first);
    auto second = session.Prepare("SELECT 1");
    EXPECT_NE(second, nullptr);
    session.Finalize(second);
    EXPECT_FALSE(Wexlo::DBSession().Open(data_ + "/missing.db", ""));
    // SQLite's default way of opening creates a missing file. Here that would hide a wrong path
    // behind an empty database, so the failed open must leave no file.
    EXPECT_FALSE(engine::Paths::Exists(data_ + "/missing.db"));
}

// --- cells and parameters ---

enum class Kind { Int32, Int64, Double, Text, Null };

// One row of the table below. Only the field that belongs to the kind is compared; the others are
// fillers, so a 0 or an empty text there expects nothing.
struct CellCase {
    const char* sql;
    Kind kind;
    int64_t integer;
    double real;
    std::string text;
};

TEST_F(DataTest, CellsAreTypedByTheirStorageClass) {
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    // The first two rows sit on either side of the 32-bit limit: 2147483647 is still an int and
    // the next number becomes int64_t. 9007199254740993 is 2 to the power of 53 plus 1, which a
    // double cannot hold, so a detour through double would return a number ending in 992.
    const CellCase cases[] = {
        {"SELECT 2147483647 AS v", Kind::Int32, 2147483647, 0, ""},
        {"SELECT 2147483648 AS v", Kind::Int64, 2147483648LL, 0, ""},
        {"SELECT 9007199254740993 AS v", Kind::Int64, 9007199254740993LL, 0, ""},
        {"SELECT -7 AS v", Kind::Int32, -7, 0, ""},
        {"SELECT 1.25 AS v", Kind::Double, 0, 1.25, ""},
        {"SELECT 'r\xC3\xA9sum\xC3\xA9' AS v", Kind::Text, 0, 0, "r\xC3\xA9sum\xC3\xA9"},
        {"SELECT 'ab' || char(0) || 'cd' AS v", Kind::Text, 0, 0, "ab"},  // up to the first NUL
        {"SELECT NULL AS v", Kind::Null, 0, 0, ""},
        {"SELECT 1 AS v, 2 AS v", Kind::Int32, 2, 0, ""},  // the later column wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rows = DBManager::Instance().execute(c.sql);
        ASSERT_TRUE(rows && rows->size() == 1);
        // A row is a map by column name. Two columns named v share one entry, so the size is 1
        // even for the query that selects two.
        ASSERT_EQ(rows->front().size(), 1u);
        const std::any& v = rows->front().at("v");
        switch (c.kind) {
            case Kind::Int32:
                // any_cast accepts the exact type alone and throws on any other, so each branch
                // checks the stored type together with the value.
                EXPECT_EQ(std::any_cast<int>(v), c.integer);
                break;
            case Kind::Int64:
                EXPECT_EQ(std::any_cast<int64_t>(v), c.integer);
                break;
            case Kind::Double:
                EXPECT_DOUBLE_EQ(std::any_cast<double>(v), c.real);
                break;
            case Kind::Text:
                EXPECT_EQ(std::any_cast<std::string>(v), c.text);
                break;
            case Kind::Null:
                // A NULL is an entry without a value, not a missing entry: at() above would throw
                // if the column had been left out. Callers have to test has_value before casting.
                EXPECT_FALSE(v.has_value());
                break;
        }
    }
    // Blobs have no cell type here, and reading one throws instead of handing back something
    // converted.
    EXPECT_THROW(DBManager::Instance().execute("SELECT x'00ff' AS v"), AssertException);
    EXPECT_TRUE(DBManager::Instance().execute("SELECT 1"));  // the statement was finalized
}

TEST_F(DataTest, ParametersBindByTheirType) {
    Start(kConfig_DbAccess, kPlayer_DbAccess);
    auto& db = DBManager::Instance();
    struct BindCase {
        std::any value;
        const char* type;
    };
    // Covers the accepted types: int, int64_t, float, double, std::string and a C string, which
    // std::any stores as a pointer. The shifted 1 needs more than 32 bits, so it would lose its
    // value if bound as an int.
    const BindCase cases[] = {
        {std::any(42), "integer"},
        {std::any(int64_t{1} << 40), "integer"},
        {std::any(0.5f), "real"},
        {std::any(2.75), "real"},
        {std::any(std::string("it's \"quoted\" \xE2\x9C\x93")), "text"},
        {std::any("plain"), "text"},
    };
    for (const auto& c : cases) {
        // The same value fills both placeholders, in order. typeof is answered by SQLite and
        // reports how the value was bound, not what C++ type it had.
        auto rows = db.execute("SELECT typeof(?) AS t, ? AS v", {c.value, c.value});
        ASSERT_TRUE(rows && rows->size() == 1);
        EXPECT_EQ(std::any_cast<std::string>(rows->front().at("t")), c.type);
    }
    // Quotes and multi-byte characters return unchanged because the text is bound and does not
    // become part of the SQL.
    auto text = db.execute("SELECT ? AS v", {std::string("it's \"quoted\" \xE2\x9C\x93")});
    EXPECT_EQ(std::any_cast<std::string>(text->front().at("v")), "it's \"quoted\" \xE2\x9C\x93");
    // An empty any is not taken as NULL, and the bool below is not widened to an integer; both
    // throw. A caller has to convert such values first.
    EXPECT_THROW(db.execute("SELECT ?", {std::any()}), AssertException);
    EXPECT_THROW(db.execute("SELECT ?", {std::any(true)}), AssertException);
    // Would throw if the two refused bindings had left their statement open.
    EXPECT_TRUE(db.execute("SELECT 1"));
}

}  // namespace
