/*
 * Holds one SQLite connection, keyed when a password is given, and converts between std::any
 * values and SQLite columns or parameters. An ordinary statement goes from Prepare through binding
 * and Step to Finalize, and its columns are read between steps. The session tracks one such
 * statement at a time, along with a map of its column names. Kept statements take a separate path
 * that the session does not track, so they can stay prepared while ordinary ones come and go.
 */
#include "data/DBSession.h"

#include "core/Assert.h"

namespace Wexlo {

DBSession::~DBSession() {
    Close();
}

bool DBSession::Open(const std::string& dbPath, const std::string& pwd) {
    if (_connection) {
        _openError = "There is already an open connection " + dbPath;
        return false;
    }
    sqlite3* db = nullptr;
    // A missing file is an error, not a new empty database.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, so it still has to be closed. The
        // message is built first because its text belongs to that handle.
        _openError = "Could not open database file: " + dbPath + " (" + (db ? sqlite3_errmsg(db) : "") + ")";
        sqlite3_close(db);
        return false;
    }
    if (!pwd.empty() && sqlite3_key(db, pwd.data(), static_cast<int>(pwd.size())) != SQLITE_OK) {
        _openError = "Bad password for database file " + dbPath;
        sqlite3_close(db);
        return false;
    }
    // SQLCipher only checks the key when the file is first read.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        _openError = "Bad password for database file " + dbPath + " (" + sqlite3_errmsg(db) + ")";
        sqlite3_close(db);
        return false;
    }
    // Stored only after the key has passed the read above, so a failed attempt leaves no
    // connection behind and Open can be called again, as DBManager::Open does.
    _connection = db;
    _openError.clear();
    return true;
}

// A read-write open falls back to read-only on a write-protected file, so the mode has to be asked
// for afterwards. SQLite answers -1 for an unknown schema, which gives false here, just like a
// writable one.
bool DBSession::IsReadOnly(const std::string& schema) const {
    return _connection && sqlite3_db_readonly(_connection, schema.c_str()) == 1;
}

void DBSession::Close() {
    // sqlite3_close refuses to close while a statement is unfinalized, so the tracked one goes
    // first. Kept statements are the caller's to finalize before this.
    if (_openStatement) Finalize(_openStatement);
    if (_connection) sqlite3_close(_connection);
    _connection = nullptr;
}

std::string DBSession::Errmsg() const {
    // A stored open error hides the connection's own text until a successful Open or the next
    // prepare clears it.
    if (!_openError.empty()) return _openError;
    return _connection ? sqlite3_errmsg(_connection) : "DB not open";
}

DBSession::Statement DBSession::Prepare(const std::string& sql) {
    if (!_connection) return nullptr;
    _openError.clear();
    Assert::Be(_openStatement == nullptr, "resultCache no empty, do call Finalize?");
    Statement handle = nullptr;
    if (sqlite3_prepare_v2(_connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(handle);
        return nullptr;
    }
    if (!handle) return nullptr;  // only whitespace or a comment
    _openStatement = handle;
    int count = sqlite3_column_count(handle);
    // With "SELECT a, b" this maps a to 0 and b to 1. If a name occurs twice, the later column
    // wins.
    for (int i = 0; i < count; ++i) _resultCache[ColumnName(handle, i)] = i;
    return handle;
}

DBSession::Statement DBSession::PrepareWithParam(const std::string& sql, const Options& param) {
    Statement handle = Prepare(sql);
    if (!handle || param.empty()) return handle;
    for (size_t i = 0; i < param.size(); ++i) {
        bool bound = false;
        try {
            // SQLite numbers parameters from 1, so param[0] fills the first placeholder.
            bound = BindParamObject(handle, static_cast<int>(i) + 1, param[i]);
        } catch (...) {
            // The caller never receives the handle when binding throws, so it is released here;
            // otherwise it would stay tracked and trip the check in the next Prepare.
            Finalize(handle);
            throw;
        }
        if (!bound) {
            Finalize(handle);
            return nullptr;
        }
    }
    return handle;
}

void DBSession::Finalize(Statement handle) {
    if (handle) sqlite3_finalize(handle);
    if (handle == _openStatement) _openStatement = nullptr;
    _resultCache.clear();
}

int DBSession::Step(Statement handle) {
    return handle ? sqlite3_step(handle) : SQLITE_MISUSE;
}

// Leaves the tracked statement and the column map alone, so ColumnObjectWithName does not serve
// kept statements.
DBSession::Statement DBSession::PrepareKept(const std::string& sql) {
    if (!_connection) return nullptr;
    _openError.clear();
    Statement handle = nullptr;
    if (sqlite3_prepare_v2(_connection, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(handle);
        return nullptr;
    }
    return handle;
}

bool DBSession::RunKept(Statement handle, const Options& param) {
    if (!handle) return false;
    // The last run's error stays readable until this one starts.
    sqlite3_reset(handle);
    // A reset keeps the old bindings. Clearing them makes a placeholder without a value NULL
    // instead of reusing the last run's: two values for three placeholders leave the third NULL.
    sqlite3_clear_bindings(handle);
    for (size_t i = 0; i < param.size(); ++i)
        if (!BindParamObject(handle, static_cast<int>(i) + 1, param[i])) return false;
    int result = sqlite3_step(handle);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

void DBSession::FinalizeKept(Statement handle) {
    if (handle) sqlite3_finalize(handle);
}

int DBSession::ColumnCount(Statement handle) {
    return sqlite3_column_count(handle);
}

int DBSession::ColumnType(Statement handle, int col) {
    return sqlite3_column_type(handle, col);
}

std::string DBSession::ColumnName(Statement handle, int col) {
    const char* name = sqlite3_column_name(handle, col);
    return name ? name : "";
}

int DBSession::ColumnInt(Statement handle, int col) {
    return sqlite3_column_int(handle, col);
}

int64_t DBSession::ColumnInt64(Statement handle, int col) {
    return sqlite3_column_int64(handle, col);
}

double DBSession::ColumnDouble(Statement handle, int col) {
    return sqlite3_column_double(handle, col);
}

const unsigned char* DBSession::ColumnText(Statement handle, int col) {
    return sqlite3_column_text(handle, col);
}

std::string DBSession::ColumnString(Statement handle, int col) {
    const unsigned char* text = sqlite3_column_text(handle, col);
    // SQL NULL becomes an empty string, and text ends at its first zero byte.
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::vector<uint8_t> DBSession::ColumnBytes(Statement handle, int col) {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(handle, col));
    int length = sqlite3_column_bytes(handle, col);
    if (!bytes || length <= 0) return {};
    return std::vector<uint8_t>(bytes, bytes + length);
}

std::any DBSession::ColumnObject(Statement handle, int col) {
    switch (int type = sqlite3_column_type(handle, col)) {
        case SQLITE_INTEGER: {
            int64_t v = sqlite3_column_int64(handle, col);
            // The stored type depends on the value: 2147483647 comes back as int, 2147483648 as
            // int64_t. Since any_cast needs the exact type, readers must be ready for both.
            if (v >= (int64_t{1} << 31)) return v;
            return sqlite3_column_int(handle, col);
        }
        case SQLITE_FLOAT:
            return sqlite3_column_double(handle, col);
        case SQLITE_TEXT:
            return ColumnString(handle, col);
        case SQLITE_NULL:
            // SQL NULL is an std::any without a value, so a pointer any_cast on it gives null,
            // which DBManager::PackagedTables relies on.
            return {};
        default:
            Assert::Be(false, "does not supper {0}", type);
            return {};
    }
}

std::any DBSession::ColumnObjectWithName(Statement handle, const std::string& colName) {
    auto it = _resultCache.find(colName);
    Assert::Be(it != _resultCache.end(), "colName={0} error", colName);
    return ColumnObject(handle, it->second);
}

bool DBSession::BindParamObject(Statement handle, int idx, const std::any& obj) {
    Assert::Be(obj.has_value(), "BindParamObject obj is null");
    // any_cast matches exact types only, so a type not listed here, such as a byte vector, ends at
    // the last assertion.
    if (auto* v = std::any_cast<int>(&obj)) return BindParamInt(handle, idx, *v);
    if (auto* v = std::any_cast<int64_t>(&obj)) return BindParamLong(handle, idx, *v);
    if (auto* v = std::any_cast<float>(&obj)) return BindParamDouble(handle, idx, *v);
    if (auto* v = std::any_cast<double>(&obj)) return BindParamDouble(handle, idx, *v);
    if (auto* v = std::any_cast<std::string>(&obj)) return BindParamString(handle, idx, *v);
    if (auto* v = std::any_cast<const char*>(&obj)) {
        Assert::Be(*v != nullptr, "BindParamObject obj is null");
        return BindParamString(handle, idx, *v);
    }
    Assert::Be(false, "BindParamObject does not supper");
    return false;
}

bool DBSession::BindParamInt(Statement handle, int idx, int value) {
    return sqlite3_bind_int(handle, idx, value) == SQLITE_OK;
}

bool DBSession::BindParamLong(Statement handle, int idx, int64_t value) {
    return sqlite3_bind_int64(handle, idx, value) == SQLITE_OK;
}

bool DBSession::BindParamDouble(Statement handle, int idx, double value) {
    return sqlite3_bind_double(handle, idx, value) == SQLITE_OK;
}

bool DBSession::BindParamString(Statement handle, int idx, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call. The const char* case above
    // needs this, as its temporary string is gone before the statement is stepped.
    return sqlite3_bind_text(handle, idx, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

bool DBSession::BindParamBytes(Statement handle, int idx, const std::vector<uint8_t>& value) {
    return sqlite3_bind_blob(handle, idx, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

}  // namespace Wexlo
