#pragma once
// SIGHUP (the terminal closed), SIGINT and SIGTERM as a request to stop: the program ends at the end
// of the frame it is in and keeps what a normal end keeps (the device clock, the trace's last line),
// instead of dying mid-write. A second signal while it finishes ends it at once, as the system would.
namespace engine {

class StopSignals {
public:
    // From now on the three signals only set the request; one the process was started with ignored
    // stays ignored. SIGPIPE is ignored, so a closed output fails its write (Trace::OutputFailed).
    static void Catch();
    static int Caught();  // the signal that asked the run to stop; 0 while none has
    static const char* Name(int signal);  // "SIGHUP", "SIGINT", "SIGTERM"
    static void Reset();  // tests: no request, the system's own handling back
};

}  // namespace engine
