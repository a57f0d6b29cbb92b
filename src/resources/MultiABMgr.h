#pragma once
// One asynchronous bundle request: opens the bundle asked for (not the dependencies the manifest
// names) and takes the wanted asset out of it. When the bundle cannot be opened the request ends
// with no asset, and its path leaves the loading list.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/core/Routine.h"
#include "resources/ABRelation.h"
#include "resources/ResMgr.h"
#include "resources/SingleABLoader.h"

namespace FrameWork::HotUpdate {

class MultiABMgr {
public:
    using PathAction = std::function<void(const std::string& abPath)>;

    MultiABMgr(std::string assetName, std::string assetPath, PathAction onAllABLoadComplete,
               MaybeOptions args, ResMgr::AssetComplete onAssetLoadComplete, bool cache);

    // --- opening ---
    engine::Routine LoadAssetBundle(std::string abPath);
    // The completion handed to the loader.
    void LoadABComplete(const std::string& assetPath);
    // The failure handed to the loader.
    void LoadABFailed(const std::string& assetPath);
    // Records that `refAbName` refers to `abName`; opens `abName` on its first record.
    engine::Routine LoadReference(std::string abName, std::string refAbName);

    // --- taking assets ---
    // Passes the request to the loader of that path; a path without a loader is ignored.
    void LoadAsset(const std::string& abPath, const std::string& assetName, const MaybeOptions& args,
                   ResMgr::AssetComplete callBack, bool isCache);

    // --- state ---
    std::shared_ptr<SingleABLoader> singleABLoader;
    std::map<std::string, std::shared_ptr<SingleABLoader>> dicSingleABLoaderCache;
    std::string currentABPath;
    std::string currentAssetName;
    std::map<std::string, std::shared_ptr<ABRelation>> dicABRelation;
    PathAction onAllABLoadComplete;
    ResMgr::AssetComplete onAssetLoadComplete;
    bool cache;
    MaybeOptions args;  // handed back unchanged

private:
    void LeaveLoadingList(const std::string& assetPath);
};

}  // namespace FrameWork::HotUpdate
