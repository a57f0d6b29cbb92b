// The benchmark program: Google Benchmark's console output, then the ratios the bench files declared,
// each from the median of its two benchmarks' repetitions.
//
// Each ratio's benchmarks (and those of the ratios sharing one with it) run in a process of their own,
// one group after another: what an earlier benchmark leaves behind (the heap, the physics world, the
// caches) would otherwise weigh on one side of a ratio and not the other, and a group would read
// differently in the full run than alone. The groups' samples come back through a file, and their
// results (--benchmark_out) through a file each, joined into the one asked for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ratios.h"

extern char** environ;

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

constexpr const char* kSamplesFlag = "--ratio-samples=";  // a group's process: where its samples go

// Every repetition's seconds per iteration, and its counters, by benchmark name (function and
// arguments only, so repetition and timing suffixes do not get in the way).
class Samples {
public:
    void Add(const std::string& name, double value) { seconds_[name].push_back(value); }
    void SetMedian(const std::string& name, double value) { medians_[name] = value; }

    void Write(std::ostream& out) const {
        for (const auto& [name, values] : seconds_)
            for (double v : values) out << "s " << name << ' ' << v << '\n';
        for (const auto& [name, v] : medians_) out << "m " << name << ' ' << v << '\n';
    }
    void Read(std::istream& in) {
        std::string kind, name;
        double v;
        while (in >> kind >> name >> v) {
            if (kind == "s") Add(name, v);
            else SetMedian(name, v);
        }
    }

    void PrintTable() const {
        bool any = false;
        for (const auto& r : Ratios()) any = any || (Median(r.numerator) >= 0 && Median(r.denominator) > 0);
        if (!any) return;
        std::printf("\n%-62s %10s %8s\n", "ratio of cost per item (medians)", "measured", "goal");
        int missed = 0;
        for (const auto& r : Ratios()) {
            double a = Median(r.numerator), b = Median(r.denominator);
            if (a < 0 || b <= 0) continue;  // filtered out of this run
            double ratio = (a / r.numeratorItems) / (b / r.denominatorItems);
            if (r.eitherWay && ratio < 1) ratio = 1 / ratio;
            bool ok = ratio <= r.goal;
            missed += ok ? 0 : 1;
            // A share far below one (a check against the start it is part of) needs more places.
            std::printf(ratio < 0.01 ? "%-62s %9.4fx %7.2fx  %s\n" : "%-62s %9.2fx %7.1fx  %s\n", r.label.c_str(),
                        ratio, r.goal, ok ? "ok" : "MISSED");
        }
        if (missed) std::printf("%d ratio(s) above their goal\n", missed);
        std::fflush(stdout);
    }

private:
    double Median(const std::string& name) const {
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

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(Samples& samples) : samples_(samples) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) {
                samples_.Add(name, perIteration);
                for (const auto& [counter, value] : run.counters) samples_.Add(name + "#" + counter, value);
            } else if (run.aggregate_name == "median") {
                samples_.SetMedian(name, perIteration);  // aggregates only
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    Samples& samples_;
};

// A listed benchmark's name without its run options ("BM_X/1000/repeats:3" gives "BM_X/1000").
std::string BaseName(const std::string& listed) {
    std::string base;
    std::stringstream parts(listed);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.find(':') != std::string::npos || part == "real_time" || part == "manual_time") break;
        base += (base.empty() ? "" : "/") + part;
    }
    return base;
}

std::string Self() {
    std::vector<char> path(4096);
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return n > 0 ? std::string(path.data(), static_cast<size_t>(n)) : std::string();
}

int Spawn(const std::vector<std::string>& args, const std::string& out) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!out.empty())
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Benchmarks tied by a ratio share a group; the rest run one to a group. Groups keep the order of
// the first benchmark each holds.
std::vector<std::vector<std::string>> Groups(const std::vector<std::string>& names) {
    std::map<std::string, std::string> parent;
    auto find = [&](std::string x) {
        while (parent.count(x) && parent[x] != x) x = parent[x];
        return x;
    };
    auto bare = [](const std::string& s) { return s.substr(0, s.find('#')); };
    for (const auto& n : names) parent[n] = n;
    for (const auto& r : Ratios()) {
        std::string a = bare(r.numerator), b = bare(r.denominator);
        if (!parent.count(a) || !parent.count(b)) continue;
        parent[find(a)] = find(b);
    }
    std::vector<std::vector<std::string>> groups;
    std::map<std::string, size_t> index;
    for (const auto& n : names) {
        std::string root = find(n);
        if (!index.count(root)) {
            index[root] = groups.size();
            groups.emplace_back();
        }
        groups[index[root]].push_back(n);
    }
    return groups;
}

// Where the run's results are asked to go (Google Benchmark's --benchmark_out), and in which form.
struct ResultsFile {
    std::string path;            // empty: not asked for
    std::string format = "json";  // json, csv or console
};

// One file of every group's results, as a single process would have written it: the JSON's
// benchmark lists joined under the first group's context, the CSV's rows under the first group's
// context and a header line each time the header changes, the console texts one after another.
bool JoinResults(const std::vector<std::string>& parts, const ResultsFile& results) {
    std::ofstream out(results.path, std::ios::trunc);
    if (results.format == "json") {
        nlohmann::json whole;
        for (const auto& part : parts) {
            std::ifstream in(part);
            nlohmann::json one = nlohmann::json::parse(in, nullptr, false);
            if (one.is_discarded() || !one.is_object()) continue;
            if (whole.is_null()) {
                whole = one;
                if (!whole.contains("benchmarks")) whole["benchmarks"] = nlohmann::json::array();
            } else if (one.contains("benchmarks")) {
                for (auto& b : one["benchmarks"]) whole["benchmarks"].push_back(b);
            }
        }
        out << (whole.is_null() ? nlohmann::json::object() : whole).dump(2) << '\n';
    } else {
        const bool csv = results.format == "csv";
        std::string header;  // the CSV header last written
        for (size_t i = 0; i < parts.size(); ++i) {
            std::ifstream in(parts[i]);
            bool rows = !csv || i == 0;  // past the machine's description, which the first part gives
            for (std::string line; std::getline(in, line);) {
                const bool isHeader = csv && line.rfind("name,", 0) == 0;
                if (isHeader) {
                    rows = true;
                    if (line == header) continue;
                    header = line;
                }
                if (rows) out << line << '\n';
            }
        }
    }
    return static_cast<bool>(out);
}

int RunGroups(const std::vector<std::string>& passed, const std::string& filter, const ResultsFile& results) {
    const std::string self = Self();
    char folder[] = "/tmp/longshot_bench_XXXXXX";
    if (self.empty() || !mkdtemp(folder)) {
        std::fprintf(stderr, "bench: cannot start the groups' processes\n");
        return 1;
    }
    const std::string listFile = std::string(folder) + "/list";
    if (Spawn({self, "--benchmark_list_tests=true", "--benchmark_filter=" + filter}, listFile) != 0) {
        std::fprintf(stderr, "bench: listing the benchmarks failed\n");
        return 1;
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::ifstream list(listFile);
    for (std::string line; std::getline(list, line);)
        if (std::string base = BaseName(line); !base.empty() && seen.insert(base).second)
            names.push_back(base);
    Samples samples;
    std::vector<std::string> parts;  // each group's results, joined at the end
    int failed = 0;
    int n = 0;
    for (const auto& group : Groups(names)) {
        std::string regex = "^(";
        for (size_t i = 0; i < group.size(); ++i) regex += (i ? "|" : "") + group[i];
        regex += ")(/|$)";
        const std::string file = std::string(folder) + "/samples" + std::to_string(n++);
        std::vector<std::string> args{self, "--benchmark_filter=" + regex, kSamplesFlag + file};
        args.insert(args.end(), passed.begin(), passed.end());
        // Each group writes a part of its own: one shared file would keep the last group's only.
        if (!results.path.empty()) {
            parts.push_back(std::string(folder) + "/results" + std::to_string(n - 1));
            args.push_back("--benchmark_out=" + parts.back());
            args.push_back("--benchmark_out_format=" + results.format);
        }
        std::fflush(stdout);
        if (Spawn(args, "") != 0) ++failed;
        std::ifstream in(file);
        samples.Read(in);
        std::remove(file.c_str());
    }
    if (!results.path.empty() && !JoinResults(parts, results)) {
        std::fprintf(stderr, "bench: cannot write the results to '%s'\n", results.path.c_str());
        ++failed;
    }
    for (const auto& part : parts) std::remove(part.c_str());
    std::remove(listFile.c_str());
    rmdir(folder);
    samples.PrintTable();
    if (failed) std::printf("%d group(s) failed\n", failed);
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Read before Google Benchmark takes its own flags out: the filter picks the groups, the rest
    // (repetitions, time units, ...) go to every group's process.
    std::string samplesFile, filter = ".";
    bool listing = false;
    std::vector<std::string> passed;
    bench::ResultsFile results;  // the groups' results are joined into it
    static const std::string kOut = "--benchmark_out=", kOutFormat = "--benchmark_out_format=";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind(bench::kSamplesFlag, 0) == 0)
            samplesFile = a.substr(std::string(bench::kSamplesFlag).size());
        else if (a.rfind("--benchmark_filter=", 0) == 0) filter = a.substr(19);
        else if (a.rfind("--benchmark_list_tests", 0) == 0) listing = true;
        else if (a.rfind(kOut, 0) == 0) results.path = a.substr(kOut.size());
        else if (a.rfind(kOutFormat, 0) == 0) results.format = a.substr(kOutFormat.size());
        else passed.push_back(a);
    }
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]).rfind(bench::kSamplesFlag, 0) != 0) rest.push_back(argv[i]);
    int n = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
    if (!listing && samplesFile.empty()) return bench::RunGroups(passed, filter, results);
    bench::Samples samples;
    bench::RatioReporter reporter(samples);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!samplesFile.empty()) {
        std::ofstream out(samplesFile);
        samples.Write(out);
    }
    return 0;
}
