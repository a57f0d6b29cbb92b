/*
 * Finds the local file behind a bundle request path, opens it unless the cache already has it, and
 * wraps the bundle in an AssetLoader. The constructor works out the file path, which doubles as
 * the cache key. Next loadAssetBundle must run, and it reports through either the completion or
 * the failure callback. LoadAsset can take assets out once the AssetLoader exists.
 */
#include "resources/SingleABLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/device/Paths.h"
#include "resources/HUtils.h"

namespace FrameWork::HotUpdate {
namespace {

// The search resumes where the text was cut, so later matches are found as well. The text to
// remove must not be empty, or the loop would never end.
void RemoveAll(std::string& s, const std::string& what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

}  // namespace

// Gives an empty string when the path has no "/" or no known category. For example,
// "p/v/weapon/weapon_12_ui" gives the content folder plus "weapon/12".
std::string SingleABLoader::BundleKey(const std::string& abPath) {
    auto slash = abPath.find_last_of('/');
    if (slash == std::string::npos) return "";
    std::string last = abPath.substr(slash);  // the "/" included
    std::string category;
    // The first match wins, so order matters: "p/v/scene/build" also contains "ui" but must be
    // filed under "scene".
    if (abPath.find("weapon/") != std::string::npos) {
        category = "weapon";
        RemoveAll(last, "weapon_");
        RemoveAll(last, "_ui");
    } else if (abPath.find("ai/") != std::string::npos) {
        category = "ai";
    } else if (abPath.find("lightmaps/") != std::string::npos) {
        category = "lightmaps";
    } else if (abPath.find("scene") != std::string::npos) {
        category = "scene";
    } else if (abPath.find("common") != std::string::npos) {
        category = "common";
    } else if (abPath.find("ui") != std::string::npos) {
        category = "ui";
    } else {
        return "";
    }
    // The request path comes from content names: its key must stay a file of the content folder.
    const std::string folder = HUtils::DataPath();
    if (!engine::Paths::IsInside(folder, category + last)) return "";
    return folder + category + last;
}

SingleABLoader::SingleABLoader(std::string abPath, PathAction onDownloadComplete, bool cache,
                               PathAction onDownloadFailed)
    : _abPath(std::move(abPath)),
      onAssetBundleDownloadComplete(std::move(onDownloadComplete)),
      onAssetBundleDownloadFailed(std::move(onDownloadFailed)),
      cache(cache) {
    // Reads the member because the parameter has already been moved from.
    _abDownloadPath = BundleKey(_abPath);
}

void SingleABLoader::Fail() {
    if (onAssetBundleDownloadFailed) onAssetBundleDownloadFailed(_abPath);
}

engine::Routine SingleABLoader::loadAssetBundle() {
    if (_abDownloadPath.empty()) {
        Fail();
        co_return;
    }
    auto& resMgr = ResMgr::Instance();
    if (resMgr.ContainsCache(_abDownloadPath)) {
        // The entry may hold something other than an open bundle, or nothing live; that counts as
        // a failure and the file is not opened again.
        if (auto bundle = engine::AssetBundle::AsOpenBundle(resMgr.GetCache(_abDownloadPath))) {
            _assetLoader = std::make_shared<AssetLoader>(bundle, _abPath);
            if (onAssetBundleDownloadComplete) onAssetBundleDownloadComplete(_abPath);
        } else {
            Fail();
        }
        co_await engine::NextFrame();
        co_return;
    }
    auto request = engine::AssetBundle::LoadFromFileAsync(_abDownloadPath);
    co_await request;
    if (!request->IsDone() || request->progress() < 1.0f || !request->assetBundle) {
        Fail();
        co_return;
    }
    // Set before the completion callback, which may call LoadAsset at once and needs the loader in
    // place.
    _assetLoader = std::make_shared<AssetLoader>(request->assetBundle, _abPath);
    // The completion runs before the bundle is cached; a waiting request finds it a frame later.
    if (onAssetBundleDownloadComplete) onAssetBundleDownloadComplete(_abPath);
    resMgr.AddCache(_abDownloadPath, ResMgr::KindOf(cache), request->assetBundle);
}

void SingleABLoader::LoadAsset(const std::string& assetName, const MaybeOptions& args,
                               ResMgr::AssetComplete callBack, bool isCache) {
    // Before a successful load there is no loader, and the call returns without telling callBack.
    if (_assetLoader) _assetLoader->LoadAsset(assetName, args, std::move(callBack), isCache);
}

}  // namespace FrameWork::HotUpdate
