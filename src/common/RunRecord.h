#pragma once
// What this run of the program has played, for the summary at its end: each stage's verdict in
// the order they fell.
#include <vector>

class RunRecord {
public:
    struct Verdict {
        int stage = 0;  // the sub-level id
        bool won = false;
    };

    // Created on first access, kept for the run (released with the managers in tests).
    static RunRecord& Instance();

    void StageEnded(int stage, bool won) { verdicts_.push_back({stage, won}); }
    const std::vector<Verdict>& Verdicts() const { return verdicts_; }

private:
    RunRecord() = default;
    std::vector<Verdict> verdicts_;
};
