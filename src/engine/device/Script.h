#pragma once
// Timed input for the program and for end-to-end tests. One command a line:
//   at 1.5 key escape      at 2 tap MainUIRoot/PopUI/BtnOk      # comments and blank lines are skipped
// Times are seconds of unscaled time since start-up. Facilities register further commands.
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

    // Two words that are numbers, as a screen point in pixels; none otherwise.
    static std::optional<Vector2> ScreenPoint(const std::vector<std::string>& words);
};

}  // namespace engine
