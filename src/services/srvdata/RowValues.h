#pragma once
// Lenient reads of one cell of a row map for the records built from player rows: an absent or
// unconvertible cell reads 0 or the empty text, as the joined queries may lack a column.
#include <cstdint>
#include <string>

#include "data/RowMap.h"

namespace srvdata {

inline int RowInt(const Wexlo::RowMap& row, const char* column) {
    int32_t value = 0;
    if (auto it = row.find(column); it != row.end() && !Wexlo::Cell::ToInt32(it->second, value)) value = 0;
    return value;
}

inline int64_t RowInt64(const Wexlo::RowMap& row, const char* column) {
    int64_t value = 0;
    if (auto it = row.find(column); it != row.end() && !Wexlo::Cell::ToInt64(it->second, value)) value = 0;
    return value;
}

inline std::string RowText(const Wexlo::RowMap& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? "" : Wexlo::Cell::ToText(it->second);
}

}  // namespace srvdata
