#pragma once
// The engine log (caught exceptions, errors, a few platform lines) and the program's trace.
#include <exception>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static void Error(const std::string& text);
    static void Warning(const std::string& text);
    static void Info(const std::string& text);
    // A caught exception, with where it was caught.
    static void Exception(const std::string& where, const std::exception& e);
    static void Exception(const std::string& where);  // from inside a catch (...)

    // Every line written while keeping is on (tests turn it on to read them; a run keeps none, so a
    // long one grows nothing here); each is echoed to stderr unless silenced.
    static const std::vector<std::string>& Lines();
    static bool Contains(const std::string& fragment);
    static void ClearLines();
    static void KeepLines(bool on);
    static void SetEcho(bool echo);
    static void Reset();  // tests: no lines, echo on, as at the start of a run
};

// The readable trace of the program: "   1.517 start    step 2 ...". Off unless enabled.
class Trace {
public:
    static void Enable(bool on);
    static bool Enabled();
    static void SetVerbose(bool on);
    static bool Verbose();
    static void Line(const std::string& category, const std::string& text);
    // A line could not be written to standard output (a reader that went away, a closed output):
    // the trace is off from then on, and the program ends its run.
    static bool OutputFailed();
    // How a line quotes a text from outside, which may run to megabytes: "name (N bytes): first
    // 64 bytes...", on one line, shown as Shown does.
    static std::string Summary(const std::string& name, const std::string& text);
    // The text with control bytes (C0, DEL and C1) and bytes that are not valid UTF-8 shown as "\x01",
    // so outside text reaches the trace and the log as one readable line.
    static std::string Shown(const std::string& text);
    // Shown, or for a text of more than 256 bytes its summary ("text (N bytes): ...").
    static std::string Quoted(const std::string& text);
    // A line that goes out just before the next one, so what caused the lines after it comes first;
    // DropLead forgets it and says whether it was still waiting.
    static void Lead(const std::string& category, const std::string& text);
    static bool DropLead();
    // Lines kept while capture is on (tests that check the trace).
    static void Capture(bool on);
    static const std::vector<std::string>& Captured();
    static void Reset();  // tests: off, nothing captured
};

}  // namespace engine
