#pragma once
// The game's clock: the device's UTC clock corrected by its difference to the server time, the day
// arithmetic on it and the duration texts of the lobby. Stored times are Unix seconds in 32-bit
// integers; date-times carry no zone (UTC unless local time is named).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Format.h"

class TimeUtil {
public:
    // --- synchronisation ---
    // Takes the server's "currentTime" text ("en-us" forms); false, and nothing changed, when
    // the text is no date or lies outside the sane window.
    static bool SetServerTs(const std::string& strTime);
    // Takes the server time as Unix seconds; false, and nothing changed, outside the sane window.
    static bool SetServerTS(int32_t sts);
    // UTC Unix seconds (with fractions) of a server time text in the "en-us" forms; nothing when
    // the text is no date or lies outside the sane window. Every reader of server time texts goes
    // through it, so a time outside the window is a failed time request.
    static std::optional<double> ParseServerSeconds(const std::string& strTime);
    // A server time the game's 32-bit times cannot take: before 2000 or after 2037
    // (engine::DeviceClock::IsSaneInstant).
    static bool IsSaneServerSeconds(double serverSeconds);

    // --- readings, all corrected by the offset ---
    static engine::DateTime GetUtcTimeNow();
    // Device local time, or UTC when `isUseUtc`.
    static engine::DateTime GetLocalTimeNow(bool isUseUtc = false);
    static double GetLocalTS();  // Unix seconds of GetUtcTimeNow(), with fractions
    static int32_t GetDayOfYear();
    static int32_t GetDayOfMonth();
    static int32_t GetMonth();
    static engine::DateTime GetDateTimeWithTimeZoneOffset(int32_t offsetSec);

    // --- conversions ---
    static engine::DateTime GetServerTS(int64_t sts);  // the epoch + sts seconds
    static double GetTotalSecound(const engine::DateTime& time);
    static engine::TimeSpan GetTimeSpanUtcNow(int64_t since1970SecUtc);
    // Seconds left of `expireSec` counted from `since1970SecUtc`: all of it while that lies ahead,
    // never below 0.
    static double GetRemainTimeWithSince1970SecUtc(int64_t since1970SecUtc, double expireSec);
    // "2026:5:1:12:0:0" split at `splitChar` into year, month, day, hour, minute and second;
    // nothing (and the reason in `error`) for an empty text, fewer than six parts or no real date.
    static std::optional<engine::DateTime> Format(const std::string& strTime, char splitChar,
                                                  std::string* error = nullptr);

    // --- comparisons ---
    // 1 when `sts` lies before now, -1 after, 0 in the same second.
    static int32_t CompareLocalTimeTs(int64_t sts);
    // True when the corrected UTC date today is later than the UTC date of `time`.
    static bool IsOverDayFromTime(int64_t time);
    // Both ends included; false before the first server answer when `isCheckServer`.
    static bool GetIsTimeIn(const engine::DateTime& timeStart, const engine::DateTime& timeEnd, bool useUtc,
                            bool isCheckServer);
    static bool GetIsTimeAfter(const engine::DateTime& timeStart, bool useUtc, bool isCheckServer);
    // Answers through `act_result`: false at once while unsynchronised, then the local-time test,
    // after asking the server first when `isStrongNet`.
    static void GetIsTimeIn(const engine::DateTime& timeStart, const engine::DateTime& timeEnd,
                            const std::function<void(bool)>& act_result, bool isStrongNet);

    // --- player age, from the role's creation time ---
    static int32_t GetCreateDays();       // 1 on the day of creation
    static int32_t GetCreateDaysHours();  // hours into the current day of age

    // --- duration texts ---
    static std::string ToDateTime(double seconds);      // "2:05"; minutes unbounded
    static std::string GetRefreshTime(double seconds);  // "01:01:01"; hours unbounded
    static std::string FormatTimeDHMS(int32_t time, bool isFullFormat);

    // --- state ---
    static inline int64_t _serverOffset = 0;  // device UTC minus server time, whole seconds
    static inline bool IsSync = false;        // a server time has been applied
    static constexpr engine::DateTime DateOriginal = engine::DateTime::Epoch();  // the Unix epoch
};
