// Opening a zip bundle and taking every asset out of it, at 5,000 and 50,000 entries, and reading the
// bundle dependency manifest at about 1 and 4 MB: the time per entry should stay flat as either grows.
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
#include "engine/device/Paths.h"
#include "resources/ABManifestLoader.h"
#include "Ratios.h"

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

// `bundles` blocks of four dependencies, then one block whose "Dependencies:" mark repeats as often
// again (each mark is taken out on reading).
std::string ManifestOf(int bundles) {
    std::string text = "ManifestFileVersion: 0\nAssetBundleManifest:\n  AssetBundleInfos:\n";
    for (int i = 0; i < bundles; ++i) {
        text += "    Info_" + std::to_string(i) + ":\n      Name: ui/bundle" + std::to_string(i) +
                "\n      Dependencies:\n";
        for (int d = 0; d < 4; ++d)
            text += "        Dependency_" + std::to_string(d) + ": common/shared" + std::to_string((i + d) % 97) +
                    "\n";
    }
    text += "    Info_marks:\n      Name: ui/marks\n";
    for (int i = 0; i < bundles * 4; ++i) text += "Dependencies:\n";
    return text + "        Dependency_0: common/last\n";
}

void BM_ReadManifest(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Names are held inside the data folder, so one must be set.
    static const std::string folder = [] {
        char pattern[] = "/tmp/longshot_bench_manifest_XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    engine::Paths::SetDataFolder(folder);
    const int bundles = static_cast<int>(state.range(0));
    const std::string text = ManifestOf(bundles);
    auto& manifest = FrameWork::HotUpdate::ABManifestLoader::GetInstance();
    for (auto _ : state) {
        manifest.dic.clear();
        manifest.ReadManifestText(text);
        benchmark::DoNotOptimize(manifest.dic.size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.SetItemsProcessed(state.iterations() * bundles);
}
BENCHMARK(BM_ReadManifest)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3);

const bool kRatios_Bundles =
    bench::AddRatio({"reading the bundle manifest, per bundle, 20,000 (5.4 MB) against 5,000 (1.3 MB)",
                     "BM_ReadManifest/20000", 20000, "BM_ReadManifest/5000", 5000, 2.0});

}  // namespace
