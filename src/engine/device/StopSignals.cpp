#include "engine/device/StopSignals.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t caught_StopSignals = 0;

void OnSignal_StopSignals(int signal) {
    caught_StopSignals = signal;
}

// `keepIgnored`: a signal the run was started with ignored (a job in the background of a script)
// stays ignored, as the one who started it asked.
void Install_StopSignals(void (*handler)(int), int flags, bool keepIgnored) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (keepIgnored && sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void StopSignals::Catch() {
    // Restarted calls keep a write under way whole; the handler then gives way to the default.
    Install_StopSignals(OnSignal_StopSignals, SA_RESTART | SA_RESETHAND, true);
    // A reader that went away (`longshot | head -1`) fails the trace's write instead of killing the
    // run mid-frame: the trace stops and the run ends at its frame, keeping what a normal end keeps.
    std::signal(SIGPIPE, SIG_IGN);
}

int StopSignals::Caught() {
    return caught_StopSignals;
}

const char* StopSignals::Name(int signal) {
    return signal == SIGHUP    ? "SIGHUP"
           : signal == SIGINT  ? "SIGINT"
           : signal == SIGTERM ? "SIGTERM"
                               : "a signal";
}

void StopSignals::Reset() {
    Install_StopSignals(SIG_DFL, 0, false);
    std::signal(SIGPIPE, SIG_DFL);
    caught_StopSignals = 0;
}

}  // namespace engine
