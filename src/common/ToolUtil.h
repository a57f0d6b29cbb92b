#pragma once
// Helpers of the local game services: splitting their configuration texts, weighted and ranged
// random draws, and Unix time and day numbers on the device clock.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ToolUtil {
public:
    // --- configuration texts (malformed text is a caller error and throws) ---
    // "a=1,,b=2" -> {a: 1, b: 2}, in text order; empty parts are skipped.
    static nlohmann::ordered_map<std::string, std::string> SplitByEquals(const std::string& para);
    // "1|2|3" -> [1, 2, 3].
    static std::vector<int32_t> splitByOr(const std::string& para);
    static bool isEmpty(const std::string& val) { return val.empty(); }
    // The pieces between the separators ("" gives one empty piece).
    static std::vector<std::string> Split(const std::string& text, char sep);
    // Number texts as the configuration and the reports write them (surrounding spaces and a
    // leading "+" allowed); anything else throws through Assert::Be.
    static int32_t ParseInt(const std::string& text);
    static float ParseFloat(const std::string& text);
    static bool isEmpty(const char* val) { return val == nullptr || *val == '\0'; }

    // --- device clock (UTC) ---
    static int32_t getNowUtcSeconds();
    static float getNowUtcSecondsFloat();
    static int32_t getTimeNow();  // through milliseconds

    // --- day of the year, 1 ... 366 ---
    static int getTodayNumOfYear();            // local date of the device
    static int getUTCDayNumOfYear();           // UTC date of the device
    static int getDayNumOfYear(int64_t time);  // UTC date of a Unix second
    // Day of the year of the server time; fail(0) when it cannot be had.
    static void getTodayNumOfYearAtNet(std::function<void(int)> succed, std::function<void(int)> fail);

    // --- random draws (the engine's shared generator) ---
    // Index chosen by the weights (decimal texts), each weight's share of 1000 draws.
    static int32_t hitRate(const std::vector<std::string>& rate);
    // The index that a draw `a` in 0 ... 999 picks.
    static int32_t PickByWeight(const std::vector<std::string>& rate, int a);
    // Uniform in min ... max, both included.
    static int32_t getRateInRange(int32_t min, int32_t max);

    // Day of the year of a date-time text, either "M/d/yyyy h:mm:ss AM" (the app's culture) or
    // "yyyy-MM-dd HH:mm:ss" (also with "/" or a "T"); 0 when the text is no date.
    static int DayOfYearOfDateText(const std::string& text);
};
