/*
 * Loads an asset by name from the opened bundle in a coroutine, caches it in ResMgr and then calls
 * back. The loader must be owned by a shared_ptr, since LoadAsset uses shared_from_this.
 */
#include "resources/AssetLoader.h"

namespace FrameWork::HotUpdate {

void AssetLoader::LoadAsset(const std::string& assetName, const MaybeOptions& args,
                            ResMgr::AssetComplete callBack, bool isCache) {
    if (!_currentAssetBundle) return;
    ResMgr::StartCoroutine(LoadAssetAsync(shared_from_this(), assetName, args, std::move(callBack), isCache));
}

engine::Routine AssetLoader::LoadAssetAsync(std::shared_ptr<AssetLoader> self, std::string assetName,
                                            MaybeOptions args, ResMgr::AssetComplete callBack, bool isCache) {
    auto request = self->_currentAssetBundle->LoadAssetAsync(assetName);
    co_await request;
    if (request->asset) ResMgr::Instance().AddCache(assetName, ResMgr::KindOf(isCache), request->asset);
    // Runs after a failed load too, with a null asset that was not cached.
    if (callBack) callBack(request->asset, args);
    co_await engine::WaitEndOfFrame();
}

}  // namespace FrameWork::HotUpdate
