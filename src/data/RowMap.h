#pragma once
// A database row as the rest of the game sees it: column name -> typed value. Cells are
// int (32-bit), int64_t, double or std::string; an empty std::any is a NULL cell.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Wexlo {

using RowMap = std::map<std::string, std::any>;
using Rows = std::vector<RowMap>;

// Conversions of one cell to a record field. Each returns false when the value cannot be
// represented (not a number, out of range); an absent value converts to 0 / empty text.
namespace Cell {
bool ToInt32(const std::any& value, int32_t& out);
bool ToInt64(const std::any& value, int64_t& out);
bool ToDouble(const std::any& value, double& out);
bool ToFloat(const std::any& value, float& out);
// A flag column: true when the value is 1.
bool ToBool(const std::any& value, bool& out);
// Texts unchanged, numbers in their decimal form, absent as the empty text.
std::string ToText(const std::any& value);
}  // namespace Cell

// Fills record fields from a row map, column by column (a record's Columns() drives it).
// Strict readers (player rows) treat a missing column or an unconvertible value as a
// programming error; lenient ones (configuration records) leave the field at its default.
class RowReader {
public:
    RowReader(const RowMap& row, bool strict) : row_(row), strict_(strict) {}

    void operator()(const char* column, int32_t& field);
    void operator()(const char* column, int64_t& field);
    void operator()(const char* column, float& field);
    void operator()(const char* column, double& field);
    void operator()(const char* column, bool& field);
    void operator()(const char* column, std::string& field);
    // A float column read as a whole number (rounded by the integer conversion).
    struct WholeNumber {};
    void operator()(const char* column, float& field, WholeNumber);

private:
    const std::any* Find(const char* column) const;
    void Fail(const char* column) const;

    const RowMap& row_;
    bool strict_;
};

// Builds a row text: the column values joined by "|" in column order.
class RowTextWriter {
public:
    void operator()(const char* column, const int32_t& field);
    void operator()(const char* column, const int64_t& field);
    void operator()(const char* column, const std::string& field);
    const std::string& Text() const { return text_; }

private:
    void Separate();

    std::string text_;
    bool first_ = true;
};

}  // namespace Wexlo
