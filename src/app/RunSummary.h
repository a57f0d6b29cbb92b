#pragma once
// The end of a program run as a player would want it told: the player's money, energy and level,
// the stages won and lost in this run and the script's failed checks (the trace's last lines), and
// a script that did not finish or held a failed check (standard error and the exit status). While
// a quiet run goes, a terminal shows how far it is.
#include <string>
#include <vector>

class RunSummary {
public:
    // Exit statuses beside 0 (all well), 1 (the start stopped) and 2 (a usage error).
    static constexpr int kScriptUnfinished = 3;  // script lines after the last frame were not played
    static constexpr int kChecksFailed = 4;      // a check of the script failed

    // The summary's trace lines, the last one counting the failed checks.
    static std::vector<std::string> Lines();
    // Traces the summary, says on standard error what did not go as written, and gives the status.
    // Lines left unplayed count only in a script that was asked for: --frames may cut the built-in
    // run short.
    static int Finish(bool scriptAsked);

    // --- progress of a quiet run on a terminal (standard error) ---
    // Whether standard error is a terminal.
    static bool OnTerminal();
    // After `frame` of `frames`: rewrites the progress line when its percentage moved.
    void Progress(int frame, int frames);
    // Clears the progress line, so a quiet run leaves nothing behind.
    void Clear();

private:
    int shownPercent_ = -1;  // none shown yet
};
