#include "resources/ABManifestLoader.h"

#include <regex>

#include "core/KeptInstance.h"
#include "core/Singleton.h"
#include "engine/assets/Resources.h"
#include "engine/device/Paths.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {
namespace {

std::string Trim_ABManifestLoader(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string TrimStart(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    return b == std::string::npos ? "" : s.substr(b);
}

// Names from the manifest become file names under the content folder: they must stay inside it.
bool SafeName(const std::string& name) {
    return engine::Paths::IsInside(HUtils::DataPath(), name);
}

}  // namespace

ABManifestLoader& ABManifestLoader::GetInstance() {
    return FrameWork::KeptInstance<ABManifestLoader>([] { return new ABManifestLoader(); });
}

ABManifestLoader::ABManifestLoader()
    : _strManifestPath("DownloadList/" + HUtils::GetPlatform() + "/" + HUtils::GetGameVersionName() + "/" +
                       HUtils::GetPlatform() + ".manifest") {}

void ABManifestLoader::Init() {
    detail::StartOnRoot(StartInit());
}

engine::Routine ABManifestLoader::StartInit() {
    co_await engine::NextFrame();
    auto text = engine::Resources::Load<engine::TextAsset>(_strManifestPath);
    allText = text ? text->text() : "";
    ReadManifestText(allText);
}

void ABManifestLoader::ReadManifestText(const std::string& text) {
    static const std::regex infoPattern("Info_.*?:");
    static const std::regex dependencyPattern("Dependency_.*?:");
    std::sregex_token_iterator chunk(text.begin(), text.end(), infoPattern, -1), end;
    if (chunk == end) return;
    ++chunk;  // the text before the first info block
    for (; chunk != end; ++chunk) {
        std::string block = *chunk;
        for (size_t at = block.find("Dependencies:\n"); at != std::string::npos;
             at = block.find("Dependencies:\n"))
            block.erase(at, 14);
        block = Trim_ABManifestLoader(block);
        std::vector<std::string> lines;
        size_t start = 0;
        while (start <= block.size()) {
            size_t nl = block.find('\n', start);
            if (nl == std::string::npos) nl = block.size();
            lines.push_back(block.substr(start, nl - start));
            start = nl + 1;
        }
        if (lines.empty() || lines[0].find("Name:") == std::string::npos) continue;
        std::string name = lines[0];
        for (size_t at = name.find("Name: "); at != std::string::npos; at = name.find("Name: "))
            name.erase(at, 6);
        name = Trim_ABManifestLoader(name);
        std::vector<std::string> deps;
        for (size_t i = 1; i < lines.size(); ++i) {
            std::string line = TrimStart(lines[i]);
            if (line.find("Dependency_") == std::string::npos) continue;
            std::string dep = Trim_ABManifestLoader(std::regex_replace(line, dependencyPattern, ""));
            if (SafeName(dep)) deps.push_back(dep);
        }
        if (name.empty() || !SafeName(name) || dic.count(name)) continue;
        dic.emplace(name, std::move(deps));
    }
}

std::vector<std::string> ABManifestLoader::RetrivaAllAssetName(const std::string& abName) const {
    std::string key = abName;
    if (key.find("weapon/") != std::string::npos) key = key.substr(0, key.find_last_of('/'));
    auto it = dic.find(key);
    return it == dic.end() ? std::vector<std::string>{} : it->second;
}

engine::Routine ABManifestLoader::LoadManifestFile() {
    auto file = engine::Paths::ResolveInside(engine::Paths::PackageFolder(), _strManifestPath);
    if (!file) co_return;
    auto request = engine::AssetBundle::LoadFromFileAsync(*file);
    co_await request;
    if (!request->IsDone() || request->progress() < 1.0f || !request->assetBundle) co_return;
    _abReadManifest = request->assetBundle;
    _manifestObj = _abReadManifest->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    IsLoadFinish = _manifestObj != nullptr;
    _abReadManifest->Unload(false);
}

std::shared_ptr<engine::AssetBundleManifest> ABManifestLoader::GetABManifestObj() const {
    return IsLoadFinish && engine::IsLive(_manifestObj) ? _manifestObj : nullptr;
}

void ABManifestLoader::Dispose() {
    if (_abReadManifest && _abReadManifest->isOpen()) _abReadManifest->Unload(true);
}

}  // namespace FrameWork::HotUpdate
