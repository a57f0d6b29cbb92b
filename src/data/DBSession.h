#pragma once
// One connection to a keyed SQLite file and the statement operations on it. At most one
// statement is open at a time: every Prepare must be followed by Finalize before the next.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/SqliteDLL.h"

namespace Wexlo {

class DBSession {
public:
    using Statement = sqlite3_stmt*;  // null on failure

    DBSession() = default;
    ~DBSession();
    DBSession(const DBSession&) = delete;
    DBSession& operator=(const DBSession&) = delete;

    // --- connection ---
    // Opens an existing file and, with a non-empty key, keys it; the key is checked by reading
    // the schema, so a wrong key fails here rather than at the first statement.
    bool Open(const std::string& dbPath, const std::string& pwd);
    void Close();
    bool IsOpen() const { return _connection != nullptr; }
    // True when the file of that schema ("main", an attached one) opened read-only: the system
    // refused to open it for writing.
    bool IsReadOnly(const std::string& schema) const;
    // The connection's last error, or why the last Open failed.
    std::string Errmsg() const;
    sqlite3* Connection() const { return _connection; }

    // --- statements ---
    Statement Prepare(const std::string& sql);
    // Prepares and binds param[i] to placeholder i + 1; a failed bind finalizes and gives null.
    Statement PrepareWithParam(const std::string& sql, const Options& param);
    void Finalize(Statement handle);
    int Step(Statement handle);

    // --- statements run many times (a sync block writes each table through one) ---
    // Prepared outside the one-open-statement rule and without result columns; each must be
    // finalized with FinalizeKept before the connection closes. Null on failure.
    Statement PrepareKept(const std::string& sql);
    // Resets, binds param[i] to placeholder i + 1 and steps once; false when a bind or the step failed.
    bool RunKept(Statement handle, const Options& param);
    void FinalizeKept(Statement handle);

    // --- columns of the current row ---
    int ColumnCount(Statement handle);
    int ColumnType(Statement handle, int col);
    std::string ColumnName(Statement handle, int col);
    int ColumnInt(Statement handle, int col);
    int64_t ColumnInt64(Statement handle, int col);
    double ColumnDouble(Statement handle, int col);
    const unsigned char* ColumnText(Statement handle, int col);
    std::string ColumnString(Statement handle, int col);
    std::vector<uint8_t> ColumnBytes(Statement handle, int col);
    // The cell typed by its storage class: int below 2^31, else int64_t; double; text up to
    // its first NUL; empty for NULL. A BLOB is a programming error.
    std::any ColumnObject(Statement handle, int col);
    std::any ColumnObjectWithName(Statement handle, const std::string& colName);

    // --- binding (idx is the 1-based placeholder) ---
    // int, int64_t, float, double and texts; null or another type is a programming error.
    bool BindParamObject(Statement handle, int idx, const std::any& obj);
    bool BindParamInt(Statement handle, int idx, int value);
    bool BindParamLong(Statement handle, int idx, int64_t value);
    bool BindParamDouble(Statement handle, int idx, double value);
    bool BindParamString(Statement handle, int idx, const std::string& value);
    bool BindParamBytes(Statement handle, int idx, const std::vector<uint8_t>& value);
    // Texts are UTF-8 throughout the game already.
    static const std::string& ToUtf8(const std::string& text) { return text; }

private:
    sqlite3* _connection = nullptr;
    // Result column name -> index of the statement prepared last; emptied by Finalize.
    std::map<std::string, int> _resultCache;
    Statement _openStatement = nullptr;  // the one statement not yet finalized
    std::string _openError;              // why the last Open failed, until the next statement (never the key)
};

}  // namespace Wexlo
