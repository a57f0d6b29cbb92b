#pragma once
// Timed input for the program and for end-to-end tests. One command a line:
//   at 1.5 key escape      at 2 tap MainUIRoot/PopUI/BtnOk      # comments and blank lines are skipped
// Times are seconds of unscaled time since start-up. Facilities register further commands.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Script {
public:
    using Command = std::function<bool(const std::vector<std::string>& args)>;

    // Parses the whole text; false with a message naming the first bad line.
    static bool Load(const std::string& text, std::string& error);
    static void RegisterCommand(const std::string& verb, Command command);
    static bool HasCommand(const std::string& verb);
    // True while commands are still waiting for their time.
    static bool Pending();
    // Runs every command whose time has come (the frame loop calls it at the frame start).
    static void RunDue();
};

}  // namespace engine
