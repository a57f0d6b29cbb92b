#pragma once
// Comparisons printed after the run: the cost per item of one benchmark over another's, measured in
// the same run, against the goal we hold it to. Each bench file declares its own next to its benchmarks.
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string label;
    // A benchmark's full name ("BM_EngineFrame/1000") for its time per iteration, or with one of its
    // counters ("BM_SyncBlock#raw_ms") for that counter.
    std::string numerator;
    double numeratorItems;  // items one iteration of it handles
    std::string denominator;
    double denominatorItems;
    double goal;          // the ratio must stay at or below it
    bool eitherWay = false;  // compare the larger over the smaller (a flatness check)
};

// Call from a static initialiser; returns true so it can initialise a bool.
bool AddRatio(Ratio ratio);
const std::vector<Ratio>& Ratios();

}  // namespace bench
