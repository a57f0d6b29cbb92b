#include "engine/core/Log.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};
LogState& State_Log() {
    static LogState s;
    return s;
}
bool keepingLines_Log = false;  // apart from the state: Reset leaves it
struct TraceState {
    bool enabled = false;
    bool verbose = false;
    bool capture = false;
    std::vector<std::string> captured;
    std::optional<std::pair<std::string, std::string>> lead;  // category, text
};
TraceState& TState() {
    static TraceState s;
    return s;
}
void Write(const std::string& level, const std::string& text) {
    auto& s = State_Log();
    std::string line = level + ": " + text;
    if (keepingLines_Log) s.lines.push_back(line);
    if (s.echo) std::fprintf(stderr, "[engine] %s\n", line.c_str());
}
}  // namespace

void Log::Error(const std::string& text) { Write("error", text); }
void Log::Warning(const std::string& text) { Write("warning", text); }
void Log::Info(const std::string& text) { Write("info", text); }
void Log::Exception(const std::string& where, const std::exception& e) {
    Write("exception", where + ": " + e.what());
}
void Log::Exception(const std::string& where) { Write("exception", where + ": unknown exception"); }
const std::vector<std::string>& Log::Lines() {
    return State_Log().lines;
}
bool Log::Contains(const std::string& fragment) {
    for (auto& l : State_Log().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::ClearLines() {
    State_Log().lines.clear();
}
void Log::KeepLines(bool on) {
    keepingLines_Log = on;
    if (!on) State_Log().lines = {};
}
void Log::SetEcho(bool echo) {
    State_Log().echo = echo;
}
void Log::Reset() {
    State_Log() = LogState{};
}

void Trace::Enable(bool on) { TState().enabled = on; }
bool Trace::Enabled() { return TState().enabled; }
void Trace::SetVerbose(bool on) { TState().verbose = on; }
bool Trace::Verbose() { return TState().verbose; }
std::string Trace::Summary(const std::string& name, const std::string& text) {
    constexpr size_t kQuoted = 64;  // bytes of the text quoted
    std::string prefix = text.substr(0, kQuoted);
    for (char& c : prefix)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return name + " (" + std::to_string(text.size()) + " bytes): " + prefix + (text.size() > kQuoted ? "..." : "");
}

void Trace::Line(const std::string& category, const std::string& text) {
    auto& s = TState();
    if (!s.enabled && !s.capture) return;
    if (s.lead) {
        auto lead = std::move(*s.lead);
        s.lead.reset();
        Line(lead.first, lead.second);
    }
    char head[48];
    std::snprintf(head, sizeof head, "%8.3f %-8s ", Time::realtimeAsDouble(), category.c_str());
    std::string line = head + text;
    if (s.capture) s.captured.push_back(line);
    if (s.enabled) std::printf("%s\n", line.c_str());
}
void Trace::Lead(const std::string& category, const std::string& text) {
    TState().lead = std::make_pair(category, text);
}
bool Trace::DropLead() {
    const bool waiting = TState().lead.has_value();
    TState().lead.reset();
    return waiting;
}
void Trace::Capture(bool on) { TState().capture = on; }
const std::vector<std::string>& Trace::Captured() { return TState().captured; }
void Trace::Reset() { TState() = TraceState{}; }

}  // namespace engine
