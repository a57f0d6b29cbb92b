#include "engine/device/Script.h"

#include <algorithm>
#include <cmath>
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
    KeyCode k = a.empty() ? KeyCode::None : Input::KeyFromName(a[0]);
    if (k != KeyCode::None) return k;
    why = "no such key";
    return std::nullopt;
}

State_Script& St_Script() {
    static State_Script s;
    if (s.commands.empty()) {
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
    std::istringstream in(text);
    std::string raw;
    std::vector<Step> steps;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw = raw.substr(0, hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        double at = 0;
        try {
            if (w.size() < 3 || w[0] != "at") throw std::invalid_argument("shape");
            size_t used = 0;
            at = std::stod(w[1], &used);
            if (used != w[1].size() || !std::isfinite(at) || at < 0) throw std::invalid_argument("time");
        } catch (const std::exception&) {
            error = "line " + std::to_string(lineNo) + ": expected 'at <seconds> <command> ...'";
            return false;
        }
        std::vector<std::string> cmd(w.begin() + 2, w.end());
        if (!HasCommand(cmd[0])) {
            error = "line " + std::to_string(lineNo) + ": unknown command '" + cmd[0] + "'";
            return false;
        }
        auto& checks = St_Script().checks;
        if (auto check = checks.find(cmd[0]); check != checks.end()) {
            std::string why;
            if (!check->second(std::vector<std::string>(cmd.begin() + 1, cmd.end()), why)) {
                error = "line " + std::to_string(lineNo) + ": " + cmd[0] + ": " + why;
                return false;
            }
        }
        steps.push_back({at, cmd, lineNo});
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
        bool ok = false;
        std::string why;
        try {
            ok = s.commands[step.words[0]](args, why);
        } catch (const std::exception& e) {
            Log::Exception("script line " + std::to_string(step.line), e);
            why = e.what();
        }
        const std::string what = Joined(step.words);
        if (ok) {
            Trace::Line("input", what);
            continue;
        }
        if (why.empty()) why = "not delivered";
        Trace::Line("input", what + ": " + why);
        Log::Error("script line " + std::to_string(step.line) + ": " + what + ": " + why);
    }
}

std::optional<Vector2> Script::ScreenPoint(const std::vector<std::string>& words) {
    if (words.size() != 2) return std::nullopt;
    Vector2 point;
    for (int i = 0; i < 2; ++i) {
        try {
            size_t used = 0;
            point[i] = std::stof(words[i], &used);
            if (used != words[i].size() || !std::isfinite(point[i])) return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return point;
}

}  // namespace engine
