#pragma once
// Built-in resources: files of the package folder addressed by their path without extension, in the
// forms listed in Assets.h ("Prefabs/Pve/BattleUI_PVE" is Prefabs/Pve/BattleUI_PVE.json). Lookups are
// exact-case; a path that leaves the package folder finds nothing. Loaded assets are kept, so two
// loads of one path give the same object until it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/AsyncOperation.h"

namespace engine {

// An asynchronous load: completes a frame later (settable), always, with none on a miss.
class ResourceRequest : public AsyncOperation {
public:
    AssetPtr asset;
};

class Resources {
public:
    // --- synchronous ---
    // The first form found at the path (templates first); none on a miss or a type mismatch.
    static AssetPtr Load(const std::string& path, AssetType type = AssetType::Any);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetAs<T>(Load(path, T::Kind));
    }
    // Every asset of the type under a folder, subfolders included, in path order.
    static std::vector<AssetPtr> LoadAll(const std::string& folder, AssetType type = AssetType::Any);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(folder, T::Kind))
            if (auto t = AssetAs<T>(a)) out.push_back(t);
        return out;
    }
    static bool Exists(const std::string& path, AssetType type = AssetType::Any);

    // --- asynchronous ---
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path,
                                                      AssetType type = AssetType::Any);
    // Frames until an async request completes (at least 1).
    static void SetAsyncFrames(int frames);

    // --- releasing (recorded; nothing is freed early) ---
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static void CollectGarbage();
    static int UnloadUnusedAssetsCalls();
    static int CollectGarbageCalls();

    // --- code-built assets (tests) ---
    // Found at that path before any file; Unregister drops it.
    static void Register(const std::string& path, AssetPtr asset);
    static void Unregister(const std::string& path);

    // Tests: nothing registered or loaded, no request pending, the counts back to 0.
    static void Reset();
};

}  // namespace engine
