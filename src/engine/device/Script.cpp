#include "engine/device/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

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
};

struct State_Script {
    std::map<std::string, Script::Command> commands;
    std::map<std::string, Script::Check> checks;
    std::vector<Step> steps;
    size_t next = 0;
    bool hooked = false;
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
    if (a.empty() || Script::ScreenPoint(a)) return true;
    why = "not a screen point";
    return false;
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
                auto point = Script::ScreenPoint(a);
                if (!point) {
                    why = "not a screen point";
                    return false;
                }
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

}  // namespace

bool Script::Load(const std::string& text, std::string& error) {
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                              ? text.substr(kByteOrderMark.size())
                              : text);
    std::string raw;
    std::vector<Step> steps;
    int lineNo = 0;
    auto refuse = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + Shown(why);
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw = raw.substr(0, hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        std::optional<double> at;
        if (w.size() >= 3 && w[0] == "at") at = Decimal(w[1], 0, kLatest);
        if (!at)
            return refuse("expected 'at <seconds> <command> ...' (seconds a plain decimal up to 100000000)");
        std::vector<std::string> cmd(w.begin() + 2, w.end());
        if (!HasCommand(cmd[0])) return refuse("unknown command '" + cmd[0] + "'");
        auto& checks = St_Script().checks;
        if (auto check = checks.find(cmd[0]); check != checks.end()) {
            std::string why;
            if (!check->second(std::vector<std::string>(cmd.begin() + 1, cmd.end()), why))
                return refuse(cmd[0] + ": " + why);
        }
        steps.push_back({*at, cmd, lineNo});
    }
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

void Script::RegisterCommand(const std::string& verb, Command command, Check check) {
    auto& s = St_Script();
    s.commands[verb] = std::move(command);
    if (check)
        s.checks[verb] = std::move(check);
    else
        s.checks.erase(verb);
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
}

void Script::RunDue() {
    auto& s = St_Script();
    while (s.next < s.steps.size() && s.steps[s.next].at <= Time::realtimeAsDouble() + 1e-9) {
        auto& step = s.steps[s.next++];
        std::vector<std::string> args(step.words.begin() + 1, step.words.end());
        const std::string what = Shown(Joined(step.words));
        // The line comes before whatever the input makes the game trace.
        Trace::Lead("input", what);
        bool ok = false;
        std::string why;
        try {
            ok = s.commands[step.words[0]](args, why);
        } catch (const std::exception& e) {
            Log::Exception("script line " + std::to_string(step.line), e);
            why = e.what();
        }
        const bool led = !Trace::DropLead();
        if (ok) {
            if (!led) Trace::Line("input", what);
            continue;
        }
        if (why.empty()) why = "not delivered";
        why = Shown(why);
        Trace::Line("input", what + ": " + why);
        Log::Error("script line " + std::to_string(step.line) + ": " + what + ": " + why);
    }
}

std::optional<Vector2> Script::ScreenPoint(const std::vector<std::string>& words) {
    if (words.size() != 2) return std::nullopt;
    auto x = Decimal(words[0], -kFarthest, kFarthest), y = Decimal(words[1], -kFarthest, kFarthest);
    if (!x || !y) return std::nullopt;
    return Vector2(static_cast<float>(*x), static_cast<float>(*y));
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

std::string Script::Shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F) {
            out += static_cast<char>(c);
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", c);
        out += code;
    }
    return out;
}

}  // namespace engine
