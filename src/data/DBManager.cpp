#include "data/DBManager.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/CommonConstants.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"

using Wexlo::DBSession;
using Wexlo::RowMap;
using Wexlo::Rows;

namespace {

// Finalizes the statement on every way out of execute, exceptions included.
class StatementGuard {
public:
    StatementGuard(DBSession& session, DBSession::Statement handle) : session_(session), handle_(handle) {}
    ~StatementGuard() { session_.Finalize(handle_); }
    StatementGuard(const StatementGuard&) = delete;
    StatementGuard& operator=(const StatementGuard&) = delete;

private:
    DBSession& session_;
    DBSession::Statement handle_;
};

// Player tables added after the first release: a file without one gains it empty, as packaged.
const std::set<std::string> kLateTables = {"player_purchase_order", "player_purchase_buy"};

// Why a file opened read-only cannot be written, as the system says it.
std::string WhyUnwritable(const std::string& path) {
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    return "it opened read-only";
}

}  // namespace

FrameWork::LoadToken DBManager::Init() {
    _failure.clear();
    _keyedFiles.clear();
    _session = std::make_unique<DBSession>();
    _rootPath = engine::Paths::PackageFolder();
    if (_encrpted == 1) {
        _dataDBName = Wexlo::CommonConstants::SINGLE_DATA_DB_LOCK;
        _playerDBName = Wexlo::CommonConstants::PLAYER_DB_LOCK;
        _password = Wexlo::CommonConstants::PASSWORD();
    } else {
        _dataDBName = Wexlo::CommonConstants::SINGLE_DATA_DB;
        _playerDBName = Wexlo::CommonConstants::PLAYER_DB;
        _password.clear();
    }

    // Nothing is written outside the data folder: the configuration file is refreshed from the
    // package on every start, the player file is copied only when the data folder has none.
    const std::string data = engine::Paths::DataFolder();
    _systemDBPath = data + _dataDBName;
    _playerDBDir = data + "/DB/";
    _systemPlayerPath = _playerDBDir + _playerDBName;

    auto pending = std::make_shared<FrameWork::AsyncLoadProcess>();
    if (_encrpted == 1 && _password.empty()) {
        Fail("DBManager: the setting \"db_key\" is empty; the databases cannot be opened");
        return pending;
    }
    if (!engine::Paths::CreateFolder(data + "/DB")) {
        Fail("DBManager: can not create the folder " + data + "/DB");
        return pending;
    }
    std::string error;
    if (!CopyFileFromStreamingAssetsToPersistentDataPath(_dataDBName, error)) {
        Fail("DBManager: can not copy " + _rootPath + _dataDBName + " to " + _systemDBPath + ": " + error);
        return pending;
    }
    if (!engine::Paths::Exists(_systemPlayerPath) &&
        !CopyFileFromStreamingAssetsToPersistentDataPath("/DB/" + _playerDBName, error)) {
        Fail("DBManager: can not copy " + _rootPath + "/DB/" + _playerDBName + " to " + _systemPlayerPath +
             ": " + error);
        return pending;
    }
    if (!Open()) return pending;

    engine::Trace::Line("db", "DBManager.Init: " + _dataDBName.substr(1) + " opened" +
                                  (_password.empty() ? "" : " with its key") + ", player DB/" +
                                  _playerDBName + " attached");
    pending->SetComplete();
    return pending;
}

bool DBManager::Open() {
    if (!_session) return false;
    auto open = [this] {
        if (!_password.empty()) _keyedFiles.push_back(_systemDBPath);
        return _session->Open(_systemDBPath, _password);
    };
    bool opened = open() || open();
    if (!opened) return Fail("DBManager: can not open db : " + _systemDBPath + ": " + _session->Errmsg());
    if (!Attach())
        return Fail("DBManager: attach playerDB failed: " + _systemPlayerPath + ": " + LastError() +
                    "; it is kept as it is");
    // Judged whole and writable before anything is written into it: a write into a damaged page
    // could spread the damage, and the start would go on over rows that are not there.
    if (!PagesAreWhole()) return false;
    auto late = LateTablesToAdd();
    if (!late) return false;
    if (_session->IsReadOnly("player"))
        return Fail("DBManager: the player file " + _systemPlayerPath + " cannot be written (" +
                    WhyUnwritable(_systemPlayerPath) + "); it is kept as it is");
    for (const auto& [table, sql] : *late) {
        if (!executeUpdate(sql))
            return Fail("DBManager: the player file " + _systemPlayerPath + " could not gain the table " +
                        table + ": " + LastError());
        engine::Log::Info("DBManager: the player file gained the table " + table);
    }
    return true;
}

bool DBManager::Damaged(const std::string& why) {
    // Refused and left as it is: what it holds may still be recovered.
    return Fail("DBManager: the player file " + _systemPlayerPath + " is damaged (" + why +
                "); it is kept as it is");
}

bool DBManager::PagesAreWhole() {
    // Reads every page of the file back (a cut end, a page overwritten) at a small part of the
    // start's time; only the indexes' agreement with their tables goes unchecked.
    auto rows = execute("PRAGMA player.quick_check(1)");
    if (!rows) return Damaged(LastError());
    const std::string* verdict = rows->empty() || rows->front().empty()
                                     ? nullptr
                                     : std::any_cast<std::string>(&rows->front().begin()->second);
    if (rows->size() == 1 && verdict && *verdict == "ok") return true;
    if (!verdict) return Damaged("its pages could not be checked");
    // "*** in database player ***\nPage 32: ..." names the schema before the page.
    const size_t lineEnd = verdict->rfind("*** ", 0) == 0 ? verdict->find('\n') : std::string::npos;
    return Damaged(lineEnd == std::string::npos ? *verdict : verdict->substr(lineEnd + 1));
}

std::optional<std::map<std::string, std::string>> DBManager::LateTablesToAdd() {
    auto found = TablesIn("player");
    auto damaged = [this](const std::string& why) {
        Damaged(why);
        return std::nullopt;
    };
    if (!found) return damaged(LastError());
    // A file holding every late table beside tables of its own came whole from a release that had
    // them: the packaged file, whose key derivation is a good part of the start, stays closed. An
    // empty file holds none, and one holding nothing but late tables was never whole.
    const bool lacksLate = std::any_of(kLateTables.begin(), kLateTables.end(),
                                       [&](const std::string& table) { return !found->count(table); });
    const bool ownTables = std::any_of(found->begin(), found->end(),
                                       [](const std::string& table) { return !kLateTables.count(table); });
    if (!lacksLate && ownTables) return std::map<std::string, std::string>{};

    // The packaged player file is the schema of record: the schema text is built from it.
    const std::string packaged = _rootPath + "/DB/" + _playerDBName;
    auto expected = engine::Paths::IsFile(packaged) ? PackagedTables(packaged) : std::nullopt;
    if (!expected) {
        Fail("DBManager: can not read the tables of the packaged player file " + packaged);
        return std::nullopt;
    }
    std::map<std::string, std::string> late;
    std::string missing;
    const std::string prefix = "CREATE TABLE ";
    for (const auto& [table, sql] : *expected) {
        if (found->count(table)) continue;
        if (kLateTables.count(table) && sql.rfind(prefix, 0) == 0)
            late[table] = std::string(sql).insert(prefix.size(), "player.");
        else
            missing += (missing.empty() ? "" : ", ") + table;
    }
    if (!missing.empty()) return damaged("no table " + missing);
    return late;
}

std::optional<std::map<std::string, std::string>> DBManager::PackagedTables(const std::string& file) {
    if (!AttachAs(file, "packaged")) return std::nullopt;
    auto rows = execute("SELECT name, sql FROM packaged.sqlite_master WHERE type = 'table'");
    execute("DETACH packaged");
    if (!rows) return std::nullopt;
    std::map<std::string, std::string> tables;
    for (const auto& row : *rows) {
        const auto* name = std::any_cast<std::string>(&row.at("name"));
        const auto* sql = std::any_cast<std::string>(&row.at("sql"));
        if (name) tables[*name] = sql ? *sql : "";
    }
    return tables;
}

std::optional<std::set<std::string>> DBManager::TablesIn(const std::string& schema) {
    auto rows = execute("SELECT name FROM " + schema + ".sqlite_master WHERE type = 'table'");
    if (!rows) return std::nullopt;
    std::set<std::string> tables;
    for (const auto& row : *rows) tables.insert(std::any_cast<std::string>(row.at("name")));
    return tables;
}

bool DBManager::Attach() {
    const std::string path = _playerDBDir + _playerDBName;
    // ATTACH would create a missing file: an empty player database is never what we want.
    if (!engine::Paths::Exists(path)) return false;
    return AttachAs(path, "player");
}

bool DBManager::AttachAs(const std::string& file, const std::string& schema) {
    if (!_password.empty()) _keyedFiles.push_back(file);
    if (_password.empty()) return execute("ATTACH ? AS " + schema, {file}).has_value();
    return execute("ATTACH ? AS " + schema + " KEY ?", {file, _password}).has_value();
}

void DBManager::OnDestroy() {
    if (_session) _session->Close();
    _session.reset();
}

std::optional<Rows> DBManager::execute(const std::string& sql, const Options& options) {
    if (!_session) return std::nullopt;
    DBSession::Statement handle = _session->PrepareWithParam(sql, options);
    if (!handle) return std::nullopt;
    StatementGuard guard(*_session, handle);
    Rows rows;
    int result = _session->Step(handle);
    std::vector<std::string> names;  // read once per statement
    for (int i = 0; i < _session->ColumnCount(handle); ++i) names.push_back(_session->ColumnName(handle, i));
    while (result == SQLITE_ROW) {
        RowMap row;
        for (size_t i = 0; i < names.size(); ++i)
            row[names[i]] = _session->ColumnObject(handle, static_cast<int>(i));
        rows.push_back(std::move(row));
        result = _session->Step(handle);
    }
    // A step that fails after some rows fails the whole statement: half a result is no result.
    if (result != SQLITE_DONE) return std::nullopt;
    return rows;
}

bool DBManager::executeUpdate(const std::string& sql, const Options& options) {
    if (!_session) return false;
    DBSession::Statement handle = _session->PrepareWithParam(sql, options);
    if (!handle) return false;
    StatementGuard guard(*_session, handle);
    int result = _session->Step(handle);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

DBSession::Statement DBManager::prepareKept(const std::string& sql) {
    return _session ? _session->PrepareKept(sql) : nullptr;
}

bool DBManager::runKept(DBSession::Statement handle, const Options& values) {
    return _session && _session->RunKept(handle, values);
}

void DBManager::finalizeKept(DBSession::Statement handle) {
    if (_session) _session->FinalizeKept(handle);
}

std::string DBManager::LastError() const {
    return _session ? _session->Errmsg() : "DB not open";
}

bool DBManager::CreateMultipleStageDB() {
    return execute(
               "CREATE TABLE IF NOT EXISTS   player.player_multiple_stage(stage_level_id INT PRIMARY KEY  "
               "NOT "
               "NULL,player_id  INT    NOT NULL, win  INT  NOT NULL,lose INT,count INT);")
        .has_value();
}

bool DBManager::CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath) {
    std::string error;
    return CopyFileFromStreamingAssetsToPersistentDataPath(relativePath, error);
}

bool DBManager::CopyFileFromStreamingAssetsToPersistentDataPath(const std::string& relativePath,
                                                                std::string& error) {
    const std::string destination = engine::Paths::DataFolder() + relativePath;
    engine::Paths::CreateFolder(std::filesystem::path(destination).parent_path().string());
    return engine::Paths::Copy(engine::Paths::PackageFolder() + relativePath, destination, error);
}

bool DBManager::Fail(const std::string& message) {
    engine::Log::Error(message);
    _failure = message;
    return false;
}
