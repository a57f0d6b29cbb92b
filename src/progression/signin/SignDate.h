#pragma once
// The sign-in day test the lobby and the sign-in pop-ups share: today is the date of the server
// time the offers captured at start, and a claim needs today to be a later calendar date than the
// stored one. Whole dates, because comparing year, month and day each on its own lets a stored
// date later than today claim again (2024-12-31 against a stored 2025-01-10: month 12 > 1).
#include <optional>
#include <string>

#include "engine/core/Format.h"

namespace SignDate {

struct Day {
    int year = 1970, month = 1, day = 1;
    auto operator<=>(const Day&) const = default;
};

// The server date, held since the server time first arrived (it does not advance while playing).
engine::DateTime Today();
Day DayOf(const engine::DateTime& dt);
// "year/month/day[/count]" of a sign-in record; nothing when malformed.
std::optional<Day> ParseStored(const std::string& state);
bool IsLaterDay(const Day& today, const Day& stored);
// Whether a stored sign-in record is due today: nothing for no record, false for a malformed one.
std::optional<bool> IsDueToday(const std::string& state);

}  // namespace SignDate
