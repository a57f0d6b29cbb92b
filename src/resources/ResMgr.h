#pragma once
// The resource cache: assets, object templates and opened bundles by name, each Resident (kept
// for the run) or Temp (released when a battle is left). Synchronous loads read built-in resources
// only; asynchronous loads fall back to a downloaded bundle of the content folder.
//
// Cache keys: the full path of a synchronous load; the file name (text after the last "/") of an
// asynchronous load; content folder + category + "/" + name for an opened bundle; the scene name
// for an opened scene bundle.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Options.h"
#include "core/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "resources/CacheBase.h"
#include "resources/CacheType.h"

namespace FrameWork {

class ResMgr : public Singleton<ResMgr> {
public:
    // The asset (none when nothing was found or the bundle could not be opened) and the arguments
    // handed in with the request.
    using AssetComplete = std::function<void(const engine::AssetPtr& asset, const MaybeOptions& args)>;
    // The scene name, and whether that scene is now the active one.
    using SceneComplete = std::function<void(const std::string& sceneName, bool loaded)>;

    // --- start-up ---
    // Starts reading the bundle manifest.
    void ResInit();

    // --- the cache ---
    std::map<std::string, HotUpdate::CacheBase>& GameCaches() { return gameCaches; }
    // An existing key keeps its entry.
    void AddCache(const std::string& name, HotUpdate::CacheType type, const engine::AssetPtr& obj);
    void ModifyCache(const std::string& name, HotUpdate::CacheType type, const engine::AssetPtr& obj);
    // The entry's object when it is live, else none.
    engine::AssetPtr GetCache(const std::string& name) const;
    bool ContainsCache(const std::string& name) const { return gameCaches.count(name) > 0; }
    // Removes the entry without disposing it.
    void RemoveCache(const std::string& name) { gameCaches.erase(name); }

    // --- loading ---
    // Cached under the full path (Resident for `cache` true, Temp for false); never opens a bundle.
    engine::AssetPtr LoadAsset(const std::string& assetPath, bool cache);
    // Starts the load on the app root; `onAssetComplete` is told in every case.
    void LoadAsset(const std::string& assetPath, const MaybeOptions& args, AssetComplete onAssetComplete,
                   bool cache);
    // Loads a scene, from its downloaded scene bundle when there is one; `callBack` is told in
    // every case.
    void LoadScene(const std::string& sceneName, SceneComplete callBack, bool cache);
    // The bundle request: waits while the same bundle path is loading, then opens it and takes the
    // asset out. `onLoadComplete` is not used.
    engine::Routine LoadAB(std::string assetName, std::string abPath,
                           std::function<void(const std::string&)> onLoadComplete, MaybeOptions args,
                           AssetComplete onAssetLoadComplete, bool cache);

    // --- releasing ---
    // Disposes and removes every Temp entry, then asks the engine to release unreferenced assets.
    void DisposeTempCache();
    void DisposeCache(const std::string& assetName);
    // Closes every cached opened bundle (keeping what was taken from it) and removes its entry.
    void DisposeAssetBundleMirrorMemory();

    // --- common bundles ---
    // Opens, and leaves open, every bundle of the "common" download list that is on the device.
    void LoadCommonAB();

    // --- helpers ---
    // Resident for `cache` true, Temp for false.
    static HotUpdate::CacheType KindOf(bool cache) {
        return cache ? HotUpdate::CacheType::Resident : HotUpdate::CacheType::Temp;
    }
    // The text after the last "/" (the whole path when it has none).
    static std::string FileName(const std::string& path);

    // --- state ---
    std::map<std::string, HotUpdate::CacheBase> gameCaches;
    std::vector<std::string> loadingAbList;  // bundle paths whose request is under way
    bool hasLoadCommon = false;

private:
    engine::Routine StartLoadAsset(std::string assetPath, MaybeOptions args, AssetComplete onAssetComplete,
                                   bool cache);
    engine::Routine StartLoadScene(std::string sceneName, SceneComplete callBack, bool cache);
};

}  // namespace FrameWork
