#pragma once
// Content bundles: zip files (libzip) of named assets in the forms of Assets.h, plus scenes
// ("<name>.scene.json") and the dependency manifest ("AssetBundleManifest.manifest"). An asset is
// named by its entry name without the form extension, or by the last part of that name.
// Entry names are checked like paths: an entry that would leave the bundle is skipped. A bundle
// whose entries declare more than one entry ("bundle_entry_max_mib", 256) or one bundle
// ("bundle_max_mib", 1024) may take, in the program settings, is refused whole.
// An open bundle stays loaded until it is closed, also when nothing else holds it. Closing a bundle
// with its objects makes every object taken from it test absent.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;

// Opening a bundle asynchronously: progress climbs over the frames; always completes, with no
// bundle when the file is missing or is not a bundle.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    std::shared_ptr<AssetBundle> assetBundle;
};

// Taking assets out asynchronously; completes a frame later, with none for a missing name.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetPtr asset;
    std::vector<AssetPtr> allAssets;
};

class AssetBundle : public Asset {
public:
    static constexpr AssetType Kind = AssetType::Bundle;
    explicit AssetBundle(std::string name) : Asset(std::move(name)) {}
    AssetType type() const override { return Kind; }

    // --- opening (none and a log line on failure) ---
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& file);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& file);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& bytes,
                                                       const std::string& name = "memory");
    // A local file request ("file:///..."); any other address fails.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromUrlAsync(const std::string& url);
    // Frames an asynchronous open or take lasts (at least 1).
    static void SetAsyncFrames(int frames);

    // --- contents ---
    std::vector<std::string> GetAllAssetNames() const;  // entry order
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(const std::string& name) const;
    // The same object each time it is taken, until the bundle closes with its objects.
    AssetPtr LoadAsset(const std::string& name, AssetType type = AssetType::Any);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) {
        return AssetAs<T>(LoadAsset(name, T::Kind));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name,
                                                       AssetType type = AssetType::Any);
    std::vector<AssetPtr> LoadAllAssets(AssetType type = AssetType::Any);

    // --- closing ---
    // The bundle tests absent afterwards; with `unloadAllLoadedObjects` so does everything taken.
    void Unload(bool unloadAllLoadedObjects);
    bool isOpen() const { return IsAlive(); }
    const std::string& file() const { return file_; }  // "" when opened from memory

    // --- the open bundles ---
    // The object as an open bundle ("is this cached object an open bundle"), else null.
    static std::shared_ptr<AssetBundle> AsOpenBundle(const AssetPtr& obj);
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
    // Every file opened this run, in order (tests count shared opens with it).
    static const std::vector<std::string>& OpenedFiles();
    // The scene of that name in an open bundle (SceneManager asks through its sources).
    static std::optional<nlohmann::json> FindScene(const std::string& sceneName);
    // Tests: every bundle closed with its objects, no open noted, no open or take pending.
    static void Reset();

private:
    struct Entry {
        std::string name;  // without the form extension
        AssetForms::Form form;
        std::string bytes;
    };
    struct SceneEntry {
        std::string name;  // the scene name
        std::string path;  // the entry name
        std::string bytes;
    };
    static std::shared_ptr<AssetBundle> Open(void* zipHandle, const std::string& name,
                                             const std::string& file);
    const Entry* Find(const std::string& name, AssetType type) const;
    void AddEntry(Entry entry);

    std::string file_;
    std::vector<Entry> entries_;
    // Each name an entry answers to (full, last part, with extension) -> entry indexes in order.
    std::unordered_map<std::string, std::vector<size_t>> byName_;
    std::vector<SceneEntry> scenes_;
    std::unordered_map<std::string, AssetPtr> taken_;  // entry name + "#" + type -> object
};

}  // namespace engine
