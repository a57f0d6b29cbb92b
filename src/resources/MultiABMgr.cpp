/*
 * Opens bundles through one SingleABLoader per path and, once the bundle at currentABPath is open,
 * asks its loader for the wanted asset. LoadAssetBundle gives each new loader two callbacks into
 * this object: success runs LoadABComplete and then LoadAsset, failure runs LoadABFailed. Both
 * take the path off the loading list held by ResMgr before they tell a listener.
 */
#include "resources/MultiABMgr.h"

#include <algorithm>

namespace FrameWork::HotUpdate {

MultiABMgr::MultiABMgr(std::string assetName, std::string assetPath, PathAction onAllABLoadComplete,
                       MaybeOptions args, ResMgr::AssetComplete onAssetLoadComplete, bool cache)
    : currentABPath(std::move(assetPath)),
      currentAssetName(std::move(assetName)),
      onAllABLoadComplete(std::move(onAllABLoadComplete)),
      onAssetLoadComplete(std::move(onAssetLoadComplete)),
      cache(cache),
      args(std::move(args)) {}

engine::Routine MultiABMgr::LoadAssetBundle(std::string abPath) {
    if (auto it = dicSingleABLoaderCache.find(abPath); it != dicSingleABLoaderCache.end()) {
        auto loader = it->second;
        co_await loader->loadAssetBundle();
        co_return;
    }
    // The callbacks hold a plain `this`, so this object must outlive the loader's work.
    singleABLoader = std::make_shared<SingleABLoader>(
        abPath, [this](const std::string& p) { LoadABComplete(p); }, cache,
        [this](const std::string& p) { LoadABFailed(p); });
    // Stored before the wait, because LoadABComplete ends in LoadAsset, which finds the loader
    // through this map.
    dicSingleABLoaderCache[abPath] = singleABLoader;
    auto loader = singleABLoader;
    co_await loader->loadAssetBundle();
}

void MultiABMgr::LeaveLoadingList(const std::string& assetPath) {
    auto& list = ResMgr::Instance().loadingAbList;
    if (auto it = std::find(list.begin(), list.end(), assetPath); it != list.end()) list.erase(it);
}

void MultiABMgr::LoadABComplete(const std::string& assetPath) {
    // Bundles opened through LoadReference report here too; only the requested path may trigger
    // the asset load.
    if (assetPath != currentABPath) return;
    LeaveLoadingList(assetPath);
    if (onAllABLoadComplete) onAllABLoadComplete(assetPath);
    LoadAsset(assetPath, currentAssetName, args, onAssetLoadComplete, cache);
}

void MultiABMgr::LoadABFailed(const std::string& assetPath) {
    if (assetPath != currentABPath) return;
    LeaveLoadingList(assetPath);
    if (onAssetLoadComplete) onAssetLoadComplete(nullptr, args);
}

engine::Routine MultiABMgr::LoadReference(std::string abName, std::string refAbName) {
    if (auto it = dicABRelation.find(abName); it != dicABRelation.end()) {
        it->second->AddReference(refAbName);
        co_return;
    }
    auto relation = std::make_shared<ABRelation>(abName);
    relation->AddReference(refAbName);
    // Recorded before the wait, so a second reference made while the bundle opens only adds its
    // name.
    dicABRelation[abName] = relation;
    co_await LoadAssetBundle(abName);
}

void MultiABMgr::LoadAsset(const std::string& abPath, const std::string& assetName, const MaybeOptions& args,
                           ResMgr::AssetComplete callBack, bool isCache) {
    auto it = dicSingleABLoaderCache.find(abPath);
    if (it == dicSingleABLoaderCache.end()) return;
    it->second->LoadAsset(assetName, args, std::move(callBack), isCache);
}

}  // namespace FrameWork::HotUpdate
