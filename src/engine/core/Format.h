#pragma once
// Culture-invariant texts of numbers and dates ("." as the decimal point), and a date-time value
// with the resolution the game's clock works in (100 ns ticks, no zone: UTC by convention).
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>

namespace engine {

// The proleptic Gregorian calendar, counted in days since 1970-01-01.
namespace calendar {
struct Civil {
    int year, month, day;
};
bool IsLeap(int year);
int DaysInMonth(int year, int month);
int DayOfYear(int year, int month, int day);  // 1 ... 366
int64_t DaysFromCivil(int64_t year, int month, int day);
Civil CivilFromDays(int64_t days);
}  // namespace calendar

// A span of time in 100 ns ticks.
struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;

    static TimeSpan FromSeconds(double seconds);
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // Whole days, truncated toward zero.
    int64_t Days() const { return ticks / TicksPerDay; }

    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time: ticks since 0001-01-01 00:00:00, so the default value is that
// zero-tick date.
struct DateTime {
    int64_t ticks = 0;

    // --- making ---
    // Nothing when a part is out of range (month 13, February 30, hour 24 ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime FromUnixSeconds(double seconds);
    static constexpr DateTime Epoch() { return DateTime{719'162LL * TimeSpan::TicksPerDay}; }  // 1970-01-01

    // --- reading ---
    double ToUnixSeconds() const;
    int Year() const;
    int Month() const;      // 1 ... 12
    int Day() const;        // 1 ... 31
    int DayOfYear() const;  // 1 ... 366
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const;  // the same day at midnight

    // --- arithmetic ---
    DateTime AddSeconds(double seconds) const;
    DateTime operator+(TimeSpan span) const { return DateTime{ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return DateTime{ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

class Format {
public:
    // --- integers ---
    // At least `minDigits` digits, zero-padded after the sign: "D2" / "{0:d2}" / "00" (-5 -> "-05").
    static std::string Padded(int64_t value, int minDigits);

    // --- fixed decimals ---
    // "N" / "{0:N1}": `decimals` places, rounded half away from zero, "," between thousands.
    static std::string Number(double value, int decimals);

    // --- general number format ---
    // A 32-bit float's default text: at most 7 significant digits, no trailing zeros, exponent
    // form ("1.234568E+07") from 7 integer digits on or below 0.0001.
    static std::string General(float value);

    // --- dates ---
    // Custom patterns: yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and tt (AM/PM); any other
    // character stands as it is ("yyyyMMdd", "yyyy", "MM/dd").
    static std::string Date(const DateTime& value, const std::string& pattern);
    // The "en-us" general date and time: "M/d/yyyy h:mm:ss tt" ("5/1/2026 1:05:09 PM").
    static std::string GeneralDate(const DateTime& value);
    // Reads the "en-us" forms: "M/d/yyyy" with an optional "h:mm[:ss]" and optional AM/PM, and
    // "yyyy-MM-dd" or "yyyy/MM/dd" with an optional " " or "T" time "HH:mm[:ss[.fff]]" and an
    // optional "Z". Nothing when the text is none of them or names no real date.
    static std::optional<DateTime> ParseDate(const std::string& text);
    // The day that opens a date text in either form, after leading white space; `pos` ends after
    // it. The day is not checked against the calendar.
    struct CalendarDay {
        int year = 0, month = 0, day = 0;
        bool monthFirst = false;  // "M/d/yyyy"
    };
    static std::optional<CalendarDay> ScanDay(std::string_view text, size_t& pos);
};

}  // namespace engine
