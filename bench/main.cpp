// The benchmark program: Google Benchmark's console output, then the ratios the bench files declared,
// each from the median of its two benchmarks' repetitions in this run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Ratios.h"

namespace bench {

namespace {
std::vector<Ratio>& List() {
    static std::vector<Ratio> list;
    return list;
}
}  // namespace

bool AddRatio(Ratio ratio) {
    List().push_back(std::move(ratio));
    return true;
}
const std::vector<Ratio>& Ratios() { return List(); }

namespace {

// Keeps every repetition's seconds per iteration, and its counters, by benchmark name (function and
// arguments only, so repetition and timing suffixes do not get in the way).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                seconds_[name].push_back(perIteration);
                for (const auto& [counter, value] : run.counters) seconds_[name + "#" + counter].push_back(value);
            } else if (run.aggregate_name == "median") {
                medians_[name] = perIteration;  // aggregates only
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        bool any = false;
        for (const auto& r : Ratios()) any = any || (Median(r.numerator) >= 0 && Median(r.denominator) > 0);
        if (!any) return;
        std::printf("\n%-62s %10s %8s\n", "ratio of cost per item (medians, this run)", "measured", "goal");
        int missed = 0;
        for (const auto& r : Ratios()) {
            double a = Median(r.numerator), b = Median(r.denominator);
            if (a < 0 || b <= 0) continue;  // filtered out of this run
            double ratio = (a / r.numeratorItems) / (b / r.denominatorItems);
            if (r.eitherWay && ratio < 1) ratio = 1 / ratio;
            bool ok = ratio <= r.goal;
            missed += ok ? 0 : 1;
            std::printf("%-62s %9.2fx %7.1fx  %s\n", r.label.c_str(), ratio, r.goal, ok ? "ok" : "MISSED");
        }
        if (missed) std::printf("%d ratio(s) above their goal\n", missed);
    }

private:
    double Median(const std::string& name) {
        if (auto m = medians_.find(name); m != medians_.end()) return m->second;
        auto it = seconds_.find(name);
        if (it == seconds_.end() || it->second.empty()) return -1;
        auto v = it->second;
        std::sort(v.begin(), v.end());
        size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    std::map<std::string, std::vector<double>> seconds_;  // each repetition's
    std::map<std::string, double> medians_;               // when only aggregates are reported
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
