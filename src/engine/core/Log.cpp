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
    bool failed = false;  // a line could not be written to standard output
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
// The length of the valid UTF-8 character at `at` that is no control; 0 for a byte to escape.
size_t ShownCharacter_Log(const std::string& text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    if (c < 0x80) return c >= 0x20 && c != 0x7F ? 1 : 0;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;   // no overlong form
        if (c == 0xED) high = 0x9F;  // no surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    if (c == 0xC2 && byte(at + 1) <= 0x9F) return 0;  // U+0080 ... U+009F, the C1 controls
    return length;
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
std::string Trace::Shown(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = ShownCharacter_Log(text, at)) {
            out.append(text, at, length);
            at += length;
            continue;
        }
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(text[at++]));
        out += code;
    }
    return out;
}

std::string Trace::Summary(const std::string& name, const std::string& text) {
    constexpr size_t kQuoted = 64;  // bytes of the text quoted
    // Cut before a character the limit would split, so its bytes are not shown as escapes.
    size_t cut = 0;
    while (cut < text.size() && cut < kQuoted) {
        const size_t length = ShownCharacter_Log(text, cut);
        if (length == 0) {
            ++cut;
        } else if (cut + length <= kQuoted) {
            cut += length;
        } else {
            break;
        }
    }
    return Shown(name) + " (" + std::to_string(text.size()) + " bytes): " + Shown(text.substr(0, cut)) +
           (text.size() > cut ? "..." : "");
}

std::string Trace::Quoted(const std::string& text) {
    constexpr size_t kWhole = 256;  // bytes quoted whole
    return text.size() > kWhole ? Summary("text", text) : Shown(text);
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
    // Whatever a line quotes (a callback, a reply, a parser's message on it) shows as one readable
    // line: control bytes and bytes that are not UTF-8 escaped, as Shown does.
    std::string line = head + Shown(text);
    if (s.capture) s.captured.push_back(line);
    if (!s.enabled) return;
    // A closed or gone standard output: the trace stops rather than fail on every line.
    if (std::printf("%s\n", line.c_str()) < 0 || std::ferror(stdout)) {
        s.enabled = false;
        s.failed = true;
    }
}
bool Trace::OutputFailed() {
    return TState().failed;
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
