#pragma once
// Timed input for the program and for end-to-end tests. One command a line:
//   at 1.5 key escape      at 2 tap MainUIRoot/PopUI/BtnOk      # comments and blank lines are skipped
// A "#" that starts a word starts a comment, except in a command's text (TextStart), which runs to
// the line's end as written. Times are seconds of unscaled time since start-up, plain decimals
// ("12", "0.5") up to kLatest; a leading UTF-8 byte-order mark is skipped; CR, LF and CRLF each end a
// line. Facilities register further commands, each with the check that refuses a bad line at load.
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

    // An input acts on the game; a check ("reach") only looks, and the run counts its failures apart.
    enum class Kind { Input, Check };
    // For a command whose line ends in a text: whether the text starts after this argument (its
    // index, 0 the first after the verb), as after the "=" of "type <path> = <text>". From there to
    // the line's end the line is that text as written, blanks and "#" kept (trailing blanks left out).
    using TextStart = std::function<bool(size_t index, const std::string& word)>;

    // Parses the whole text; false with a message naming the first bad line.
    static bool Load(const std::string& text, std::string& error);
    static void RegisterCommand(const std::string& verb, Command command, Check check = nullptr,
                                Kind kind = Kind::Input, TextStart textStart = nullptr);
    static bool HasCommand(const std::string& verb);
    // True while commands are still waiting for their time.
    static bool Pending();
    // Runs every command whose time has come (the frame loop calls it at the frame start).
    static void RunDue();
    static void Reset();  // tests: no command waiting, nothing counted; the registered commands stay

    // --- while a command runs ---
    // The running line's text after its verb as written, blanks kept (a comment and the line's
    // trailing blanks left out); empty outside a command.
    static const std::string& Written();
    // The running line's text, where its command has one (TextStart); empty otherwise.
    static const std::string& Text();
    // Added to the running line's "input" trace line, so it tells what the input reached.
    static void Note(const std::string& text);

    // --- how the run went ---
    struct Tally {
        int checks = 0;        // check lines run
        int checksFailed = 0;
        int inputsFailed = 0;  // input lines that could not be delivered ("nothing there")
    };
    static const Tally& Counts();
    // A check that ran outside a script line (the program's own), counted with the script's.
    static void CountCheck(bool passed);
    // The lines whose time has not come: how many, and the first of them.
    struct Unplayed {
        int count = 0;
        int line = 0;  // its line number in the script
        double at = 0;
        std::string text;  // shown as the trace shows it
    };
    static std::optional<Unplayed> NotPlayed();

    // Two words that are plain decimals ("-12.5") within kFarthest, as a screen point in pixels;
    // none otherwise, with why in `why` when asked ("'x y' is out of range: ..." names the limit).
    static std::optional<Vector2> ScreenPoint(const std::vector<std::string>& words);
    static std::optional<Vector2> ScreenPoint(const std::vector<std::string>& words, std::string& why);
    // Two plain decimals, whatever their size: a screen point the line meant, in range or not.
    static bool TwoNumbers(const std::vector<std::string>& words);
    // A plain decimal: digits, a "." and digits after it maybe, a "-" before them where `lowest` is
    // below 0; no "+", exponent, hexadecimal, blank or infinity. None outside [lowest, highest].
    static std::optional<double> Decimal(const std::string& word, double lowest, double highest);

    static constexpr double kLatest = 100000000;  // the latest time of a line, in seconds
    static constexpr double kFarthest = 1000000;  // the farthest screen point or move, in pixels
    static constexpr const char* kFarthestText = "\xC2\xB1" "1,000,000 px";  // kFarthest as messages give it (UTF-8 "±")
};

}  // namespace engine
