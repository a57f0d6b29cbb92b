// Builds the keyed databases of the package from the SQL under content/: the configuration
// database "DB/data_lock.db", the fresh player database "DB/player_lock.db", and the player table
// schema text "PlayerTableSchame.txt" read from the player tables themselves, so the tables are
// described once. The key comes from settings.json ("db_key") or LONGSHOT_DB_KEY; it is never
// printed.
//
//   build_content --settings FILE --config DIR --player DIR --out DIR
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Tables of the player database that sync blocks never change.
const std::vector<std::string> kNotSynced = {"id_generator", "user", "player_pvp_rank"};

// Empty only when the file can't be opened; an empty file gives an empty text. Binary mode keeps
// the line ends as they are.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns false so that a caller can report and fail in a single return statement.
bool Fail(const std::string& message) {
    std::cerr << "build_content: " << message << "\n";
    return false;
}

// The environment wins over the settings file, and a variable set to nothing counts as unset.
// Parsing runs with exceptions off: broken JSON gives a discarded value, which is no object and so
// ends as "no key", like a missing or empty entry.
std::optional<std::string> Key(const fs::path& settingsPath) {
    if (const char* env = std::getenv("LONGSHOT_DB_KEY"); env && *env) return std::string(env);
    auto text = ReadFile(settingsPath);
    if (!text) return std::nullopt;
    auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object() || !settings.contains("db_key") || !settings["db_key"].is_string())
        return std::nullopt;
    std::string key = settings["db_key"].get<std::string>();
    if (key.empty()) return std::nullopt;
    return key;
}

std::vector<fs::path> SqlFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
    // Directory order is unspecified, and Build runs the scripts in the order returned here. A
    // script that needs another's tables must sort after it; the comparison is by text, so
    // "10.sql" comes before "2.sql".
    std::sort(files.begin(), files.end());
    return files;
}

// Owns one connection, which stays open until the object goes out of scope. main uses that to
// close each file before it is renamed.
class Database {
public:
    ~Database() {
        if (db_) sqlite3_close(db_);
    }
    bool Create(const fs::path& path, const std::string& key) {
        // A file left by a failed run would otherwise be opened with its old tables still in it.
        // Removing a file that doesn't exist is no error.
        fs::remove(path);
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return Fail("can not create " + path.string());
        // The key has to be set before the first statement touches the file, or the database would
        // be started without encryption.
        if (sqlite3_key(db_, key.data(), static_cast<int>(key.size())) != SQLITE_OK)
            return Fail("can not key " + path.string());
        return true;
    }
    bool Exec(const std::string& sql, const std::string& where) {
        char* error = nullptr;
        // Runs each statement of the text in turn and stops at the first that fails. The message
        // is allocated by SQLite, so it is copied and then released with sqlite3_free.
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        return Fail(where + ": " + message);
    }
    // Rows of a query as texts, column name -> value.
    std::vector<std::map<std::string, std::string>> Query(const std::string& sql) {
        std::vector<std::map<std::string, std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                // SQL NULL comes back as a null pointer and is stored as an empty string.
                row[sqlite3_column_name(statement, i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// For names placed in SQL text as identifiers: an inner quote is doubled, so a"b becomes "a""b".
std::string Quoted(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The schema element of one table: keys in key order, columns in declared order with their codes.
std::optional<nlohmann::ordered_json> Describe(Database& db, const std::string& table) {
    auto columns = db.Query("PRAGMA table_info(" + Quoted(table) + ")");
    // The ordered variant keeps the order of insertion; plain json would sort the columns by name.
    nlohmann::ordered_json cols = nlohmann::ordered_json::object();
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& column : columns) {
        std::string type = column.at("type");
        std::transform(type.begin(), type.end(), type.begin(), ::toupper);
        // The first match decides: BIGINT gives 1, VARCHAR(20) gives 2, and REAL or a column
        // without a type gives 3. The type was put in upper case above, so the spelling in the SQL
        // doesn't matter.
        int code = type.find("INT") != std::string::npos                                                ? 1
                   : (type.find("TEXT") != std::string::npos || type.find("CHAR") != std::string::npos) ? 2
                                                                                                        : 3;
        cols[column.at("name")] = code;
        // SQLite reports pk as 0 for a column outside the key, otherwise as its place in the key
        // counted from 1.
        if (int pk = std::stoi(column.at("pk")); pk > 0) keys.emplace_back(pk, column.at("name"));
    }
    std::sort(keys.begin(), keys.end());
    nlohmann::ordered_json pk = nlohmann::ordered_json::array();
    // With columns a, b, c the key (a, b) passes, while (b, a) fails at once because the first key
    // column is b and the first declared one is a.
    for (size_t i = 0; i < keys.size(); ++i) {
        // Deletions read the key from the leading values of a row text.
        if (i >= columns.size() || columns[i].at("name") != keys[i].second) {
            Fail("table " + table + ": the key columns must be its leading columns, in key order");
            return std::nullopt;
        }
        pk.push_back(keys[i].second);
    }
    if (pk.empty()) {
        Fail("table " + table + " has no key");
        return std::nullopt;
    }
    return nlohmann::ordered_json{{"tbl", table}, {"pk", pk}, {"cols", cols}};
}

// Fills a neighbour of the target with the suffix ".building", so an existing target stays
// untouched until Publish. All scripts share one transaction, so none may begin or commit its own.
// A failure returns before COMMIT, and the work is rolled back when the connection closes. The
// connection belongs to the caller, who can still query the result.
bool Build(const fs::path& sqlFolder, const fs::path& target, const std::string& key, Database& db) {
    fs::path building = target;
    building += ".building";
    if (!db.Create(building, key)) return false;
    if (!db.Exec("BEGIN", target.filename().string())) return false;
    for (const auto& file : SqlFiles(sqlFolder)) {
        auto sql = ReadFile(file);
        if (!sql) return Fail("can not read " + file.string());
        if (!db.Exec(*sql, file.filename().string())) return false;
    }
    if (!db.Exec("COMMIT", target.filename().string())) return false;
    return true;
}

// Expects the ".building" file to be complete and closed. Both names lie in the same folder, so
// the rename swaps the new file in without copying and replaces an older target.
bool Publish(const fs::path& target) {
    fs::path building = target;
    building += ".building";
    std::error_code ec;
    fs::rename(building, target, ec);
    return !ec || Fail("can not write " + target.string());
}

bool WriteText(const fs::path& target, const std::string& text) {
    fs::path building = target;
    building += ".building";
    {
        // The inner scope closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(building, std::ios::binary | std::ios::trunc);
        if (!(out << text)) return Fail("can not write " + target.string());
    }
    return Publish(target);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Arguments are read in pairs: a last one without a value is dropped, and a repeated option
    // keeps its last value. A wrong call exits with 2, other failures with 1.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* needed : {"--settings", "--config", "--player", "--out"}) {
        if (!args.count(needed)) {
            std::cerr << "usage: build_content --settings FILE --config DIR --player DIR --out DIR\n";
            return 2;
        }
    }
    auto key = Key(args["--settings"]);
    if (!key) {
        Fail("no database key: set \"db_key\" in " + args["--settings"] + " or LONGSHOT_DB_KEY");
        return 1;
    }
    const fs::path out = args["--out"];
    std::error_code ec;
    fs::create_directories(out / "DB", ec);
    // The comma operator prints the message through Fail and then makes 1 the exit code.
    if (ec) return Fail("can not create " + (out / "DB").string()), 1;

    size_t configTables = 0;
    {
        Database config;
        if (!Build(args["--config"], out / "DB" / "data_lock.db", *key, config)) return 1;
        configTables = config.Query("SELECT name FROM sqlite_master WHERE type='table'").size();
    }
    nlohmann::ordered_json schema{{"data", nlohmann::ordered_json::array()}};
    {
        Database player;
        if (!Build(args["--player"], out / "DB" / "player_lock.db", *key, player)) return 1;
        // The order of the rowid keeps the tables in the order in which the scripts create them.
        for (const auto& row :
             player.Query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")) {
            const std::string& name = row.at("name");
            // True when the name starts with "sqlite_", the prefix SQLite reserves for its own
            // tables, such as sqlite_sequence for AUTOINCREMENT.
            if (name.rfind("sqlite_", 0) == 0) continue;
            if (std::find(kNotSynced.begin(), kNotSynced.end(), name) != kNotSynced.end()) continue;
            auto element = Describe(player, name);
            if (!element) return 1;
            schema["data"].push_back(*element);
        }
    }
    // Comes last on purpose: both databases are built and closed and every synced table is
    // described by now, so an error in the SQL leaves the earlier output in place. The chain stops
    // at the first file that can't be written.
    if (!Publish(out / "DB" / "data_lock.db") || !Publish(out / "DB" / "player_lock.db") ||
        !WriteText(out / "PlayerTableSchame.txt", schema.dump(1) + "\n"))
        return 1;
    std::cout << "build_content: DB/data_lock.db (" << configTables << " tables), DB/player_lock.db, "
              << "PlayerTableSchame.txt (" << schema["data"].size() << " tables)\n";
    return 0;
}
