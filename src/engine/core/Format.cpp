/*
 * Converts between tick counts starting at 0001-01-01 and calendar dates, and turns numbers and
 * dates into text and back. Date parts are found by splitting the ticks into a day number relative
 * to 1970 and a time of day, then passing the day number to the calendar functions. ParseDate
 * works the other way: ScanDay reads the day, a local scanner reads the time, and
 * DateTime::FromParts checks the ranges. Failed parses return an empty optional.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace calendar {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last in its year.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives -400 / 400 = -1, where plain division would
    // give 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. For 1 January the month index is 10, and (153 * 10 + 2) / 5 gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and the offset moves day 0 from 0000-03-01 to 1970-01-01.
    // For 1970-01-01 itself, era 4 and doe 135080 add up to 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, using the same eras and March-based years.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends year 3:
    // (1460 - 1) / 365 gives 3, while 1460 / 365 would already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that the March-based count took from them.
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int y, int m) {
    static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : length[m - 1];
}

int DayOfYear(int y, int m, int d) {
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // In a leap year the extra day counts only from March on: 1 March is 59 + 1 + 1 = 61.
    return before[m - 1] + d + (m > 2 && IsLeap(y) ? 1 : 0);
}

}  // namespace calendar

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t kDaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01
constexpr int64_t kEpochTicks = kDaysTo1970 * kTicksPerDay;


// Days since 1970 of a tick count (floor, so dates before 1970 stay right).
int64_t DaysSince1970(int64_t ticks) {
    // Division cuts toward zero, so tick -1 gives day 0 with a negative remainder; stepping down
    // puts it in day -1.
    int64_t days = ticks / kTicksPerDay;
    if (ticks % kTicksPerDay < 0) --days;
    return days - kDaysTo1970;
}

// Rounds the same way as DaysSince1970, so the result is at least 0 and less than a day. Tick -1
// becomes the last tick of the day before.
int64_t TicksOfDay(int64_t ticks) {
    int64_t rest = ticks % kTicksPerDay;
    return rest < 0 ? rest + kTicksPerDay : rest;
}

}  // namespace

// --- TimeSpan ---

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))};
}

// --- DateTime ---

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth uses it as an index. 29 February 2023 is refused here
    // because that month has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > calendar::DaysInMonth(year, month))
        return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = calendar::DaysFromCivil(year, month, day) + kDaysTo1970;
    return DateTime{days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime{kEpochTicks + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))};
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(ticks - kEpochTicks) / kTicksPerSecond;
}

int DateTime::Year() const {
    return calendar::CivilFromDays(DaysSince1970(ticks)).year;
}
int DateTime::Month() const {
    return calendar::CivilFromDays(DaysSince1970(ticks)).month;
}
int DateTime::Day() const {
    return calendar::CivilFromDays(DaysSince1970(ticks)).day;
}

int DateTime::DayOfYear() const {
    const int64_t days = DaysSince1970(ticks);
    // Counts from 1 January of the same year, plus one because that day is day 1.
    return static_cast<int>(days - calendar::DaysFromCivil(calendar::CivilFromDays(days).year, 1, 1)) + 1;
}

int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay(ticks) / (3600 * kTicksPerSecond));
}
int DateTime::Minute() const {
    // Whole minutes since midnight, less the full hours: 13:05 is minute 785, and 785 % 60 is 5.
    return static_cast<int>(TicksOfDay(ticks) / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TicksOfDay(ticks) / kTicksPerSecond % 60);
}

DateTime DateTime::Date() const {
    return DateTime{ticks - TicksOfDay(ticks)};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}

// --- numbers ---

std::string Format::Padded(int64_t value, int minDigits) {
    const bool negative = value < 0;
    // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it
    // as signed would overflow.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The sign is not counted in the width: -5 with two digits gives "-05".
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string Format::Number(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    const double scale = std::pow(10.0, decimals);
    // Rounded here rather than by snprintf, which works from the exact binary value and usually
    // takes ties to even: 2.5 with no decimals gives 3, not 2.
    const double scaled = std::round(std::fabs(value) * scale);  // std::round goes half away from zero
    // A value that rounds to zero loses its sign, so -0.001 with two decimals prints "0.00".
    const bool negative = value < 0 && scaled > 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, scaled / scale);
    std::string text = buffer;
    const size_t point = text.find('.');
    const size_t intEnd = point == std::string::npos ? text.size() : point;
    // Works from the right, so the positions still to be used do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. Three digits or fewer get no comma.
    for (size_t at = intEnd; at > 3; at -= 3) text.insert(at - 3, ",");
    return negative ? "-" + text : text;
}

std::string Format::General(float value) {
    // Handled first because %G would spell these values NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0
    char buffer[32];
    // Seven significant digits without trailing zeros, so 0.1f prints "0.1" and not its longer
    // binary expansion. Large values get an exponent: 1e10f prints "1E+10".
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

// --- dates ---

std::string Format::Date(const DateTime& value, const std::string& pattern) {
    const int hour = value.Hour();
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        // One- and two-letter fields; a longer run starts the field again.
        const size_t field = c == 'y' ? n : std::min<size_t>(n, 2);
        // Apart from y, a run is cut into pieces of at most two letters: in March, "MMM" prints
        // "03" and then "3".
        const int width = static_cast<int>(field);
        switch (c) {
            case 'y':
                // Fewer than four letters print the year within its century: for 2005, "yy" gives
                // "05" and "y" gives "5".
                out += Padded(field >= 4 ? value.Year() : value.Year() % 100, width);
                break;
            case 'M':
                out += Padded(value.Month(), width);
                break;
            case 'd':
                out += Padded(value.Day(), width);
                break;
            case 'H':
                out += Padded(hour, width);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12 on a twelve-hour clock, and 13 shows as 1.
                out += Padded(hour % 12 == 0 ? 12 : hour % 12, width);
                break;
            case 'm':
                out += Padded(value.Minute(), width);
                break;
            case 's':
                out += Padded(value.Second(), width);
                break;
            case 't':
                out += hour < 12 ? "AM" : "PM";
                break;
            default:
                // Copied one character at a time, skipping the step by field below, so a repeated
                // separator keeps its full length.
                out += c;
                i += 1;
                continue;
        }
        i += field;
    }
    return out;
}

std::string Format::GeneralDate(const DateTime& value) {
    // For example, 7 March 2024 at 13:05:09 gives "3/7/2024 1:05:09 PM".
    return Date(value, "M/d/yyyy h:mm:ss tt");
}

namespace {
// Plain scanning of outside date texts: a backtracking regex recursed once a character and
// overflowed the stack on a long server reply.
bool Space_Format(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool Digit_Format(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces_Format(std::string_view text, size_t& pos) {
    while (pos < text.size() && Space_Format(text[pos])) ++pos;
}

// `min` to `max` digits and no more; -1 when the text does not hold them at `pos`.
int Digits_Format(std::string_view text, size_t& pos, size_t min, size_t max, size_t* count = nullptr) {
    size_t at = pos;
    int value = 0;
    while (at < text.size() && Digit_Format(text[at]) && at - pos < max) value = value * 10 + (text[at++] - '0');
    // A digit left over after `max` is a failure, so "12345" read with a maximum of 4 is refused
    // rather than cut to 1234. `pos` does not move on failure, which lets callers try something
    // else from there.
    if (at - pos < min || (at < text.size() && Digit_Format(text[at]))) return -1;
    if (count) *count = at - pos;
    pos = at;
    return value;
}
}  // namespace

// The length of the first number decides the order: one or two digits mean month/day/year, four
// mean year, month, day. Only the shape is checked, so 13/45/2024 scans and is left for FromParts
// to refuse. `pos` moves only on success.
std::optional<Format::CalendarDay> Format::ScanDay(std::string_view text, size_t& pos) {
    size_t at = pos;
    SkipSpaces_Format(text, at);
    size_t lead = 0;
    int first = Digits_Format(text, at, 1, 4, &lead);
    if (first < 0 || lead == 3 || at >= text.size()) return std::nullopt;
    CalendarDay day;
    day.monthFirst = lead <= 2;
    const char sep = text[at];
    // Month-first dates take only a slash, year-first ones a dash or a slash.
    if (day.monthFirst ? sep != '/' : sep != '-' && sep != '/') return std::nullopt;
    ++at;
    int second = Digits_Format(text, at, 1, 2);
    if (second < 0 || at >= text.size()) return std::nullopt;
    const char sep2 = text[at];
    if (day.monthFirst ? sep2 != '/' : sep2 != '-' && sep2 != '/') return std::nullopt;
    ++at;
    int third = day.monthFirst ? Digits_Format(text, at, 4, 4) : Digits_Format(text, at, 1, 2);
    if (third < 0) return std::nullopt;
    if (day.monthFirst)
        day.month = first, day.day = second, day.year = third;
    else
        day.year = first, day.month = second, day.day = third;
    pos = at;
    return day;
}

// The whole text must be used up, apart from spaces around it; anything left over makes the parse
// fail.
std::optional<DateTime> Format::ParseDate(const std::string& text) {
    std::string_view in = text;
    size_t pos = 0;
    auto day = ScanDay(in, pos);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    // "h:mm[:ss]" from `at`, which ends after it; nothing read when it is not there.
    bool withSeconds = false;
    auto clock = [&](size_t& at) {
        size_t scan = at;
        int h = Digits_Format(in, scan, 1, 2);
        if (h < 0 || scan >= in.size() || in[scan] != ':') return false;
        ++scan;
        int m = Digits_Format(in, scan, 1, 2);
        if (m < 0) return false;
        // Stored only once both numbers are read, so a failed attempt leaves the time at midnight.
        hour = h, minute = m;
        size_t colon = scan;
        if (colon < in.size() && in[colon] == ':') {
            ++colon;
            int s = Digits_Format(in, colon, 1, 2);
            // If no seconds follow the second colon, `at` stays in front of it, and "10:30:" is
            // later refused as having text left over.
            if (s >= 0) second = s, scan = colon, withSeconds = true;
        }
        at = scan;
        return true;
    };
    if (day->monthFirst) {
        size_t at = pos;
        SkipSpaces_Format(in, at);
        // A time must be set off by a space. Trailing spaces alone reach the end of the text and
        // leave a plain date.
        if (at < in.size() && at > pos) {
            if (!clock(at)) return std::nullopt;
            size_t mark = at;
            SkipSpaces_Format(in, mark);
            if (mark + 1 < in.size() && (in[mark] == 'A' || in[mark] == 'a' || in[mark] == 'P' || in[mark] == 'p') &&
                (in[mark + 1] == 'M' || in[mark + 1] == 'm')) {
                if (hour < 1 || hour > 12) return std::nullopt;
                // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM is 0, 12
                // PM is 12 and 1 PM is 13. Without a marker the hour is kept as written.
                hour = hour % 12 + (in[mark] == 'P' || in[mark] == 'p' ? 12 : 0);
                at = mark + 2;
            }
        }
        pos = at;
    } else {
        size_t at = pos + 1;
        // Exactly one space or T may stand before the time. If no time follows, `pos` stays put
        // and the checks below decide.
        if (pos < in.size() && (in[pos] == ' ' || in[pos] == 'T') && clock(at)) {
            size_t point = at, digits = 0;
            if (withSeconds && point < in.size() && in[point] == '.') {
                ++point;
                int value = Digits_Format(in, point, 1, 7, &digits);
                if (value >= 0) {
                    fraction = value;
                    // Scales the fraction to seven digits, the size of a tick: ".25" is read as 25
                    // with two digits and becomes 2500000.
                    for (; digits < 7; ++digits) fraction *= 10;
                    at = point;
                }
            }
            pos = at;
        }
        SkipSpaces_Format(in, pos);
        // A final Z is accepted but shifts nothing. An offset such as +02:00 is not read, so it
        // fails the check for leftover text.
        if (pos < in.size() && in[pos] == 'Z') ++pos;
    }
    SkipSpaces_Format(in, pos);
    if (pos != in.size()) return std::nullopt;
    auto date = DateTime::FromParts(day->year, day->month, day->day, hour, minute, second);
    if (!date) return std::nullopt;
    // Added last because FromParts takes whole seconds only.
    date->ticks += fraction;
    return date;
}

}  // namespace engine
