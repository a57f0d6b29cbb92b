#pragma once
// Opens one bundle of the content folder (or takes it from the cache) and hands it to an
// AssetLoader. The bundle's file and cache key follow from the requested path:
//   content folder + category + the part of the path from its last "/" on,
// the category being the first of "weapon/", "ai/", "lightmaps/", "scene", "common", "ui" that the
// path contains (a weapon's "weapon_" and "_ui" are dropped, so its model and screen variant share
// one bundle). A path of no category, or one that would leave the content folder, opens nothing.
#include <functional>
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/core/Routine.h"
#include "resources/AssetLoader.h"
#include "resources/ResMgr.h"

namespace FrameWork::HotUpdate {

class SingleABLoader {
public:
    using PathAction = std::function<void(const std::string& abPath)>;

    // `onDownloadFailed` is told when the bundle cannot be opened, so no request waits for ever.
    SingleABLoader(std::string abPath, PathAction onDownloadComplete, bool cache,
                   PathAction onDownloadFailed = {});

    engine::Routine loadAssetBundle();
    // Passes the request to the asset loader; nothing while the bundle is not open.
    void LoadAsset(const std::string& assetName, const MaybeOptions& args, ResMgr::AssetComplete callBack,
                   bool isCache);

    const std::string& AbDownloadPath() const { return _abDownloadPath; }
    // The file and cache key of a requested bundle path ("" when it has none).
    static std::string BundleKey(const std::string& abPath);

private:
    void Fail();

    std::shared_ptr<AssetLoader> _assetLoader;  // made once the bundle is open
    std::string _abPath;                        // the bundle path as requested (lower case)
    std::string _abDownloadPath;                // file and cache key
    PathAction onAssetBundleDownloadComplete;
    PathAction onAssetBundleDownloadFailed;
    bool cache;
};

}  // namespace FrameWork::HotUpdate
