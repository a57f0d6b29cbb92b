// The data layer against the bare SQLCipher calls doing the same work in the same run:
// the preload of every configuration table, and writing a 500-row sync block with its table events;
// and the player file's page check against the database start.
#define SQLITE_HAS_CODEC 1
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ratios.h"
#include "core/EventDispatcher.h"
#include "data/DBListManager.h"
#include "data/DBManager.h"
#include "data/DataStore.h"
#include "data/RowMap.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace {

constexpr int kSyncRows = 500;

// The built sample content, opened from a temporary data folder once for the whole run.
struct Setup_Data {
    Setup_Data() {
        char pattern[] = "/tmp/longshot_bench_XXXXXX";
        folder = mkdtemp(pattern);
        engine::Log::SetEcho(false);
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::Paths::SetDataFolder(folder);
        ok = DBManager::Instance().Init()->IsDone() && DataStore::Instance().InitPlayerTables();
        // Table events go out once the store is initialised; a page listens to the written table.
        DataStore::Instance()._initialized = true;
        EventDispatcher::RegEvent("player_consumable", engine::Handler::Of(this, &Setup_Data::OnTable));
        key = engine::ProgramSettings::GetString("db_key", "");
        sqlite3_open_v2((folder + "/DB/data_lock.db").c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
        const std::string player = folder + "/DB/player_lock.db";
        sqlite3_stmt* attach = nullptr;
        sqlite3_prepare_v2(raw, "ATTACH ? AS player KEY ?", -1, &attach, nullptr);
        sqlite3_bind_text(attach, 1, player.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(attach, 2, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(attach) == SQLITE_DONE;
        sqlite3_finalize(attach);
    }
    ~Setup_Data() {
        sqlite3_close(raw);
        DBManager::Instance().OnDestroy();
        std::filesystem::remove_all(folder);
    }
    MaybeOptions OnTable(bool, const MaybeOptions& options) {
        events += options && options->size() == 3 ? 1 : 0;
        return std::nullopt;
    }
    std::string folder, key;
    sqlite3* raw = nullptr;
    bool ok = false;
    long events = 0;  // table events heard
};

Setup_Data& Shared() {
    static Setup_Data setup;
    return setup;
}

std::any RawCell(sqlite3_stmt* statement, int col) {
    switch (sqlite3_column_type(statement, col)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(statement, col);
            if (v >= (sqlite3_int64{1} << 31)) return static_cast<int64_t>(v);
            return sqlite3_column_int(statement, col);
        }
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, col);
        case SQLITE_TEXT:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, col)));
        default:
            return {};
    }
}

Wexlo::Rows RawRows(sqlite3* db, const std::string& sql) {
    Wexlo::Rows rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Wexlo::RowMap row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row[sqlite3_column_name(statement, i)] = RawCell(statement, i);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

void BM_PreloadDataLayer(benchmark::State& state) {
    if (!Shared().ok) return state.SkipWithError("the sample content could not be opened");
    for (auto _ : state) {
        DBListManager::Instance().Init();
        benchmark::DoNotOptimize(DBListManager::GameDataObjct().size());
    }
    state.counters["records"] = static_cast<double>(DBListManager::RecordCount());
}
BENCHMARK(BM_PreloadDataLayer)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_PreloadRawSqlCipher(benchmark::State& state) {
    if (!Shared().ok) return state.SkipWithError("the sample content could not be opened");
    for (auto _ : state) {
        std::map<std::string, Wexlo::Rows> tables;
        for (const auto& row : RawRows(Shared().raw, "SELECT name FROM sqlite_master WHERE type='table'")) {
            std::string name = std::any_cast<std::string>(row.at("name"));
            tables[name] = RawRows(Shared().raw, "select * from main.\"" + name + "\"");
        }
        benchmark::DoNotOptimize(tables.size());
    }
}
BENCHMARK(BM_PreloadRawSqlCipher)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// 500 consumable rows; the counts change every round so every REPLACE writes.
std::vector<std::string> RowTexts(int round) {
    std::vector<std::string> texts;
    for (int i = 0; i < kSyncRows; ++i)
        texts.push_back("39|" + std::to_string(100000 + i) + "|" + std::to_string(round + i) + "|0|0");
    return texts;
}

nlohmann::json SyncBlock(int round) {
    nlohmann::json update = nlohmann::json::array();
    for (const auto& text : RowTexts(round)) update.push_back({{"tbl", "player_consumable"}, {"data", text}});
    return {{"update", update}};
}

// The same rows split and bound through one reused statement inside one transaction.
void WriteRaw(sqlite3* db, const std::vector<std::string>& texts) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "REPLACE INTO player_consumable (\"player_id\",\"prop_id\",\"count\",\"equiped\","
                       "\"equiped_count\") VALUES (?,?,?,?,?)",
                       -1, &statement, nullptr);
    for (const auto& text : texts) {
        size_t start = 0;
        for (int column = 1; column <= 5; ++column) {
            size_t bar = text.find('|', start);
            sqlite3_bind_int(statement, column, std::atoi(text.substr(start, bar - start).c_str()));
            start = bar + 1;
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Every iteration writes a block through the data layer, table events included, and one through raw
// statements, taking turns at going first, so both meet the same machine and the same rows (the disk
// and the page cache swing more between runs than the two differ). The benchmark's time is the data
// layer's; the counters hold both, per block.
void BM_SyncBlock(benchmark::State& state) {
    if (!Shared().ok) return state.SkipWithError("the sample content could not be opened");
    using Clock = std::chrono::steady_clock;
    double dataSeconds = 0, rawSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        nlohmann::json sync = SyncBlock(2 * round);
        auto texts = RowTexts(2 * round + 1);
        for (int turn = 0; turn < 2; ++turn) {
            const bool dataTurn = (turn == 0) == (round % 2 == 0);
            auto start = Clock::now();
            if (dataTurn) {
                long before = Shared().events;
                if (!DataStore::Instance().handleDataSync(sync)) return state.SkipWithError("the sync block failed");
                if (Shared().events - before != kSyncRows) return state.SkipWithError("not every row was announced");
            } else {
                WriteRaw(Shared().raw, texts);
            }
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (dataTurn) {
                dataSeconds += seconds;
                state.SetIterationTime(seconds);
            } else {
                rawSeconds += seconds;
            }
        }
    }
    state.counters["datastore_ms"] = 1e3 * dataSeconds / static_cast<double>(state.iterations());
    state.counters["raw_ms"] = 1e3 * rawSeconds / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSyncRows);
}
BENCHMARK(BM_SyncBlock)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

// The start's check of every page of the player file (the sample player's), against the whole
// database start it is part of: the configuration file copied in, both files opened with their keys,
// the player file judged.
void BM_DatabaseStart(benchmark::State& state) {
    if (!Shared().ok) return state.SkipWithError("the sample content could not be opened");
    for (auto _ : state) {
        DBManager::Instance().OnDestroy();
        if (!DBManager::Instance().Init()->IsDone()) return state.SkipWithError("the database start failed");
    }
}
BENCHMARK(BM_DatabaseStart)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_PlayerFilePageCheck(benchmark::State& state) {
    if (!Shared().ok) return state.SkipWithError("the sample content could not be opened");
    for (auto _ : state) {
        // Attached again, so the check reads and decrypts every page as at a start, not from the
        // connection's cache; the attach (its key derivation) is the start's cost, not the check's.
        state.PauseTiming();
        DBManager::Instance().execute("DETACH player");
        if (!DBManager::Instance().Attach()) return state.SkipWithError("the player file could not be attached");
        state.ResumeTiming();
        auto verdict = DBManager::Instance().execute("PRAGMA player.quick_check(1)");
        if (!verdict || verdict->size() != 1) return state.SkipWithError("the page check failed");
    }
}
// Each iteration attaches again, which costs far more than the check: a fixed count bounds it.
BENCHMARK(BM_PlayerFilePageCheck)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

const bool kRatios_Data = bench::AddRatio({"configuration preload / raw SQLCipher reads",
                                           "BM_PreloadDataLayer", 1, "BM_PreloadRawSqlCipher", 1, 1.5}) &&
                          bench::AddRatio({"500-row sync block with table events / raw prepared REPLACEs",
                                           "BM_SyncBlock#datastore_ms", 1, "BM_SyncBlock#raw_ms", 1, 1.2}) &&
                          bench::AddRatio({"player file page check / the database start it is part of",
                                           "BM_PlayerFilePageCheck", 1, "BM_DatabaseStart", 1, 0.1});

}  // namespace
