/*
 * Turns untyped cells into typed record fields and, the other way, integer and text fields into
 * one row text. For a column, RowReader looks up the cell with Find, hands it to the Cell
 * conversion for the field's type and, for numbers and flags, calls Fail when that refuses. The
 * Cell functions report failure only by their result, so the difference between strict and lenient
 * sits in Find and Fail alone.
 */
#include "data/RowMap.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/Assert.h"

namespace Wexlo {

namespace {

// The whole text must be a number: "12" passes, while "", " 12", "+12" and "12a" fail. On "12a"
// out already holds 12, so a caller must not use out after false.
template <class I>
bool ParseInteger(const std::string& text, I& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Doubles round to the nearest integer, halves to the even neighbour.
template <class I>
bool DoubleToInteger(double d, I& out) {
    // NaN has to go first: it compares false with both limits and would reach the cast, which is
    // undefined for it.
    if (!std::isfinite(d)) return false;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);
    if (r < static_cast<double>(std::numeric_limits<I>::min()) ||
        r > static_cast<double>(std::numeric_limits<I>::max()))
        return false;
    out = static_cast<I>(r);
    return true;
}

// any_cast matches the exact type and gives null otherwise, so a cell of an unlisted type, such as
// unsigned, ends at the last return.
template <class I>
bool AnyToInteger(const std::any& value, I& out) {
    if (!value.has_value()) {
        out = 0;
        return true;
    }
    if (auto* v = std::any_cast<int>(&value)) {
        out = static_cast<I>(*v);
        return true;
    }
    if (auto* v = std::any_cast<int64_t>(&value)) {
        // 5000000000 is refused for an int32_t rather than cut down.
        if (*v < std::numeric_limits<I>::min() || *v > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(*v);
        return true;
    }
    if (auto* v = std::any_cast<double>(&value)) return DoubleToInteger(*v, out);
    if (auto* v = std::any_cast<float>(&value)) return DoubleToInteger(static_cast<double>(*v), out);
    // Text isn't rounded: "2.5" fails here, while the double 2.5 gives 2.
    if (auto* v = std::any_cast<std::string>(&value)) return ParseInteger(*v, out);
    if (auto* v = std::any_cast<bool>(&value)) {
        out = *v ? 1 : 0;
        return true;
    }
    return false;
}

}  // namespace

namespace Cell {

bool ToInt32(const std::any& value, int32_t& out) {
    return AnyToInteger(value, out);
}

bool ToInt64(const std::any& value, int64_t& out) {
    return AnyToInteger(value, out);
}

bool ToDouble(const std::any& value, double& out) {
    if (!value.has_value()) {
        out = 0;
        return true;
    }
    if (auto* v = std::any_cast<double>(&value)) {
        out = *v;
        return true;
    }
    if (auto* v = std::any_cast<float>(&value)) {
        out = *v;
        return true;
    }
    if (auto* v = std::any_cast<int>(&value)) {
        out = *v;
        return true;
    }
    if (auto* v = std::any_cast<int64_t>(&value)) {
        out = static_cast<double>(*v);
        return true;
    }
    if (auto* v = std::any_cast<std::string>(&value)) return ParseDouble(*v, out);
    // A bool cell ends here too, though the integer conversions accept it.
    return false;
}

bool ToFloat(const std::any& value, float& out) {
    double d = 0;
    if (!ToDouble(value, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ToBool(const std::any& value, bool& out) {
    if (auto* v = std::any_cast<bool>(&value)) {
        out = *v;
        return true;
    }
    int32_t i = 0;
    if (!ToInt32(value, i)) return false;
    // A number such as 2 converts without failure, but to false.
    out = i == 1;
    return true;
}

std::string ToText(const std::any& value) {
    if (!value.has_value()) return "";
    if (auto* v = std::any_cast<std::string>(&value)) return *v;
    if (auto* v = std::any_cast<const char*>(&value)) return *v ? *v : "";
    if (auto* v = std::any_cast<int>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
    double d = 0;
    if (auto* f = std::any_cast<float>(&value))
        d = *f;
    else if (auto* dv = std::any_cast<double>(&value))
        d = *dv;
    else
        return "";
    char buffer[64];
    // Writes the shortest digits that read back as the same double. A float was widened first, so
    // 0.1f comes out as "0.10000000149011612".
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return ec == std::errc() ? std::string(buffer, ptr) : "";
}

}  // namespace Cell

const std::any* RowReader::Find(const char* column) const {
    auto it = row_.find(column);
    if (it != row_.end()) return &it->second;
    if (strict_) Assert::Be(false, "row has no column {0}", column);
    return nullptr;
}

void RowReader::Fail(const char* column) const {
    if (strict_) Assert::Be(false, "column {0} holds a value of another type", column);
}

// A missing column leaves the field alone, but a cell that fails sets it to 0, since the
// conversion may have left part of a number in it. The other overloads for numbers and flags work
// alike.
void RowReader::operator()(const char* column, int32_t& field) {
    if (const std::any* v = Find(column)) {
        if (!Cell::ToInt32(*v, field)) {
            field = 0;
            Fail(column);
        }
    }
}

void RowReader::operator()(const char* column, int64_t& field) {
    if (const std::any* v = Find(column)) {
        if (!Cell::ToInt64(*v, field)) {
            field = 0;
            Fail(column);
        }
    }
}

void RowReader::operator()(const char* column, float& field) {
    if (const std::any* v = Find(column)) {
        if (!Cell::ToFloat(*v, field)) {
            field = 0;
            Fail(column);
        }
    }
}

void RowReader::operator()(const char* column, double& field) {
    if (const std::any* v = Find(column)) {
        if (!Cell::ToDouble(*v, field)) {
            field = 0;
            Fail(column);
        }
    }
}

void RowReader::operator()(const char* column, bool& field) {
    if (const std::any* v = Find(column)) {
        if (!Cell::ToBool(*v, field)) {
            field = false;
            Fail(column);
        }
    }
}

// Goes through the int32_t overload, so 2.5 becomes 2. As whole starts at 0, a missing column
// gives 0 here.
void RowReader::operator()(const char* column, float& field, WholeNumber) {
    int32_t whole = 0;
    (*this)(column, whole);
    field = static_cast<float>(whole);
}

// ToText has no failure to report: a NULL cell or an unlisted type gives the empty text.
void RowReader::operator()(const char* column, std::string& field) {
    if (const std::any* v = Find(column)) field = Cell::ToText(*v);
}

// An empty text still keeps its place: 7, "" and "x" give "7||x".
void RowTextWriter::Separate() {
    if (!first_) text_ += '|';
    first_ = false;
}

// The column name isn't written, so a value is known only by its position in Columns.
void RowTextWriter::operator()(const char*, const int32_t& field) {
    Separate();
    text_ += std::to_string(field);
}

void RowTextWriter::operator()(const char*, const int64_t& field) {
    Separate();
    text_ += std::to_string(field);
}

void RowTextWriter::operator()(const char*, const std::string& field) {
    Separate();
    text_ += field;
}

}  // namespace Wexlo
