#pragma once
// Takes assets out of one opened bundle, caching each under its name.
#include <memory>
#include <string>

#include "core/Options.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"
#include "resources/ResMgr.h"

namespace FrameWork::HotUpdate {

class AssetLoader : public std::enable_shared_from_this<AssetLoader> {
public:
    AssetLoader(std::shared_ptr<engine::AssetBundle> ab, std::string abName)
        : _currentAssetBundle(std::move(ab)), _abName(std::move(abName)) {}

    // Starts LoadAssetAsync on the app root; nothing without a bundle.
    void LoadAsset(const std::string& assetName, const MaybeOptions& args, ResMgr::AssetComplete callBack,
                   bool isCache);

private:
    // Keeps the loader alive while it runs.
    static engine::Routine LoadAssetAsync(std::shared_ptr<AssetLoader> self, std::string assetName,
                                          MaybeOptions args, ResMgr::AssetComplete callBack, bool isCache);

    std::shared_ptr<engine::AssetBundle> _currentAssetBundle;
    std::string _abName;  // the bundle path
};

}  // namespace FrameWork::HotUpdate
