#pragma once
// The device's wall clock, virtual like the frame clock: it starts at a settable instant (the program
// setting "clock_start", else 2026-01-01T00:00:00Z; never the real time), advances with the unscaled
// frame step, and tests set it, jump it (restarts, new days, clock cheats) and change the zone. The
// program keeps where a run left it in the data folder, and the next run there goes on from it.
#include <cstdint>
#include <string>

namespace engine {

class DeviceClock {
public:
    // --- reading ---
    static double UtcNow();          // seconds since the Unix epoch, with fractions
    static int64_t UtcNowSeconds();  // whole seconds (floor)
    static double LocalNow();        // UTC + the zone offset
    static int ZoneOffsetSeconds();
    static int64_t TickCountMs();  // milliseconds since the device started; Set and Jump leave it

    // --- driving ---
    static void Advance(double seconds);  // the frame loop, each frame; negative steps are ignored
    static void Set(double utcSeconds);
    static void Jump(double seconds);  // may go backwards
    static void SetZoneOffset(int seconds);
    // The program, at its start: the clock goes on from the instant kept in "<data folder>/device_clock.txt"
    // when that is later than the start instant; a folder without one keeps the start instant, and one
    // whose file holds no instant, or one no real clock shows (IsSaneInstant), is reported and ignored.
    static void Resume();
    // The program, at its end: keeps the clock's instant in that file; false when it cannot.
    static bool Keep();
    static std::string KeptFile();
    // Tests: the clock starts again from its start instant at the next read (Engine::Reset).
    static void Reset();

    // "2026-01-01T00:00:00Z" (fractions of a second allowed) or plain seconds -> UTC seconds;
    // false when the text is neither.
    static bool ParseInstant(const std::string& text, double& utcSeconds);
    // False for an instant the game cannot take: before 2000, or after kSaneUntil. The game's
    // times are Unix seconds in 32-bit integers (its stored rows hold them so), which end at
    // 2038-01-19T03:14:07Z; the window ends a year earlier, so the instant plus the longest run
    // (100,000,000 frames, 19.3 days) plus any count-down or cool-down of the game (days) fits.
    static bool IsSaneInstant(double utcSeconds);
    static constexpr double kDefaultStart = 1767225600.0;  // 2026-01-01T00:00:00Z
    static constexpr double kSaneUntil = 2114380800.0;     // 2037-01-01T00:00:00Z
};

}  // namespace engine
