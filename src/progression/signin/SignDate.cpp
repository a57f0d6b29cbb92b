/*
 * Turns the server time and a stored record into whole days and compares them; IsDueToday chains
 * these steps.
 */
#include "progression/signin/SignDate.h"

#include <cstdio>

#include "store/PushgitManager.h"

namespace SignDate {

engine::DateTime Today() {
    return engine::DateTime::FromUnixSeconds(static_cast<double>(PushgitManager::Instance()._dateTime));
}

Day DayOf(const engine::DateTime& dt) {
    return Day{dt.Year(), dt.Month(), dt.Day()};
}

std::optional<Day> ParseStored(const std::string& state) {
    Day stored;
    // Text after the third number, such as a count, is ignored, and ranges are not checked.
    if (std::sscanf(state.c_str(), "%d/%d/%d", &stored.year, &stored.month, &stored.day) != 3)
        return std::nullopt;
    return stored;
}

bool IsLaterDay(const Day& today, const Day& stored) {
    // Compares year, then month, then day, in member order.
    return today > stored;
}

std::optional<bool> IsDueToday(const std::string& state) {
    if (state.empty()) return std::nullopt;
    const auto stored = ParseStored(state);
    return stored && IsLaterDay(DayOf(Today()), *stored);
}

}  // namespace SignDate
