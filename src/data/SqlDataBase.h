#pragma once
// Base of every configuration record and player row: an integer id and the fill from a row map.
#include <string>
#include <string_view>

#include "data/RowMap.h"

namespace Wexlo {

class SqlDataBase {
public:
    virtual ~SqlDataBase() = default;

    // Fills the record from one row map and returns it; the base reads "id".
    virtual SqlDataBase* InitWithAttributes(const RowMap& row);
    // The record's text form; player rows give their row text, other records the empty text.
    virtual std::string ToString() const { return ""; }

    int id = 0;
};

// Configuration records: every column a public field, listed once in T::Columns(self, visit).
// A missing column or an unconvertible cell leaves the field at its default. T may add
// Derive() to build fields computed from the columns.
template <class T>
class ConfigRecord : public SqlDataBase {
public:
    SqlDataBase* InitWithAttributes(const RowMap& row) override {
        T& self = static_cast<T&>(*this);
        RowReader reader(row, false);
        T::Columns(self, reader);
        if constexpr (requires { self.Derive(); }) self.Derive();
        return this;
    }
    // A new record with every field copied; derived lists get their own storage.
    T Copy() const { return static_cast<const T&>(*this); }
    static T Copy(const T& other) { return other; }
};

// Player rows: the same column list gives the fill (every column must be in the map) and the
// row text (the values in column order joined by "|").
template <class T>
class PlayerRow : public SqlDataBase {
public:
    SqlDataBase* InitWithAttributes(const RowMap& row) override {
        RowReader reader(row, true);
        T::Columns(static_cast<T&>(*this), reader);
        return this;
    }
    std::string ToString() const override {
        RowTextWriter writer;
        T::Columns(static_cast<const T&>(*this), writer);
        return writer.Text();
    }
};

}  // namespace Wexlo
