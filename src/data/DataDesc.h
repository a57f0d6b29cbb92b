#pragma once
// One player table as the sync writer knows it: key columns and typed columns in row-text order.
#include <string>
#include <utility>
#include <vector>

class DataDesc {
public:
    std::string tableName;
    std::vector<std::string> primaryKeys;  // in key order; the leading columns of the row text
    // column name -> "INTEGER", "TEXT" or "FLOAT", in row-text order
    std::vector<std::pair<std::string, std::string>> columns;
};
