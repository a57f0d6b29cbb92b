#pragma once
// The binding to SQLCipher's C interface. The functions are called under their published names
// (sqlite3_open, sqlite3_key, ...) and the codes the data layer relies on are the header's own
// macros; the asserts pin the values the rest of the game assumes.
#include <sqlcipher/sqlite3.h>

namespace Wexlo {

class SqliteDLL {
public:
    // Name of the native library on the phone build; linked directly here.
    static constexpr const char* SQLCIPHERDLL = "vorrel";
};

static_assert(SQLITE_OK == 0 && SQLITE_ROW == 100 && SQLITE_DONE == 101);
static_assert(SQLITE_INTEGER == 1 && SQLITE_FLOAT == 2 && SQLITE_TEXT == 3 && SQLITE_BLOB == 4 &&
              SQLITE_NULL == 5);

}  // namespace Wexlo
