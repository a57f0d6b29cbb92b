// Opening a zip bundle and taking every asset out of it, at 5,000 and 50,000 entries: the time
// per entry should stay flat as the bundle grows.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"

namespace {

// A bundle of `entries` small texts in ten folders, written once per size for the whole run.
const std::string& BundleOf(int entries) {
    static std::map<int, std::string> files;
    auto& file = files[entries];
    if (!file.empty()) return file;
    char pattern[] = "/tmp/longshot_bench_bundle_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    file = folder + "/many";
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (int i = 0; z && i < entries; ++i) {
        const std::string name = "folder" + std::to_string(i % 10) + "/text" + std::to_string(i) + ".txt";
        const std::string body = "entry " + std::to_string(i);
        void* copy = std::malloc(body.size());
        std::memcpy(copy, body.data(), body.size());
        zip_source_t* src = zip_source_buffer(z, copy, body.size(), 1);
        if (zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(src);
    }
    if (z) zip_close(z);
    return file;
}

void BM_OpenAndLoadAllAssets(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const int entries = static_cast<int>(state.range(0));
    const std::string& file = BundleOf(entries);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromFile(file);
        auto assets = bundle->LoadAllAssets();
        benchmark::DoNotOptimize(assets.size());
        bundle->Unload(true);
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_OpenAndLoadAllAssets)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
