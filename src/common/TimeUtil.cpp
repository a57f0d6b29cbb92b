/*
 * Answers time questions from the device clock minus one stored offset. A server time, as text or
 * as Unix seconds, must pass the sanity check before it sets _serverOffset and IsSync; until then
 * the offset is 0 and readings equal the device clock. Day numbers, comparisons, remaining times
 * and the player's age build on GetUtcTimeNow, while the window tests use GetLocalTimeNow, which
 * can take the device's local time. The duration texts use no clock.
 */
#include "common/TimeUtil.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "data/Localization.h"
#include "engine/device/DeviceClock.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"

using engine::DateTime;
using engine::TimeSpan;

namespace {

DateTime DeviceUtcNow() {
    return DateTime::FromUnixSeconds(engine::DeviceClock::UtcNow());
}

int32_t CreateTime() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Without role data the creation time is 0, so the age methods then count from the Unix epoch.
    return role ? role->srvData.create_time : 0;
}

double DeviceSeconds() {
    return (DeviceUtcNow() - TimeUtil::DateOriginal).TotalSeconds();
}

int32_t NowSeconds() {
    return static_cast<int32_t>(TimeUtil::GetLocalTS());
}

}  // namespace

// --- synchronisation ---

bool TimeUtil::IsSaneServerSeconds(double serverSeconds) {
    return engine::DeviceClock::IsSaneInstant(serverSeconds);
}

std::optional<double> TimeUtil::ParseServerSeconds(const std::string& strTime) {
    auto server = engine::Format::ParseDate(strTime);
    if (!server) return std::nullopt;
    const double seconds = (*server - DateOriginal).TotalSeconds();
    if (!IsSaneServerSeconds(seconds)) return std::nullopt;
    return seconds;
}

bool TimeUtil::SetServerTs(const std::string& strTime) {
    const auto server = ParseServerSeconds(strTime);
    if (!server) return false;
    IsSync = true;
    // Positive when the device runs ahead: device 1000.7 and server 990 differ by 10.7, stored as
    // 10, and GetUtcTimeNow then subtracts the 10 and reads 990.7.
    _serverOffset = static_cast<int64_t>(std::trunc(DeviceSeconds() - *server));
    return true;
}

bool TimeUtil::SetServerTS(int32_t sts) {
    // Checked before any state changes, so a rejected time leaves the earlier offset and IsSync in
    // force.
    if (!IsSaneServerSeconds(sts)) return false;
    IsSync = true;
    _serverOffset = static_cast<int64_t>(std::trunc(DeviceSeconds())) - sts;
    return true;
}

// --- readings ---

DateTime TimeUtil::GetUtcTimeNow() {
    return DeviceUtcNow().AddSeconds(static_cast<double>(-_serverOffset));
}

DateTime TimeUtil::GetLocalTimeNow(bool isUseUtc) {
    const double device = isUseUtc ? engine::DeviceClock::UtcNow() : engine::DeviceClock::LocalNow();
    // The same offset serves both clocks: it measures how far the device clock is off, and the
    // zone difference is already part of the local reading.
    return DateTime::FromUnixSeconds(device).AddSeconds(static_cast<double>(-_serverOffset));
}

double TimeUtil::GetLocalTS() {
    return GetTotalSecound(GetUtcTimeNow());
}

int32_t TimeUtil::GetDayOfYear() {
    return GetUtcTimeNow().DayOfYear();
}
int32_t TimeUtil::GetDayOfMonth() {
    return GetUtcTimeNow().Day();
}
int32_t TimeUtil::GetMonth() {
    return GetUtcTimeNow().Month();
}

DateTime TimeUtil::GetDateTimeWithTimeZoneOffset(int32_t offsetSec) {
    return GetUtcTimeNow().AddSeconds(offsetSec);
}

// --- conversions ---

DateTime TimeUtil::GetServerTS(int64_t sts) {
    return DateOriginal.AddSeconds(static_cast<double>(sts));
}

double TimeUtil::GetTotalSecound(const DateTime& time) {
    return (time - DateOriginal).TotalSeconds();
}

TimeSpan TimeUtil::GetTimeSpanUtcNow(int64_t since1970SecUtc) {
    return GetUtcTimeNow() - GetServerTS(since1970SecUtc);
}

double TimeUtil::GetRemainTimeWithSince1970SecUtc(int64_t since1970SecUtc, double expireSec) {
    const double elapsed = GetTimeSpanUtcNow(since1970SecUtc).TotalSeconds();
    // A start that lies ahead, or is exactly now, has used nothing up. With 100 seconds to expire,
    // a start 30 seconds ago leaves 70 and one 130 seconds ago leaves 0.
    if (elapsed <= 0) return expireSec;
    return std::max(0.0, expireSec - elapsed);
}

std::optional<DateTime> TimeUtil::Format(const std::string& strTime, char splitChar, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<DateTime> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (strTime.empty()) return fail("strTime is not time string is null");
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t at = strTime.find(splitChar, start);
        const std::string piece =
            strTime.substr(start, at == std::string::npos ? std::string::npos : at - start);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars skips no blanks and stops at the first foreign character, so the end check is
        // what rejects a piece such as "5a".
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size())
            return fail("\"" + strTime + "\" is not a time string");
        parts.push_back(value);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // Parts past the sixth must still be numbers but are otherwise ignored.
    if (parts.size() < 6) return fail("\"" + strTime + "\" has fewer than six parts");
    auto date = DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    if (!date) return fail("\"" + strTime + "\" names no real date");
    return date;
}

// --- comparisons ---

int32_t TimeUtil::CompareLocalTimeTs(int64_t sts) {
    // Cut to whole seconds so that 0 covers the whole current second, not one exact instant.
    const int64_t now = static_cast<int64_t>(GetLocalTS());
    if (sts < now) return 1;
    if (sts > now) return -1;
    return 0;
}

// Dates are compared, not durations: a time of 23:59:59 UTC counts as a past day one second later.
bool TimeUtil::IsOverDayFromTime(int64_t time) {
    // Both dates in corrected UTC: the stored time is a Unix second, so comparing it with the
    // local date would move the day boundary by the zone offset.
    return (GetUtcTimeNow().Date() - GetServerTS(time).Date()).Days() > 0;
}

bool TimeUtil::GetIsTimeIn(const DateTime& timeStart, const DateTime& timeEnd, bool useUtc,
                           bool isCheckServer) {
    // An unsynchronised clock answers false inside and outside the window alike, so false alone
    // does not mean that the window is closed.
    if (isCheckServer && !IsSync) return false;
    const DateTime now = GetLocalTimeNow(useUtc);
    return timeStart <= now && now <= timeEnd;
}

bool TimeUtil::GetIsTimeAfter(const DateTime& timeStart, bool useUtc, bool isCheckServer) {
    if (isCheckServer && !IsSync) return false;
    return GetLocalTimeNow(useUtc) >= timeStart;
}

void TimeUtil::GetIsTimeIn(const DateTime& timeStart, const DateTime& timeEnd,
                           const std::function<void(bool)>& act_result, bool isStrongNet) {
    if (!IsSync && act_result) act_result(false);
    if (!isStrongNet) {
        if (act_result) act_result(GetIsTimeIn(timeStart, timeEnd, false, true));
        return;
    }
    NetTimeService::Instance().GetNetTime(
        [timeStart, timeEnd, act_result](const std::string&) {
            if (act_result) act_result(GetIsTimeIn(timeStart, timeEnd, false, true));
        },
        [act_result](const std::string&) {
            if (act_result) act_result(false);
        });
}

// --- player age ---

int32_t TimeUtil::GetCreateDays() {
    // Counts full 24-hour periods since creation, not calendar days: 90000 seconds after it this
    // gives 1 + 1 = 2, and GetCreateDaysHours gives 3600 / 3600 = 1.
    return (NowSeconds() - CreateTime()) / 86400 + 1;
}

int32_t TimeUtil::GetCreateDaysHours() {
    return (NowSeconds() - CreateTime()) % 86400 / 3600;
}

// --- duration texts ---

std::string TimeUtil::ToDateTime(double seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    // Subtract the whole minutes rather than scale the fraction back up: a sixtieth has no exact
    // binary form, and (s / 60 - m) * 60 lands just under the second (61 s would read 1:00).
    const int rest = static_cast<int>(seconds - minutes * 60.0);
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string TimeUtil::GetRefreshTime(double seconds) {
    int64_t hours = 0, minutes = 0, rest = 0;
    if (seconds > 0) {
        hours = static_cast<int64_t>(seconds / 3600);
        rest = static_cast<int64_t>(std::fmod(seconds, 3600.0));
        minutes = rest / 60;
        rest %= 60;
    }
    using engine::Format;
    return Format::Padded(hours, 2) + ":" + Format::Padded(minutes, 2) + ":" + Format::Padded(rest, 2);
}

std::string TimeUtil::FormatTimeDHMS(int32_t time, bool isFullFormat) {
    const int32_t days = time / 86400;
    // For 90061 seconds days is 1, hours 25 - 24 = 1, minutes 1501 % 60 = 1 and seconds 1.
    const int32_t hours = time / 3600 - days * 24;
    const int32_t minutes = time / 60 % 60;
    const int32_t seconds = time % 60;
    const std::string hms =
        std::to_string(hours) + "时" + std::to_string(minutes) + "分" + std::to_string(seconds) + "秒";
    // The largest unit in use picks the form, and smaller units stay even at zero: 3600 seconds
    // shows 1 hour, 0 minutes and 0 seconds, while 59 shows seconds alone.
    if (time >= 86400 || isFullFormat)
        return std::to_string(days) + Wexlo::Localization::GetText("Member10") + hms;
    if (hours > 0) return hms;
    if (minutes != 0) return std::to_string(minutes) + "分" + std::to_string(seconds) + "秒";
    return std::to_string(seconds) + "秒";
}
