/*
 * Loads assets from bundle files under the data folder and keeps a catalogue of bundles and the
 * asset paths they contain. The named loaders open a bundle, put its assets into a map under a
 * name or id, and unload the bundle with false because the assets stay in use. The catalogue works
 * apart from them: InitAssetBundle fills bundleMap and assetsMap from files.txt and gives file
 * paths to the bundles found on disk, after which LoadBundle and LoadScene initialise them on
 * demand. Load keeps nothing here and passes the request to ResMgr.
 */
#include "resources/ResManager.h"

#include <algorithm>

#include "core/Assert.h"
#include "core/Debug.h"
#include "core/JsonUtil.h"
#include "core/Util.h"
#include "engine/device/Paths.h"
#include "resources/BundleConfig.h"
#include "resources/Pages.h"
#include "resources/ResMgr.h"

std::atomic<ResManager*> ResManager::instance{nullptr};
std::mutex ResManager::locker;

namespace {

std::string Lower_ResManager(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The first asset by the bundle's list of names.
engine::AssetPtr NamedFirst(const std::shared_ptr<engine::AssetBundle>& b) {
    auto names = b->GetAllAssetNames();
    return names.empty() ? nullptr : b->LoadAsset(names.front());
}

}  // namespace

// The first test avoids the lock once the object exists; the second, under the lock, covers a
// thread that created it in between. The tracked cleanup deletes the object and clears the
// pointer, so a reference must not be kept across a reset.
ResManager& ResManager::GetInstance() {
    if (auto* existing = instance.load()) return *existing;
    std::lock_guard<std::mutex> lock(locker);
    if (!instance.load()) {
        instance.store(new ResManager());
        // Its bundles and asset caches go with the managers (ResetSingletons).
        FrameWork::detail::Track([] { delete instance.exchange(nullptr); });
    }
    return *instance.load();
}

engine::AssetPtr ResManager::Load(const std::string& path, bool cache) {
    return FrameWork::ResMgr::Instance().LoadAsset(path, cache);
}

engine::AssetPtr ResManager::LoadFromAb(const std::string& path, const std::string& name,
                                        engine::AssetType type) {
    // The path must load as a bundle; anything AsOpenBundle does not accept gives null.
    auto bundle = engine::AssetBundle::AsOpenBundle(GetInstance().Load(path, false));
    return bundle ? bundle->LoadAsset(name, type) : nullptr;
}

// --- named loaders ---

std::shared_ptr<engine::AssetBundle> ResManager::OpenDataBundle(const std::string& relative) {
    auto file = engine::Paths::ResolveInside(Util::DataPath(), relative);
    if (!file || !engine::Paths::IsFile(*file)) return nullptr;
    return engine::AssetBundle::LoadFromFile(*file);
}

// `relative` is taken by value so that it survives the waits. `out` is a reference, so the caller
// must keep its variable alive until the routine ends; the callers here hold it in their own frame
// and await the call.
engine::Routine ResManager::OpenDataBundleAsync(std::string relative,
                                                std::shared_ptr<engine::AssetBundle>& out) {
    // Cleared first, so an early return leaves null and not an earlier bundle.
    out = nullptr;
    auto file = engine::Paths::ResolveInside(Util::DataPath(), relative);
    if (!file) co_return;
    auto request = engine::AssetBundle::LoadFromFileAsync(*file);
    co_await request;
    out = request->assetBundle;
}

engine::AssetPtr ResManager::LoadGunsUIByName(const std::string& name) {
    auto b = OpenDataBundle("WeaponsUI/" + Lower_ResManager(name) + ".ab");
    if (!b) return nullptr;
    auto all = b->LoadAllAssets();
    engine::AssetPtr first = all.empty() ? nullptr : all.front();
    // The file name is lowercased but the key is not: "AK" opens "WeaponsUI/ak.ab" and is stored
    // as "AK". try_emplace keeps the first asset stored under a name, while the caller gets the
    // one just loaded.
    if (first) weaponsUIBundles.try_emplace(name, first);
    b->Unload(false);
    return first;
}

// Blocking counterpart of LoadGunsByName: weaponsBundles is filled when the call returns. It takes
// the first of all loaded assets, not the first by the bundle's name list.
void ResManager::LoadGunsByNameAfterDownload(const std::string& name) {
    auto b = OpenDataBundle("Weapons/" + Lower_ResManager(name) + ".ab");
    if (!b) return;
    auto all = b->LoadAllAssets();
    if (!all.empty()) weaponsBundles.try_emplace(name, all.front());
    b->Unload(false);
}

engine::Routine ResManager::LoadGunsByName(std::string name) {
    std::shared_ptr<engine::AssetBundle> b;
    co_await OpenDataBundleAsync("Weapons/" + Lower_ResManager(name) + ".ab", b);
    if (!b) co_return;
    if (auto first = NamedFirst(b)) weaponsBundles.try_emplace(name, first);
    b->Unload(false);
}

engine::Routine ResManager::LoadGuns() {
    const std::string folder = Util::DataPath() + "Weapons/";
    if (!engine::Paths::IsDirectory(folder)) co_return;
    for (const auto& file : engine::Paths::List(folder, "*.ab")) {
        std::string fileName = file.substr(file.find_last_of('/') + 1);
        // The shared bundle is opened by LoadGunsDepend and holds no single weapon; an empty file
        // has nothing to open.
        if (fileName.find("weapons_depends") != std::string::npos || engine::Paths::Size(file) == 0) continue;
        // The name ends at the first dot, and LoadGunsByName adds ".ab" again: "m4.ab" becomes
        // "m4". A weapon file name must therefore contain no other dot.
        co_await LoadGunsByName(fileName.substr(0, fileName.find('.')));
    }
}

engine::Routine ResManager::LoadGunsDepend() {
    std::shared_ptr<engine::AssetBundle> shared;  // stays open for the weapon bundles that need it
    co_await OpenDataBundleAsync("Weapons/weapons_depends.ab", shared);
}

engine::Routine ResManager::LoadWeaponUIDepend() {
    std::shared_ptr<engine::AssetBundle> shared;
    co_await OpenDataBundleAsync("WeaponsUI/weapons_ui_depends.ab", shared);
}

engine::Routine ResManager::LoadUIDepend() {
    std::shared_ptr<engine::AssetBundle> shared;
    co_await OpenDataBundleAsync("Ui/ui_depends.ab", shared);
}

engine::Routine ResManager::LoadUIByName(std::string name) {
    std::shared_ptr<engine::AssetBundle> b;
    co_await OpenDataBundleAsync("Ui/" + Lower_ResManager(name) + ".ab", b);
    if (!b) co_return;
    if (auto first = NamedFirst(b)) pagesBundles.try_emplace(name, first);
    b->Unload(false);
}

engine::Routine ResManager::LoadPages() {
    // Pages load one after another, and their keys in pagesBundles are lowercase, whereas a direct
    // LoadUIByName call keeps the spelling it was given.
    for (auto page : PagesNames) co_await LoadUIByName(Lower_ResManager(std::string(page)));
}

void ResManager::FillAll(const std::string& relative, const std::string& key,
                         std::map<std::string, std::vector<engine::AssetPtr>>& into) {
    auto b = OpenDataBundle(relative);
    if (!b) return;
    // A bundle without assets still gets an entry with an empty list. For a key already present
    // the old list stays, although the assets are loaded again.
    into.try_emplace(key, b->LoadAllAssets());
    b->Unload(false);
}

void ResManager::LoadStageByID(int id) {
    FillAll("Stage/" + std::to_string(id) + ".ab", std::to_string(id), levelsBundles);
}

void ResManager::LoadWeaponPartByID(const std::string& weaponID) {
    // The id is used as the complete file name, extension included: LoadAllWeaponPart passes
    // "m4.ab", which is also the key in weaponsPartBundles.
    FillAll("WeaponPart/" + weaponID, weaponID, weaponsPartBundles);
}

void ResManager::LoadWeaponUIPartByID(const std::string& weaponID) {
    FillAll("WeaponUIPart/" + weaponID, weaponID, weaponsUiPartBundles);
}

// Shared folder scan for the part loaders; `loadOne` is the member called with each non-empty
// file's name, without its folder.
void ResManager::LoadAllIn(const std::string& folder, void (ResManager::*loadOne)(const std::string&)) {
    const std::string dir = Util::DataPath() + folder;
    if (!engine::Paths::IsDirectory(dir)) return;
    for (const auto& file : engine::Paths::List(dir, "*.ab")) {
        if (engine::Paths::Size(file) == 0) continue;
        (this->*loadOne)(file.substr(file.find_last_of('/') + 1));
    }
}

void ResManager::LoadAllWeaponPart() {
    LoadAllIn("WeaponPart/", &ResManager::LoadWeaponPartByID);
}
void ResManager::LoadAllWeaponUIPart() {
    LoadAllIn("WeaponUIPart/", &ResManager::LoadWeaponUIPartByID);
}

engine::AssetPtr ResManager::LoadBotsPrefabByName(const std::string& name) {
    // Only searches what is already in botsBundles and loads nothing; keys must be lowercase to be
    // found.
    auto it = botsBundles.find(Lower_ResManager(name));
    return it == botsBundles.end() ? nullptr : it->second;
}

// --- the bundle catalogue ---

void ResManager::InitAssetBundle() {
    // An exception is logged and goes no further. Entries read before it stay in the catalogue,
    // but the loop that sets file paths is then skipped.
    try {
        const std::string list = Util::DataPath() + "files.txt";
        if (engine::Paths::Exists(list)) InitAssetMapFile(list);
        for (auto& [name, bundle] : bundleMap) {
            // A listed name is a file of the persistent data folder, never a path out of it.
            auto file = engine::Paths::ResolveInside(engine::Paths::DataFolder(), name);
            if (file && engine::Paths::IsFile(*file)) SetBundlePath(name, *file);
        }
    } catch (const std::exception& e) {
        Debug::LogError(Assert::Format("can't init internal asset bundle due to {0}", {e.what()}));
    }
}

void ResManager::InitAssetMapFile(const std::string& versionJsonFile) {
    auto text = engine::Paths::ReadText(versionJsonFile);
    Assert::Be(text.has_value(), "can't read the bundle list {0}", versionJsonFile);
    InitAssetMapFileWithContent(*text);
}

void ResManager::InitAssetMapFileWithContent(const std::string& content) {
    auto list = JsonUtil::ParseOutside(content, "bundle list");
    Assert::Be(list.is_array(), "the bundle list is not a JSON array");
    for (auto& element : list) {
        BundleConfig config;
        try {
            config = element.get<BundleConfig>();
        } catch (const std::exception& e) {
            Assert::Be(false, "bad bundle list entry {0}: {1}", element.dump(), e.what());
        }
        auto bundle = std::make_shared<Bundle>(config.name);
        // A name listed again replaces its bundle, so the old one is unloaded before the map lets
        // go of it.
        if (auto old = bundleMap.find(config.name); old != bundleMap.end()) old->second->UnLoad(false);
        bundleMap[config.name] = bundle;
        // Assets and scenes share one map, and a path listed by several bundles belongs to the
        // last one read.
        for (auto& p : config.paths) assetsMap[p] = config.name;
        for (auto& p : config.scenePaths) assetsMap[p] = config.name;
        bundle->SetAllDependency(config.allDeps);
        bundle->SetDirectDependency(config.directDeps);
    }
}

void ResManager::SetBundlePath(const std::string& name, const std::string& filePath) {
    // Checked first because operator[] below would insert an empty entry for an unknown name.
    Assert::Be(bundleMap.count(name) > 0,
               "try to set file path of bundle [{0}] which is not in the bundleMap ", name);
    bundleMap[name]->SetFilePath(filePath);
}

// Unlike LoadBundle, this returns null for an unknown name and does not initialise the bundle.
std::shared_ptr<Bundle> ResManager::GetBundleByName(const std::string& name) const {
    auto it = bundleMap.find(name);
    return it == bundleMap.end() ? nullptr : it->second;
}

std::vector<std::string> ResManager::AllBundles() const {
    std::vector<std::string> names;
    for (auto& [name, b] : bundleMap) names.push_back(name);
    return names;
}

// Both maps are cleared together, since the values of assetsMap are keys of bundleMap. The maps
// filled by the named loaders are left as they are.
void ResManager::Reset() {
    for (auto& [name, b] : bundleMap) b->UnLoad(false);
    bundleMap.clear();
    assetsMap.clear();
}

void ResManager::UnloadAll(bool unLoadUsedObject) {
    // Entries stay in bundleMap, so LoadBundle can still find them and initialise those that are
    // no longer loaded.
    for (auto& [name, b] : bundleMap) b->UnLoad(unLoadUsedObject);
}

std::shared_ptr<Bundle> ResManager::LoadBundle(const std::string& name) {
    Assert::Be(bundleMap.count(name) > 0, "The bundle [{0}] is not in bundle cache", name);
    auto bundle = bundleMap[name];
    if (!bundle->IsLoaded()) bundle->Init();
    return bundle;
}

void ResManager::UnloadBundle(const std::string& name, bool unloadAllLoadedObjects) {
    Assert::Be(bundleMap.count(name) > 0, "The bundle [{0}] is not in bundle cache", name);
    bundleMap[name]->UnLoad(unloadAllLoadedObjects);
}

std::string ResManager::LoadScene(const std::string& scenePath) {
    // For "Scenes/Town/Main.scene" the scene name is "Main" and the key
    // "assets/scenes/town/main.scene"; a path starting with "/" gets no prefix. Without a slash,
    // npos + 1 wraps to 0 and the whole path is the file name.
    std::string fileName = scenePath.substr(scenePath.find_last_of('/') + 1);
    std::string sceneName = fileName.substr(0, fileName.find_last_of('.'));
    std::string key =
        Lower_ResManager(!scenePath.empty() && scenePath[0] == '/' ? scenePath : "Assets/" + scenePath);
    // Only the bundle is made ready here, and its listed path must be lowercase to match. The
    // scene name is returned even when no bundle lists the scene.
    if (auto it = assetsMap.find(key); it != assetsMap.end()) LoadBundle(it->second);
    return sceneName;
}
