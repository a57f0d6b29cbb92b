/*
 * Keeps one virtual clock for the whole process: an instant in UTC seconds, the time run since the
 * start, and a zone offset. The state fills itself on first use, from the setting "clock_start" or
 * the default instant. Advance moves both the instant and the run time, while Set and Jump move
 * the instant alone. Resume and Keep carry the instant from run to run through a text file, and
 * both that file and the setting are read by ParseInstant.
 */
#include "engine/device/DeviceClock.h"

#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace engine {
namespace {

struct ClockState {
    bool started = false;
    double utc = 0;         // seconds since the Unix epoch
    double sinceStart = 0;  // seconds the device has run, for the tick count
    int zoneOffset = 0;     // seconds east of UTC
};

// The start instant is read here and not at program load, so a setting counts if it is in place
// before the first use of the clock. Later changes to it wait for a Reset.
ClockState& S_DeviceClock() {
    static ClockState s;
    if (!s.started) {
        s.started = true;
        s.utc = DeviceClock::kDefaultStart;
        if (ProgramSettings::Has("clock_start") &&
            !DeviceClock::ParseInstant(ProgramSettings::GetString("clock_start"), s.utc)) {
            s.utc = DeviceClock::kDefaultStart;
            Log::Error(
                "device clock: the setting clock_start is not an instant; starting at 2026-01-01T00:00:00Z");
        }
    }
    return s;
}

constexpr double kSaneFrom = 946684800.0;  // 2000-01-01T00:00:00Z

// Reads exactly `count` digits from `at`, with no sign or blank allowed. "07" gives 0 * 10 + 0,
// then 0 * 10 + 7 = 7.
bool Digits(const std::string& text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

double DeviceClock::UtcNow() {
    return S_DeviceClock().utc;
}
int64_t DeviceClock::UtcNowSeconds() {
    return static_cast<int64_t>(std::floor(S_DeviceClock().utc));
}
double DeviceClock::LocalNow() {
    return S_DeviceClock().utc + S_DeviceClock().zoneOffset;
}
int DeviceClock::ZoneOffsetSeconds() {
    return S_DeviceClock().zoneOffset;
}
// The small bias keeps 60 steps of 1/60 s from reading 999 ms.
int64_t DeviceClock::TickCountMs() {
    return static_cast<int64_t>(std::floor(S_DeviceClock().sinceStart * 1000.0 + 1e-6));
}

void DeviceClock::Advance(double seconds) {
    // Written as a negated test so that NaN, which fails any comparison, is turned away along with
    // zero and negative steps.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    S_DeviceClock().utc += seconds;
    S_DeviceClock().sinceStart += seconds;
}

void DeviceClock::Set(double utcSeconds) {
    if (std::isfinite(utcSeconds)) S_DeviceClock().utc = utcSeconds;
}

void DeviceClock::Jump(double seconds) {
    if (std::isfinite(seconds)) S_DeviceClock().utc += seconds;
}

void DeviceClock::SetZoneOffset(int seconds) {
    S_DeviceClock().zoneOffset = seconds;
}

std::string DeviceClock::KeptFile() {
    return Paths::DataFolder() + "/device_clock.txt";
}

void DeviceClock::Resume() {
    auto text = Paths::ReadText(KeptFile());
    if (!text) return;
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    double kept = 0;
    if (!ParseInstant(*text, kept)) {
        Log::Error("device clock: " + KeptFile() +
                   " holds no instant; the clock starts at its start instant");
        return;
    }
    // A kept instant no run on this folder can have reached is a damaged file, not a later time.
    if (!IsSaneInstant(kept)) {
        // Quoted as written: a rounded value would hide which instant the file holds.
        Log::Error("device clock: " + KeptFile() + " is damaged: its instant " + Trace::Quoted(*text) +
                   " lies before 2000 or after 2037; the clock starts at its start instant");
        return;
    }
    // Never earlier than the start: a later "clock_start" wins over an older folder.
    if (kept > S_DeviceClock().utc) S_DeviceClock().utc = kept;
}

bool DeviceClock::Keep() {
    char text[64];
    // Six decimals keep the instant to the microsecond. ParseInstant takes this form as plain
    // seconds once Resume has cut the line end.
    std::snprintf(text, sizeof text, "%.6f\n", S_DeviceClock().utc);
    // Replaced in one step, so a run stopped halfway leaves the last whole instant.
    std::string error;
    if (Paths::Replace(KeptFile(), text, error)) return true;
    Log::Error("device clock: cannot keep the instant in " + KeptFile() + ": " + error);
    return false;
}

void DeviceClock::Reset() {
    // Clearing `started` makes the next read take the setting again; the zone offset and the tick
    // count go back to zero too.
    S_DeviceClock() = ClockState{};
}

bool DeviceClock::IsSaneInstant(double utcSeconds) {
    return std::isfinite(utcSeconds) && utcSeconds >= kSaneFrom && utcSeconds <= kSaneUntil;
}

bool DeviceClock::ParseInstant(const std::string& text, double& utcSeconds) {
    double plain = 0;
    // On "2026-01-01T00:00:00Z" this reads 2026 and stops at the dash. The end is then not the
    // text's end, so the date form below is tried.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), plain);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        if (!std::isfinite(plain)) return false;
        utcSeconds = plain;
        return true;
    }
    // YYYY-MM-DDTHH:MM:SS[.fraction]Z
    int y, mo, d, h, mi, s;
    // The length test stands before the first index into the text: 20 characters is the shortest
    // date form, the one without a fraction.
    if (!Digits(text, 0, 4, y) || text.size() < 20 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) ||
        text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s))
        return false;
    // The month is checked before the day, so DaysInMonth is asked about months 1 to 12 only.
    if (mo < 1 || mo > 12 || d < 1 || d > calendar::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return false;
    double fraction = 0;
    size_t at = 19;
    // For ".25Z" the sum is 2 * 0.1 + 5 * 0.01 = 0.25, and `at` stops on the "Z". A point with no
    // digit after it is refused.
    if (text[at] == '.') {
        double scale = 0.1;
        size_t first = ++at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10)
            fraction += (text[at] - '0') * scale;
        if (at == first) return false;
    }
    if (at + 1 != text.size() || text[at] != 'Z') return false;
    // 2026-01-01 is day 20454 of the epoch, and 20454 * 86400 = 1767225600. The result is written
    // only on success, so a refused text leaves the caller's value alone.
    utcSeconds =
        static_cast<double>(calendar::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s) + fraction;
    return true;
}

}  // namespace engine
