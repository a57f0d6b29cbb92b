#pragma once
// The game's resource facade: cached loads through FrameWork::ResMgr, typed loads that bypass the
// cache, the named loaders of weapon, stage and screen bundles in the app data folder, and the
// bundle catalogue read from "files.txt".
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"
#include "resources/Bundle.h"

class ResManager {
public:
    // Created on first use under a lock; kept for the run.
    static ResManager& GetInstance();

    // --- loading built-in resources ---
    // Cached load (Resident for `cache` true, Temp for false); never opens a bundle.
    engine::AssetPtr Load(const std::string& path, bool cache);
    // Typed loads that bypass the cache.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
        return engine::Resources::LoadAll<T>(path);
    }
    std::shared_ptr<engine::ResourceRequest> LoadAsync(const std::string& path) {
        return engine::Resources::LoadAsync(path);
    }
    // On the app root: waits for the request, then calls back with the asset as a T, or none.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callBack) {
        FrameWork::detail::StartOnRoot(LoadAsyncTyped<T>(path, std::move(callBack)));
    }

    // --- assets of cached bundles ---
    // The asset of that name and type from the opened bundle cached under `path`, else none.
    static engine::AssetPtr LoadFromAb(const std::string& path, const std::string& name,
                                       engine::AssetType type);
    template <class T>
    static std::shared_ptr<T> LoadFromAb(const std::string& path, const std::string& name) {
        return engine::AssetAs<T>(LoadFromAb(path, name, T::Kind));
    }

    // --- named loaders (bundle files of the app data folder) ---
    engine::AssetPtr LoadGunsUIByName(const std::string& name);
    void LoadGunsByNameAfterDownload(const std::string& name);
    engine::Routine LoadGunsByName(std::string name);
    engine::Routine LoadGuns();
    engine::Routine LoadGunsDepend();
    engine::Routine LoadWeaponUIDepend();
    engine::Routine LoadUIDepend();
    engine::Routine LoadUIByName(std::string name);
    engine::Routine LoadPages();
    void LoadStageByID(int id);
    void LoadWeaponPartByID(const std::string& weaponID);
    void LoadAllWeaponPart();
    void LoadWeaponUIPartByID(const std::string& weaponID);
    void LoadAllWeaponUIPart();
    engine::AssetPtr LoadBotsPrefabByName(const std::string& name);

    // --- the bundle catalogue (unknown names fail through Assert::Be) ---
    // Reads "files.txt" of the app data folder and finds each bundle's file; failures are caught.
    void InitAssetBundle();
    void InitAssetMapFile(const std::string& versionJsonFile);
    void InitAssetMapFileWithContent(const std::string& content);
    void SetBundlePath(const std::string& name, const std::string& filePath);
    std::shared_ptr<Bundle> GetBundleByName(const std::string& name) const;
    std::vector<std::string> AllBundles() const;
    void Reset();
    void UnloadAll(bool unLoadUsedObject);
    std::shared_ptr<Bundle> LoadBundle(const std::string& name);
    void UnloadBundle(const std::string& name, bool unloadAllLoadedObjects);
    // Opens the bundle holding the scene, when the catalogue has one; gives the scene name.
    std::string LoadScene(const std::string& scenePath);

    // --- state ---
    std::map<std::string, std::shared_ptr<Bundle>> bundleMap;  // bundle name -> bundle
    std::map<std::string, std::string> assetsMap;              // asset or scene path -> bundle name
    std::map<std::string, engine::AssetPtr> botsBundles;       // by lower-case name; nothing fills it
    std::map<std::string, engine::AssetPtr> weaponsUIBundles;
    std::map<std::string, engine::AssetPtr> weaponsBundles;
    std::map<std::string, engine::AssetPtr> pagesBundles;
    std::map<std::string, std::vector<engine::AssetPtr>> levelsBundles;  // by stage id text
    std::map<std::string, std::vector<engine::AssetPtr>> weaponsPartBundles;
    std::map<std::string, std::vector<engine::AssetPtr>> weaponsUiPartBundles;

private:
    ResManager() = default;
    template <class T>
    static engine::Routine LoadAsyncTyped(std::string path,
                                          std::function<void(std::shared_ptr<T>)> callBack) {
        auto request = engine::Resources::LoadAsync(path);
        co_await request;
        if (callBack) callBack(engine::AssetAs<T>(request->asset));
    }
    // The bundle file at a path of the app data folder, opened; none when it is not there.
    static std::shared_ptr<engine::AssetBundle> OpenDataBundle(const std::string& relative);
    static engine::Routine OpenDataBundleAsync(std::string relative,
                                               std::shared_ptr<engine::AssetBundle>& out);
    void FillAll(const std::string& relative, const std::string& key,
                 std::map<std::string, std::vector<engine::AssetPtr>>& into);
    void LoadAllIn(const std::string& folder, void (ResManager::*loadOne)(const std::string&));

    static std::atomic<ResManager*> instance;
    static std::mutex locker;
};
