#include "engine/device/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"

namespace engine {
namespace {

struct Step {
    double at;
    std::vector<std::string> words;  // verb, then its arguments
    int line;
    std::string written;  // the text after the verb as written
    std::string text;     // the command's text as written (see TextStart); empty when it has none
};

struct State_Script {
    std::map<std::string, Script::Command> commands;
    std::map<std::string, Script::Check> checks;
    std::map<std::string, Script::Kind> kinds;  // verbs that are not plain inputs
    std::map<std::string, Script::TextStart> textStarts;  // verbs whose lines end in a text
    std::vector<Step> steps;
    size_t next = 0;
    bool hooked = false;
    Script::Tally tally;
    const Step* running = nullptr;  // the line whose command runs now
    std::string noted;              // what the running command added to its input line
};

// A key command's key: none when the word names no key the engine has.
std::optional<KeyCode> KeyOf_Script(const std::vector<std::string>& a, std::string& why) {
    KeyCode k = a.size() == 1 ? Input::KeyFromName(a[0]) : KeyCode::None;
    if (k != KeyCode::None) return k;
    why = a.size() == 1 ? "no such key '" + a[0] + "'" : "expected one key name";
    return std::nullopt;
}

bool NoArguments_Script(const std::vector<std::string>& a, std::string& why) {
    if (a.empty()) return true;
    why = "takes nothing after it";
    return false;
}

// "touch" alone, or at a screen point.
bool TouchShape_Script(const std::vector<std::string>& a, std::string& why) {
    return a.empty() || Script::ScreenPoint(a, why);
}

State_Script& St_Script() {
    static State_Script s;
    if (s.commands.empty()) {
        auto keyCheck = [](const std::vector<std::string>& a, std::string& why) {
            return KeyOf_Script(a, why).has_value();
        };
        s.commands["key"] = [](const std::vector<std::string>& a, std::string& why) {
            auto k = KeyOf_Script(a, why);
            if (k) Input::PressKey(*k);
            return k.has_value();
        };
        s.commands["back"] = [](const std::vector<std::string>&, std::string&) {
            Input::PressKey(KeyCode::Escape);
            return true;
        };
        s.commands["hold"] = [](const std::vector<std::string>& a, std::string& why) {
            auto k = KeyOf_Script(a, why);
            if (k) Input::HoldKey(*k);
            return k.has_value();
        };
        s.commands["release"] = [](const std::vector<std::string>& a, std::string& why) {
            auto k = KeyOf_Script(a, why);
            if (k) Input::ReleaseKey(*k);
            return k.has_value();
        };
        // A touch somewhere, or at a screen point.
        s.commands["touch"] = [](const std::vector<std::string>& a, std::string& why) {
            Touch t;
            if (!a.empty()) {
                auto point = Script::ScreenPoint(a, why);
                if (!point) return false;
                t.position = *point;
            }
            Input::SetTouches({t});
            return true;
        };
        s.commands["quit"] = [](const std::vector<std::string>&, std::string&) {
            Engine::Quit();
            return true;
        };
        for (const char* verb : {"key", "hold", "release"}) s.checks[verb] = keyCheck;
        for (const char* verb : {"back", "quit"}) s.checks[verb] = NoArguments_Script;
        s.checks["touch"] = TouchShape_Script;
    }
    return s;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

bool Blank_Script(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Calls `each` with every line of a text and its number: CR, LF and CRLF each end one. Lines are
// taken one at a time, so a text of blank lines costs no memory; false as soon as `each` is.
template <class Each>
bool EachLine_Script(const std::string& text, size_t from, Each each) {
    int number = 0;
    while (from < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", from), text.size());
        if (!each(text.substr(from, end - from), ++number)) return false;
        from = end + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
    }
    return true;
}

// A line cut into words. A "#" that starts a word starts a comment, unless the line's text has
// begun: the text (as its command's TextStart places it) runs to the line's end as written.
struct Words_Script {
    std::vector<std::string> words;     // "at", its seconds, the verb, then its arguments
    size_t restAt = 0;                  // where the text after the verb starts
    size_t textAt = std::string::npos;  // where the command's text starts, when it has one
    size_t end = 0;  // the end of what the line holds, a comment and trailing blanks left out
};

Words_Script Split_Script(const std::string& line,
                          const std::map<std::string, Script::TextStart>& textStarts) {
    Words_Script out;
    out.restAt = line.size();
    const Script::TextStart* textStart = nullptr;
    size_t i = 0;
    while (true) {
        while (i < line.size() && Blank_Script(line[i])) ++i;
        if (out.words.size() == 3) out.restAt = i;
        if (i >= line.size() || (line[i] == '#' && out.textAt == std::string::npos)) break;
        const size_t from = i;
        while (i < line.size() && !Blank_Script(line[i])) ++i;
        out.words.push_back(line.substr(from, i - from));
        out.end = i;
        if (out.words.size() == 3)
            if (auto found = textStarts.find(out.words[2]); found != textStarts.end())
                textStart = &found->second;
        if (textStart && out.textAt == std::string::npos && out.words.size() > 3 &&
            (*textStart)(out.words.size() - 4, out.words.back())) {
            out.textAt = i;
            while (out.textAt < line.size() && Blank_Script(line[out.textAt])) ++out.textAt;
        }
    }
    if (out.textAt > out.end) out.textAt = out.end;
    if (out.restAt > out.end) out.restAt = out.end;
    return out;
}

// A line as the trace shows it: its verb and the rest as written; a long one by its summary.
std::string Text_Script(const Step& step) {
    return Trace::Quoted(step.words[0] + (step.written.empty() ? "" : " " + step.written));
}

}  // namespace

bool Script::Load(const std::string& text, std::string& error) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    std::vector<Step> steps;
    int lineNo = 0;
    auto refuse = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + Trace::Quoted(why);
        return false;
    };
    const auto& s0 = St_Script();
    const size_t from =
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    const bool read = EachLine_Script(text, from, [&](const std::string& raw, int number) {
        lineNo = number;
        const Words_Script line = Split_Script(raw, s0.textStarts);
        const std::vector<std::string>& w = line.words;
        if (w.empty()) return true;
        std::optional<double> at;
        if (w.size() >= 3 && w[0] == "at") at = Decimal(w[1], 0, kLatest);
        if (!at)
            return refuse("expected 'at <seconds> <command> ...' (seconds a plain decimal up to 100000000)");
        std::vector<std::string> cmd(w.begin() + 2, w.end());
        if (!HasCommand(cmd[0])) return refuse("unknown command '" + cmd[0] + "'");
        if (auto check = s0.checks.find(cmd[0]); check != s0.checks.end()) {
            std::string why;
            if (!check->second(std::vector<std::string>(cmd.begin() + 1, cmd.end()), why))
                return refuse(cmd[0] + ": " + why);
        }
        const std::string written = raw.substr(line.restAt, line.end - line.restAt);
        const std::string typed = line.textAt == std::string::npos
                                      ? std::string()
                                      : raw.substr(line.textAt, line.end - line.textAt);
        steps.push_back({*at, std::move(cmd), lineNo, written, typed});
        return true;
    });
    if (!read) return false;
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    auto& s = St_Script();
    s.steps = std::move(steps);
    s.next = 0;
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddSystem(Engine::Pass::FrameStart, [] { RunDue(); });
    }
    return true;
}

void Script::RegisterCommand(const std::string& verb, Command command, Check check, Kind kind,
                             TextStart textStart) {
    auto& s = St_Script();
    if (textStart)
        s.textStarts[verb] = std::move(textStart);
    else
        s.textStarts.erase(verb);
    s.commands[verb] = std::move(command);
    if (check)
        s.checks[verb] = std::move(check);
    else
        s.checks.erase(verb);
    s.kinds[verb] = kind;
}
bool Script::HasCommand(const std::string& verb) {
    return St_Script().commands.count(verb) > 0;
}
bool Script::Pending() {
    return St_Script().next < St_Script().steps.size();
}

void Script::Reset() {
    St_Script().steps.clear();
    St_Script().next = 0;
    St_Script().tally = {};
}

const std::string& Script::Written() {
    static const std::string none;
    const Step* running = St_Script().running;
    return running ? running->written : none;
}

const std::string& Script::Text() {
    static const std::string none;
    const Step* running = St_Script().running;
    return running ? running->text : none;
}

void Script::Note(const std::string& text) {
    auto& s = St_Script();
    if (!s.running) return;
    s.noted += text;
    // Still waiting: the line goes out with the note.
    if (Trace::DropLead()) Trace::Lead("input", Text_Script(*s.running) + s.noted);  // escaped as it goes out
}

const Script::Tally& Script::Counts() {
    return St_Script().tally;
}

void Script::CountCheck(bool passed) {
    auto& tally = St_Script().tally;
    ++tally.checks;
    if (!passed) ++tally.checksFailed;
}

std::optional<Script::Unplayed> Script::NotPlayed() {
    const auto& s = St_Script();
    if (s.next >= s.steps.size()) return std::nullopt;
    const Step& first = s.steps[s.next];
    return Unplayed{static_cast<int>(s.steps.size() - s.next), first.line, first.at, Text_Script(first)};
}

void Script::RunDue() {
    auto& s = St_Script();
    while (s.next < s.steps.size() && s.steps[s.next].at <= Time::realtimeAsDouble() + 1e-9) {
        // Copied: a command may load another script.
        const Step step = s.steps[s.next++];
        std::vector<std::string> args(step.words.begin() + 1, step.words.end());
        const std::string what = Text_Script(step);
        // The line comes before whatever the input makes the game trace.
        Trace::Lead("input", what);
        bool ok = false;
        std::string why;
        s.running = &step;
        s.noted.clear();
        try {
            ok = s.commands[step.words[0]](args, why);
        } catch (const std::exception& e) {
            Log::Exception("script line " + std::to_string(step.line), e);
            why = e.what();
        }
        s.running = nullptr;
        const bool led = !Trace::DropLead();
        const auto kind = s.kinds.find(step.words[0]);
        if (kind != s.kinds.end() && kind->second == Kind::Check)
            CountCheck(ok);
        else if (!ok)
            ++s.tally.inputsFailed;
        if (ok) {
            if (!led) Trace::Line("input", what + s.noted);
            continue;
        }
        if (why.empty()) why = "not delivered";
        why = Trace::Shown(why);  // standard error shows it as the trace does
        Trace::Line("input", what + ": " + why);
        Log::Error("script line " + std::to_string(step.line) + ": " + what + ": " + why);
    }
}

std::optional<Vector2> Script::ScreenPoint(const std::vector<std::string>& words) {
    std::string why;
    return ScreenPoint(words, why);
}

std::optional<Vector2> Script::ScreenPoint(const std::vector<std::string>& words, std::string& why) {
    auto x = words.size() == 2 ? Decimal(words[0], -kFarthest, kFarthest) : std::nullopt;
    auto y = words.size() == 2 ? Decimal(words[1], -kFarthest, kFarthest) : std::nullopt;
    if (x && y) return Vector2(static_cast<float>(*x), static_cast<float>(*y));
    const std::string shown = "'" + Joined(words) + "'";
    why = TwoNumbers(words) ? shown + " is out of range: each number within " + kFarthestText
                            : shown + " is not two plain decimals";
    return std::nullopt;
}

bool Script::TwoNumbers(const std::vector<std::string>& words) {
    constexpr double kAny = std::numeric_limits<double>::max();
    return words.size() == 2 && Decimal(words[0], -kAny, kAny) && Decimal(words[1], -kAny, kAny);
}

std::optional<double> Script::Decimal(const std::string& word, double lowest, double highest) {
    size_t at = word.size() > 1 && word[0] == '-' && lowest < 0 ? 1 : 0;
    auto digits = [&] {
        const size_t from = at;
        while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
        return at > from;
    };
    if (!digits()) return std::nullopt;
    if (at < word.size() && word[at] == '.' && (++at, !digits())) return std::nullopt;
    if (at != word.size()) return std::nullopt;
    double value = 0;
    auto [end, failed] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failed != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

}  // namespace engine
