#include "data/DBManager.h"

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

}  // namespace

FrameWork::LoadToken DBManager::Init() {
    _failed = false;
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
        return Fail("DBManager: attach playerDB failed: " + _systemPlayerPath + ": " + LastError());
    return true;
}

bool DBManager::Attach() {
    const std::string path = _playerDBDir + _playerDBName;
    // ATTACH would create a missing file: an empty player database is never what we want.
    if (!engine::Paths::Exists(path)) return false;
    if (_password.empty()) return execute("ATTACH ? AS player", {path}).has_value();
    return execute("ATTACH ? AS player KEY ?", {path, _password}).has_value();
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
    return engine::Paths::Copy(engine::Paths::PackageFolder() + relativePath,
                               engine::Paths::DataFolder() + relativePath);
}

bool DBManager::Fail(const std::string& message) {
    engine::Log::Error(message);
    _failed = true;
    return false;
}
