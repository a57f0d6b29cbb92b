// The benchmark program as `make bench` runs it: each ratio group in a process of its own, and the
// results file Google Benchmark's --benchmark_out asks for holding every group's.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

// Built where Google Benchmark is installed.
#ifdef LONGSHOT_BENCH
namespace {

namespace fs = std::filesystem;

class BenchProgram : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_bench_program_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    // Two groups of the bus benchmarks, each measured as briefly as the library allows.
    int Run(const std::string& format) const {
        const std::string command = std::string("'") + LONGSHOT_BENCH +
                                    "' --benchmark_filter='BM_Bus(Register|Unregister)' --benchmark_min_time=0.001"
                                    " --benchmark_out='" + root + "/results' --benchmark_out_format=" + format +
                                    " >'" + root + "/out' 2>&1 </dev/null";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    std::string Results() const {
        std::ifstream in(root + "/results");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string root;
};

const std::set<std::string> kBusRuns_BenchProgram = {
    "BM_BusRegister/1000/repeats:3", "BM_BusRegister/10000/repeats:3", "BM_BusUnregister/1000/repeats:3",
    "BM_BusUnregister/10000/repeats:3"};

TEST_F(BenchProgram, TheResultsFileHoldsEveryGroupsBenchmarks) {
    ASSERT_EQ(Run("json"), 0) << Results();
    const nlohmann::json results = nlohmann::json::parse(Results(), nullptr, false);
    ASSERT_TRUE(results.is_object()) << Results();
    EXPECT_TRUE(results.contains("context"));
    std::set<std::string> runs;
    for (const auto& b : results["benchmarks"]) runs.insert(b.value("run_name", ""));
    EXPECT_EQ(runs, kBusRuns_BenchProgram);

    // CSV: the rows of both groups under one description of the machine and one header.
    ASSERT_EQ(Run("csv"), 0);
    const std::string csv = Results();
    for (const auto& run : kBusRuns_BenchProgram) EXPECT_NE(csv.find("\"" + run + "\","), std::string::npos) << run;
    const size_t header = csv.find("\nname,");
    ASSERT_NE(header, std::string::npos) << csv;
    EXPECT_EQ(csv.find("\nname,", header + 1), std::string::npos) << csv;
    EXPECT_EQ(csv.find("Running ", header), std::string::npos) << csv;
}

}  // namespace
#endif
