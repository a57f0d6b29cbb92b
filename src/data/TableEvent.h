#pragma once
// Reading a table event of the data store: options [table name, change kind (0 written, 1 deleted),
// row as a column map].
#include <string>

#include "core/Options.h"
#include "data/RowMap.h"

namespace Wexlo {

// False when the options are not a table event.
inline bool ReadTableEvent(const MaybeOptions& options, std::string& table, int& type, const RowMap*& row) {
    if (!options || options->size() < 3) return false;
    const auto* name = std::any_cast<std::string>(&(*options)[0]);
    const auto* kind = std::any_cast<int>(&(*options)[1]);
    row = std::any_cast<RowMap>(&(*options)[2]);
    if (!name || !kind || !row) return false;
    table = *name;
    type = *kind;
    return true;
}

// A column as a 32-bit integer; 0 when it is missing or not a number.
inline int IntOf(const RowMap& row, const char* column) {
    int value = 0;
    if (auto it = row.find(column); it != row.end()) Cell::ToInt32(it->second, value);
    return value;
}

}  // namespace Wexlo
