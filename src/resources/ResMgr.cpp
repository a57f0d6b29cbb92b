/*
 * Serves assets and scenes from one map of named entries, filling it from built-in resources or
 * from bundle files in the content folder. A synchronous load goes from the map to built-in
 * resources and stops there. An asynchronous load goes on to LoadAB, which hands the work to a
 * MultiABMgr and gives the result through the callback. The release methods drop entries from the
 * same map, so a name loaded after that is looked up afresh.
 */
#include "resources/ResMgr.h"

#include <algorithm>
#include <memory>

#include "core/Assert.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Paths.h"
#include "resources/ABManifestLoader.h"
#include "resources/HConstant.h"
#include "resources/HUtils.h"
#include "resources/MultiABMgr.h"

namespace FrameWork {
namespace {

std::string Lower_ResMgr(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// "UI/Icons/gold" gives "gold"; a path ending in "/" gives an empty name.
std::string ResMgr::FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ResMgr::ResInit() {
    HotUpdate::ABManifestLoader::GetInstance().Init();
}

// --- the cache ---

void ResMgr::AddCache(const std::string& name, HotUpdate::CacheType type, const engine::AssetPtr& obj) {
    if (gameCaches.count(name)) return;
    gameCaches.emplace(name, HotUpdate::CacheBase(name, type, obj));
}

void ResMgr::ModifyCache(const std::string& name, HotUpdate::CacheType type, const engine::AssetPtr& obj) {
    AddCache(name, type, obj);
}

// An entry can exist and still give none once its object is no longer live, so ContainsCache and
// GetCache can answer differently for one key.
engine::AssetPtr ResMgr::GetCache(const std::string& name) const {
    auto it = gameCaches.find(name);
    if (it == gameCaches.end() || !engine::IsLive(it->second.obj)) return nullptr;
    return it->second.obj;
}

// --- loading ---

engine::AssetPtr ResMgr::LoadAsset(const std::string& assetPath, bool cache) {
    if (auto hit = GetCache(assetPath)) return hit;
    // Asynchronous loads store under the file name, so "UI/Icons/gold" is tried first as written
    // and then as "gold".
    if (auto hit = GetCache(FileName(assetPath))) return hit;
    auto obj = engine::Resources::Load(assetPath);
    if (!obj) return nullptr;
    AddCache(assetPath, KindOf(cache), obj);
    return obj;
}

void ResMgr::LoadAsset(const std::string& assetPath, const MaybeOptions& args, AssetComplete onAssetComplete,
                       bool cache) {
    StartCoroutine(StartLoadAsset(assetPath, args, std::move(onAssetComplete), cache));
}

// Tries the cache, then built-in resources, then a bundle, and tells the callback itself in the
// first two cases. The parameters are taken by value because the coroutine can outlive the
// caller's strings across a wait.
engine::Routine ResMgr::StartLoadAsset(std::string assetPath, MaybeOptions args,
                                       AssetComplete onAssetComplete, bool cache) {
    const std::string fileName = FileName(assetPath);
    if (ContainsCache(fileName)) {
        if (onAssetComplete) onAssetComplete(GetCache(fileName), args);
        co_return;
    }
    if (auto obj = engine::Resources::Load(assetPath)) {
        AddCache(fileName, KindOf(cache), obj);
        if (onAssetComplete) onAssetComplete(obj, args);
        co_return;
    }
    // Only the bundle path is lowered; the asset name keeps its case. With platform "P", version
    // "V" and asset "Gun/Ak", the path is "p/v/gun/ak" and the name stays "Ak".
    std::string abPath = Lower_ResMgr(HotUpdate::HUtils::GetPlatform() + "/" +
                                      HotUpdate::HUtils::GetGameVersionName() + "/" + assetPath);
    co_await LoadAB(fileName, abPath, nullptr, args, std::move(onAssetComplete), cache);
}

engine::Routine ResMgr::LoadAB(std::string assetName, std::string abPath,
                               std::function<void(const std::string&)> /*onLoadComplete*/, MaybeOptions args,
                               AssetComplete onAssetLoadComplete, bool cache) {
    // One request per bundle path at a time; the next finds the bundle in the cache.
    while (std::find(loadingAbList.begin(), loadingAbList.end(), abPath) != loadingAbList.end())
        co_await engine::NextFrame();
    // Listed before the first wait below, so a request for the same path that starts meanwhile
    // sees it and holds back.
    loadingAbList.push_back(abPath);
    // The coroutine holds this pointer until the load ends, which keeps the manager alive across
    // the wait.
    auto manager = std::make_shared<HotUpdate::MultiABMgr>(assetName, abPath, nullptr, args,
                                                           std::move(onAssetLoadComplete), cache);
    co_await manager->LoadAssetBundle(abPath);
}

void ResMgr::LoadScene(const std::string& sceneName, SceneComplete callBack, bool cache) {
    StartCoroutine(StartLoadScene(sceneName, std::move(callBack), cache));
}

// Opens the scene's bundle file first when one is needed, then loads the scene by name. Both
// lambdas capture by reference, which works because the parameters and the lambdas live in the
// same coroutine frame.
engine::Routine ResMgr::StartLoadScene(std::string sceneName, SceneComplete callBack, bool cache) {
    auto tell = [&](bool loaded) {
        if (callBack) callBack(sceneName, loaded);
    };
    auto loadByName = [&sceneName]() { return engine::SceneManager::LoadSceneAsync(sceneName); };
    const std::string relative = HotUpdate::HConstant::PATH_SCENE + Lower_ResMgr(sceneName);
    const std::string file = HotUpdate::HUtils::DataPath() + relative;
    // Three cases go straight to loading by name: the name leads outside the content folder, no
    // bundle file is there, or an entry for this scene already exists and the bundle need not be
    // opened again.
    if (!engine::Paths::IsInside(HotUpdate::HUtils::DataPath(), relative) || !engine::Paths::IsFile(file) ||
        ContainsCache(sceneName)) {
        auto op = loadByName();
        co_await op;
        // Success is judged by which scene is active afterwards, not by the load operation itself.
        tell(engine::SceneManager::ActiveSceneName() == sceneName);
        co_return;
    }
    auto request = engine::AssetBundle::LoadFromUrlAsync(Assert::Format(
        "file:///{0}{1}{2}",
        {HotUpdate::HUtils::DataPath(), HotUpdate::HConstant::PATH_SCENE, Lower_ResMgr(sceneName)}));
    co_await request;
    if (!request->assetBundle) {
        // The bundle is there but does not open: the caller must not wait for a scene that never comes.
        tell(false);
        co_return;
    }
    // Stored before the scene load so that the cache holds the bundle while the scene is read from
    // it. The key is the scene name, the one tested above.
    AddCache(sceneName, KindOf(cache), request->assetBundle);
    auto op = loadByName();
    co_await op;
    tell(engine::SceneManager::ActiveSceneName() == sceneName);
}

// --- releasing ---

void ResMgr::DisposeTempCache() {
    // Keys are gathered first because erasing from the map inside the range loop would invalidate
    // its iterator.
    std::vector<std::string> temp;
    for (auto& [key, entry] : gameCaches)
        if (entry.type == HotUpdate::CacheType::Temp) temp.push_back(key);
    for (auto& key : temp) {
        gameCaches.at(key).Dispose();
        gameCaches.erase(key);
    }
    // Follows the erasing, so the cache's own references no longer count when the engine looks for
    // unused assets.
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::CollectGarbage();
}

void ResMgr::DisposeCache(const std::string& assetName) {
    if (auto it = gameCaches.find(assetName); it != gameCaches.end()) {
        it->second.Dispose();
        gameCaches.erase(it);
    }
    // Runs even when no entry had that name.
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::CollectGarbage();
}

// Picks entries by what they hold, not by kind, so Resident bundles are closed too.
void ResMgr::DisposeAssetBundleMirrorMemory() {
    std::vector<std::string> bundles;
    for (auto& [key, entry] : gameCaches)
        if (engine::AssetBundle::AsOpenBundle(entry.obj)) bundles.push_back(key);
    for (auto& key : bundles) {
        gameCaches.at(key).DisposeABMirrorMemory();
        gameCaches.erase(key);
    }
}

// --- common bundles ---

void ResMgr::LoadCommonAB() {
    auto list = engine::Resources::Load<engine::TextAsset>(
        Assert::Format("DownloadList/{0}/{1}/common",
                       {HotUpdate::HUtils::GetPlatform(), HotUpdate::HUtils::GetGameVersionName()}));
    if (list) {
        std::string text = list->text();
        // Turns each line break into "@", so one separator is left to split on: "a|1\r\nb|2"
        // becomes "a|1@b|2" and yields the paths "a" and "b".
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
            text.replace(at, 2, "@");
        size_t start = 0;
        // The last piece ends at the text's size, which puts start one past it and ends the loop.
        // An empty text makes one pass with an empty line.
        while (start <= text.size()) {
            size_t end = text.find('@', start);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            // Keeps what precedes the first "|"; a line without one is used whole.
            std::string path = line.substr(0, line.find('|'));
            // A list line names a file of the content folder, never one outside it.
            auto file = engine::Paths::ResolveInside(HotUpdate::HUtils::DataPath(), path);
            if (file && engine::Paths::IsFile(*file)) engine::AssetBundle::LoadFromFile(*file);
        }
    }
    // Set even when no list was found, so it records that the attempt was made, not that a bundle
    // was opened.
    hasLoadCommon = true;
}

}  // namespace FrameWork
