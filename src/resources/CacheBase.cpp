/*
 * Closes the bundle an entry holds; both methods unload with false and then drop the entry's
 * reference.
 */
#include "resources/CacheBase.h"

#include "engine/assets/AssetBundle.h"

namespace FrameWork::HotUpdate {

void CacheBase::Dispose() {
    if (auto bundle = engine::AssetBundle::AsOpenBundle(obj)) bundle->Unload(false);
    obj.reset();
}

void CacheBase::DisposeABMirrorMemory() {
    auto bundle = engine::AssetBundle::AsOpenBundle(obj);
    // Any other asset stays in the entry, whereas Dispose drops it too.
    if (!bundle) return;
    bundle->Unload(false);
    obj.reset();
}

}  // namespace FrameWork::HotUpdate
