/*
 * Parses the small list formats of configuration texts, reads the device clock and makes random
 * picks. Split underlies the list readers, and the number parsers stop malformed text through
 * Assert::Be rather than returning a default. The day-of-year readings of the clock share one
 * calendar conversion, while the network reading takes the day from a date text and reports
 * through its callbacks. hitRate only supplies the random number, so PickByWeight gives the same
 * index for the same input.
 */
#include "common/ToolUtil.h"

#include <charconv>
#include <cmath>

#include "core/Assert.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceClock.h"
#include "platform/NetTimeService.h"

namespace {

std::string Trim_ToolUtil(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

int DayOfYearOfSeconds(double seconds) {
    // floor rather than truncation, so second -1 falls on day -1, the last day of 1969, and not on
    // day 0.
    int64_t days = static_cast<int64_t>(std::floor(seconds / 86400.0));
    auto c = engine::calendar::CivilFromDays(days);
    return engine::calendar::DayOfYear(c.year, c.month, c.day);
}

}  // namespace

std::vector<std::string> ToolUtil::Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        // Pieces between adjacent separators are kept as empty strings: "a,,b" split at commas
        // gives three pieces, and an empty text gives one.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

int32_t ToolUtil::ParseInt(const std::string& text) {
    std::string t = Trim_ToolUtil(text);
    const char* first = t.data();
    // from_chars accepts a leading minus but no plus and no blanks, hence the trim and this skip.
    if (!t.empty() && t[0] == '+') ++first;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    // The end check rejects trailing characters such as in "12x"; ec covers a value outside 32
    // bits.
    Assert::Be(!t.empty() && ec == std::errc() && end == t.data() + t.size(), "\"{0}\" is not an integer",
               text);
    return value;
}

float ToolUtil::ParseFloat(const std::string& text) {
    std::string t = Trim_ToolUtil(text);
    const char* first = t.data();
    if (!t.empty() && t[0] == '+') ++first;
    float value = 0;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
    Assert::Be(!t.empty() && ec == std::errc() && end == t.data() + t.size(), "\"{0}\" is not a number",
               text);
    return value;
}

nlohmann::ordered_map<std::string, std::string> ToolUtil::SplitByEquals(const std::string& para) {
    nlohmann::ordered_map<std::string, std::string> out;
    for (const auto& part : Split(para, ',')) {
        // Lets a trailing or doubled comma pass.
        if (part.empty()) continue;
        auto pieces = Split(part, '=');
        Assert::Be(pieces.size() >= 2, "\"{0}\" has no \"=\" in \"{1}\"", part, para);
        // Without this check the assignment below would silently replace the earlier value.
        Assert::Be(out.find(pieces[0]) == out.end(), "key \"{0}\" repeated in \"{1}\"", pieces[0], para);
        out[pieces[0]] = pieces[1];
    }
    return out;
}

std::vector<int32_t> ToolUtil::splitByOr(const std::string& para) {
    std::vector<int32_t> out;
    for (const auto& piece : Split(para, '|')) out.push_back(ParseInt(piece));
    return out;
}

int32_t ToolUtil::getNowUtcSeconds() {
    return static_cast<int32_t>(engine::DeviceClock::UtcNowSeconds());
}

float ToolUtil::getNowUtcSecondsFloat() {
    return static_cast<float>(engine::DeviceClock::UtcNow());
}

int32_t ToolUtil::getTimeNow() {
    auto ms = static_cast<int64_t>(engine::DeviceClock::UtcNow() * 1000.0);
    return static_cast<int32_t>(ms / 1000);
}

int ToolUtil::getTodayNumOfYear() {
    return DayOfYearOfSeconds(engine::DeviceClock::LocalNow());
}

int ToolUtil::getUTCDayNumOfYear() {
    return DayOfYearOfSeconds(engine::DeviceClock::UtcNow());
}

int ToolUtil::getDayNumOfYear(int64_t time) {
    return DayOfYearOfSeconds(static_cast<double>(time));
}

void ToolUtil::getTodayNumOfYearAtNet(std::function<void(int)> succed, std::function<void(int)> fail) {
    NetTimeService::Instance().GetNetTime(
        [succed, fail](const std::string& timeText) {
            int day = DayOfYearOfDateText(timeText);
            // Day numbers start at 1, so 0 is free to mark a text without a valid date.
            if (day == 0) {
                // An answer that is no date counts as no answer.
                if (fail) fail(0);
                return;
            }
            if (succed) succed(day);
        },
        [fail](const std::string&) {
            if (fail) fail(0);
        });
}

int ToolUtil::DayOfYearOfDateText(const std::string& text) {
    size_t pos = 0;
    auto date = engine::Format::ScanDay(text, pos);
    if (!date) return 0;
    // After the day: nothing, or a separator and the rest of the line.
    if (pos < text.size()) {
        const char c = text[pos];
        const bool space = c == ' ' || (c >= '\t' && c <= '\r');
        // A "T" may follow only a day that was not written month first; a blank may follow either
        // form.
        if (!space && (date->monthFirst || c != 'T')) return 0;
        if (text.find_first_of("\r\n", pos + 1) != std::string::npos) return 0;
    }
    const int y = date->year, mo = date->month, d = date->day;
    if (mo < 1 || mo > 12 || d < 1 || d > engine::calendar::DaysInMonth(y, mo)) return 0;
    return engine::calendar::DayOfYear(y, mo, d);
}

int32_t ToolUtil::hitRate(const std::vector<std::string>& rate) {
    return PickByWeight(rate, engine::Random::Range(0, 1000));
}

int32_t ToolUtil::PickByWeight(const std::vector<std::string>& rate, int a) {
    std::vector<int32_t> weight;
    int32_t sum = 0;
    for (const auto& r : rate) {
        // Weights are whole thousandths; a smaller remainder is cut off, so 0.0004 counts as 0.
        weight.push_back(static_cast<int32_t>(ParseFloat(r) * 1000.0f));
        sum += weight.back();
    }
    float bound = 0;
    for (size_t i = 0; i < weight.size(); ++i) {
        // Each rate owns a slice of 0 ... 1000 in proportion to its weight. Rates 0.25, 0.25 and
        // 0.5 end at 250, 500 and 1000: a = 249 tests 250 and gives index 0, a = 250 tests 251 and
        // gives index 1. A weight of 0 beside others has an empty slice and cannot match.
        float upper = bound + static_cast<float>(weight[i]) / static_cast<float>(sum) * 1000.0f;
        if (bound < static_cast<float>(a + 1) && static_cast<float>(a + 1) <= upper)
            return static_cast<int32_t>(i);
        bound = upper;
    }
    // Reached when no slice matched, as with an empty list, so index 0 is also the fallback.
    return 0;
}

int32_t ToolUtil::getRateInRange(int32_t min, int32_t max) {
    // Equal bounds return without drawing a random number.
    if (min == max) return max;
    return engine::Random::Range(min, max + 1);
}
