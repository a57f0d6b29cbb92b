#pragma once
// Timed input for the program and for end-to-end tests. One command a line:
//   at 1.5 key escape      at 2 tap MainUIRoot/PopUI/BtnOk      # comments and blank lines are skipped
// Times are seconds of unscaled time since start-up, plain decimals ("12", "0.5") up to kLatest; a
// leading UTF-8 byte-order mark is skipped. Facilities register further commands, each with the check
// that refuses a bad line at load.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Script {
public:
    // Delivers its input and gives true, or gives false and says why in `why` ("nothing there",
    // "no such key"). Either way the trace gets one "input" line, so a script's author sees it.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& why)>;
    // Whether a line's arguments have the command's shape, with why not in `why`; run by Load.
    using Check = std::function<bool(const std::vector<std::string>& args, std::string& why)>;

    // Parses the whole text; false with a message naming the first bad line.
    static bool Load(const std::string& text, std::string& error);
    static void RegisterCommand(const std::string& verb, Command command, Check check = nullptr);
    static bool HasCommand(const std::string& verb);
    // True while commands are still waiting for their time.
    static bool Pending();
    // Runs every command whose time has come (the frame loop calls it at the frame start).
    static void RunDue();
    static void Reset();  // tests: no command waiting; the registered commands stay

    // Two words that are plain decimals ("-12.5") within kFarthest, as a screen point in pixels;
    // none otherwise.
    static std::optional<Vector2> ScreenPoint(const std::vector<std::string>& words);
    // A plain decimal: digits, a "." and digits after it maybe, a "-" before them where `lowest` is
    // below 0; no "+", exponent, hexadecimal, blank or infinity. None outside [lowest, highest].
    static std::optional<double> Decimal(const std::string& word, double lowest, double highest);
    // The text with control bytes shown as "\x01", so a script's line reaches the trace and the log
    // as one readable line.
    static std::string Shown(const std::string& text);

    static constexpr double kLatest = 100000000;  // the latest time of a line, in seconds
    static constexpr double kFarthest = 1000000;  // the farthest screen point or move, in pixels
};

}  // namespace engine
