/*
 * Turns the manifest text into a map from bundle name to dependency names, and separately opens
 * the same path as a bundle for the engine's own manifest object. Init starts StartInit, which
 * loads the text a frame later and passes it to ReadManifestText; until then RetrivaAllAssetName
 * finds an empty map. LoadManifestFile fills _manifestObj for GetABManifestObj and does not touch
 * the map.
 */
#include "resources/ABManifestLoader.h"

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

// Every `what` taken out in one pass (erasing in place would move the rest of the text each time).
std::string RemoveEvery(const std::string& s, const std::string& what) {
    // `what` must not be empty, or `kept` would never advance and the loop would not end.
    std::string out;
    out.reserve(s.size());
    size_t kept = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, kept)) {
        out.append(s, kept, at - kept);
        kept = at + what.size();
    }
    out.append(s, kept, std::string::npos);
    return out;
}

// Names from the manifest become file names under the content folder: they must stay inside it.
bool SafeName(const std::string& name) {
    return engine::Paths::IsInside(HUtils::DataPath(), name);
}

// The first "<tag>...:" at or after `from` whose colon stands on the tag's own line: where it
// begins and one past its colon, or npos. Scanned by hand, since downloaded text can be long.
std::pair<size_t, size_t> FindMarked(const std::string& text, const std::string& tag, size_t from) {
    // For the tag "Info_", the text "Info_12: x" gives {0, 8}: the colon stands at 7 and the
    // block's text begins at 8.
    for (size_t at = text.find(tag, from); at != std::string::npos; at = text.find(tag, from)) {
        size_t stop = text.find_first_of(":\r\n", at + tag.size());
        // With no colon or line end left, no later tag can be closed either.
        if (stop == std::string::npos) break;
        if (text[stop] == ':') return {at, stop + 1};
        from = stop;  // no tag before the line's end can close on this line either
    }
    return {std::string::npos, std::string::npos};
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
    // A missing asset leaves the text empty; ReadManifestText then finds no mark and `dic` stays
    // as it is.
    allText = text ? text->text() : "";
    ReadManifestText(allText);
}

void ABManifestLoader::ReadManifestText(const std::string& text) {
    // The blocks between the "Info_…:" marks; the text before the first mark is no block.
    std::vector<std::string> blocks;
    auto mark = FindMarked(text, "Info_", 0);
    if (mark.first == std::string::npos) return;
    while (mark.first != std::string::npos) {
        // A block runs from one past its own colon to the start of the next mark; the last one
        // runs to the end of the text.
        auto next = FindMarked(text, "Info_", mark.second);
        blocks.push_back(text.substr(mark.second, next.first == std::string::npos ? std::string::npos
                                                                                : next.first - mark.second));
        mark = next;
    }
    for (std::string& block : blocks) {
        // Only the heading that ends its line with a bare "\n" is taken out here. Any other form
        // stays as a line of its own and is skipped below, since it lacks "Dependency_".
        block = Trim_ABManifestLoader(RemoveEvery(block, "Dependencies:\n"));
        std::vector<std::string> lines;
        size_t start = 0;
        // The `<=` lets an empty block still give one empty line, which the name test then
        // rejects.
        while (start <= block.size()) {
            size_t nl = block.find('\n', start);
            if (nl == std::string::npos) nl = block.size();
            lines.push_back(block.substr(start, nl - start));
            start = nl + 1;
        }
        if (lines.empty() || lines[0].find("Name:") == std::string::npos) continue;
        std::string name = Trim_ABManifestLoader(RemoveEvery(lines[0], "Name: "));
        std::vector<std::string> deps;
        for (size_t i = 1; i < lines.size(); ++i) {
            std::string line = TrimStart(lines[i]);
            if (line.find("Dependency_") == std::string::npos) continue;
            std::string bare;
            size_t kept = 0;
            // Cuts each "Dependency_N:" mark out of the line and keeps the text around it.
            // "Dependency_0: a/b" has its mark at 0 to 13, so " a/b" is left and trims to "a/b".
            for (auto dep = FindMarked(line, "Dependency_", 0); dep.first != std::string::npos;
                 dep = FindMarked(line, "Dependency_", kept)) {
                bare += line.substr(kept, dep.first - kept);
                kept = dep.second;
            }
            std::string dep = Trim_ABManifestLoader(bare + line.substr(kept));
            // A dependency that points outside the content folder is dropped alone; the bundle
            // keeps its others.
            if (SafeName(dep)) deps.push_back(dep);
        }
        // Here the whole entry is dropped. For a repeated name the first entry wins, so reading a
        // second text adds new bundles but does not replace known ones.
        if (name.empty() || !SafeName(name) || dic.count(name)) continue;
        dic.emplace(name, std::move(deps));
    }
}

std::vector<std::string> ABManifestLoader::RetrivaAllAssetName(const std::string& abName) const {
    std::string key = abName;
    // "weapon/a/b" is looked up as "weapon/a". An unknown bundle gives an empty list, just like
    // one without dependencies.
    if (key.find("weapon/") != std::string::npos) key = key.substr(0, key.find_last_of('/'));
    auto it = dic.find(key);
    return it == dic.end() ? std::vector<std::string>{} : it->second;
}

engine::Routine ABManifestLoader::LoadManifestFile() {
    auto file = engine::Paths::ResolveInside(engine::Paths::PackageFolder(), _strManifestPath);
    if (!file) co_return;
    auto request = engine::AssetBundle::LoadFromFileAsync(*file);
    co_await request;
    // A failed load leaves IsLoadFinish as it was, so callers must be ready for a null from
    // GetABManifestObj.
    if (!request->IsDone() || request->progress() < 1.0f || !request->assetBundle) co_return;
    _abReadManifest = request->assetBundle;
    _manifestObj = _abReadManifest->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    IsLoadFinish = _manifestObj != nullptr;
    // False closes the bundle but keeps the manifest object taken from it, which GetABManifestObj
    // still hands out.
    _abReadManifest->Unload(false);
}

std::shared_ptr<engine::AssetBundleManifest> ABManifestLoader::GetABManifestObj() const {
    return IsLoadFinish && engine::IsLive(_manifestObj) ? _manifestObj : nullptr;
}

void ABManifestLoader::Dispose() {
    if (_abReadManifest && _abReadManifest->isOpen()) _abReadManifest->Unload(true);
}

}  // namespace FrameWork::HotUpdate
