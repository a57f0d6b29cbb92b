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
    // False for an instant no real clock shows: before 2000, or more than 100 years past `reference`
    // (UTC seconds). The window keeps every reading a real date and every offset far inside 64 bits.
    static bool IsSaneInstant(double utcSeconds, double reference);
    static constexpr double kDefaultStart = 1767225600.0;  // 2026-01-01T00:00:00Z
};

}  // namespace engine
