#include "data/DBManager.h"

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
const std::set<std::string> kLateTables = {"player_purchase_order"};

}  // namespace

FrameWork::LoadToken DBManager::Init() {
    _failure.clear();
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
    if (!CopyFileFromStreamingAssetsToPersistentDataPath(_dataDBName)) {
        Fail("DBManager: can not copy " + _rootPath + _dataDBName + " to " + _systemDBPath);
        return pending;
    }
    if (!engine::Paths::Exists(_systemPlayerPath) &&
        !CopyFileFromStreamingAssetsToPersistentDataPath("/DB/" + _playerDBName)) {
        Fail("DBManager: can not copy " + _rootPath + "/DB/" + _playerDBName + " to " + _systemPlayerPath);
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
    bool opened = _session->Open(_systemDBPath, _password) || _session->Open(_systemDBPath, _password);
    if (!opened) return Fail("DBManager: can not open db : " + _systemDBPath + ": " + _session->Errmsg());
    if (!Attach())
        return Fail("DBManager: attach playerDB failed: " + _systemPlayerPath + ": " + LastError() +
                    "; it is kept as it is");
    return HasPlayerTables();
}

bool DBManager::HasPlayerTables() {
    // The packaged player file is the schema of record: the schema text is built from it.
    const std::string packaged = _rootPath + "/DB/" + _playerDBName;
    auto expected = engine::Paths::IsFile(packaged) ? TablesOf(packaged, "packaged") : std::nullopt;
    if (!expected)
        return Fail("DBManager: can not read the tables of the packaged player file " + packaged);
    auto found = TablesIn("player");
    std::string missing;
    for (const auto& table : *expected)
        if (found && !found->count(table) && !AddLateTable(packaged, table))
            missing += (missing.empty() ? "" : ", ") + table;
    if (!found || !missing.empty())
        // Refused like a damaged file and left as it is: what it holds may still be recovered.
        return Fail("DBManager: the player file " + _systemPlayerPath + " is damaged (" +
                    (found ? "no table " + missing : LastError()) + "); it is kept as it is");
    return true;
}

bool DBManager::AddLateTable(const std::string& packaged, const std::string& table) {
    if (!kLateTables.count(table) || !AttachAs(packaged, "packaged")) return false;
    auto rows = execute("SELECT sql FROM packaged.sqlite_master WHERE type = 'table' AND name = ?", {table});
    execute("DETACH packaged");
    const std::string prefix = "CREATE TABLE ";
    if (!rows || rows->size() != 1) return false;
    std::string sql = std::any_cast<std::string>(rows->front().at("sql"));
    if (sql.rfind(prefix, 0) != 0) return false;
    sql.insert(prefix.size(), "player.");
    if (!executeUpdate(sql)) return false;
    engine::Log::Info("DBManager: the player file gained the table " + table);
    return true;
}

std::optional<std::set<std::string>> DBManager::TablesOf(const std::string& file, const std::string& schema) {
    if (!AttachAs(file, schema)) return std::nullopt;
    auto tables = TablesIn(schema);
    execute("DETACH " + schema);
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
    const std::string destination = engine::Paths::DataFolder() + relativePath;
    engine::Paths::CreateFolder(std::filesystem::path(destination).parent_path().string());
    return engine::Paths::Copy(engine::Paths::PackageFolder() + relativePath, destination);
}

bool DBManager::Fail(const std::string& message) {
    engine::Log::Error(message);
    _failure = message;
    return false;
}
