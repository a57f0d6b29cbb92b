/*
 * Builds the closing report of a run from the loaded role, the recorded stage verdicts and the
 * script's tally, and turns the outcome into an exit status. Finish traces the lines first, then
 * writes problems to standard error. Progress and Clear share the last shown percentage, which
 * decides whether anything is drawn or wiped.
 */
#include "app/RunSummary.h"

#include <unistd.h>

#include <cstdio>

#include "common/RunRecord.h"
#include "engine/core/Log.h"
#include "engine/device/Script.h"
#include "progression/UserRoleManager.h"
#include "ui/widgets/TopMenu.h"

namespace {

// "won 2 [100101, 100102], lost 0".
std::string Verdicts_RunSummary() {
    std::string won, lost;
    int wins = 0, losses = 0;
    for (const auto& v : RunRecord::Instance().Verdicts()) {
        std::string& list = v.won ? won : lost;
        list += (list.empty() ? "" : ", ") + std::to_string(v.stage);
        ++(v.won ? wins : losses);
    }
    // A count of 0 has an empty list, so the brackets are dropped and "lost 0" stands alone.
    auto part = [](int n, const std::string& list) {
        return std::to_string(n) + (list.empty() ? std::string() : " [" + list + "]");
    };
    return "won " + part(wins, won) + ", lost " + part(losses, lost);
}

std::string Seconds_RunSummary(double seconds) {
    char text[32];
    // %.10g drops trailing zeros: 12.5 prints as "12.5" and 3.0 as "3".
    std::snprintf(text, sizeof text, "%.10g", seconds);
    return text;
}

}  // namespace

std::vector<std::string> RunSummary::Lines() {
    std::vector<std::string> lines;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (role) {
        const auto& r = role->srvData;
        lines.push_back("player LV." + std::to_string(r.lv) + ": gold " + TopMenu::ConvertInt(r.gold) + ", diamonds " +
                        TopMenu::ConvertInt(r.diamond) + ", energy " + std::to_string(r.ep));
    } else {
        lines.push_back("no player was loaded");
    }
    lines.push_back("stages this run: " + Verdicts_RunSummary());
    const auto& tally = engine::Script::Counts();
    lines.push_back("checks failed " + std::to_string(tally.checksFailed) + " of " + std::to_string(tally.checks) +
                    "; inputs not delivered " + std::to_string(tally.inputsFailed));
    return lines;
}

int RunSummary::Finish(bool scriptAsked) {
    for (const auto& line : Lines()) engine::Trace::Line("summary", line);
    int status = 0;
    if (auto left = engine::Script::NotPlayed(); left && scriptAsked) {
        std::fprintf(stderr, "longshot: the script did not finish: %d line%s not played, the first line %d (at %s s): %s\n",
                     left->count, left->count == 1 ? " was" : "s were", left->line, Seconds_RunSummary(left->at).c_str(),
                     left->text.c_str());
        status = kScriptUnfinished;
    }
    // Tested last so that it wins: a run with both unplayed lines and failed checks prints both
    // messages but returns kChecksFailed.
    if (const auto& tally = engine::Script::Counts(); tally.checksFailed > 0) {
        std::fprintf(stderr, "longshot: %d of %d checks failed\n", tally.checksFailed, tally.checks);
        status = kChecksFailed;
    }
    return status;
}

bool RunSummary::OnTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void RunSummary::Progress(int frame, int frames) {
    // Widened before multiplying, since frame * 100 would overflow an int past about 21 million
    // frames. Frame 50 of 300 gives 16; a run of 0 frames counts as complete.
    const int percent = frames > 0 ? static_cast<int>(static_cast<long long>(frame) * 100 / frames) : 100;
    if (percent == shownPercent_) return;
    shownPercent_ = percent;
    std::fprintf(stderr, "\rlongshot: %3d%% (frame %d of %d)", percent, frame, frames);
    std::fflush(stderr);
}

void RunSummary::Clear() {
    // Nothing is erased unless a percentage was drawn, so output without a progress line gets no
    // escape codes.
    if (shownPercent_ < 0) return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    // Back to the initial value, so a later Progress call draws again even at the same percentage.
    shownPercent_ = -1;
}
