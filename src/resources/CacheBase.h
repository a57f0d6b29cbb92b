#pragma once
// One entry of the resource cache: an asset, an object template, an opened bundle or an opened
// scene bundle, stored under a name with its lifetime kind.
#include <string>

#include "engine/assets/Assets.h"
#include "resources/CacheType.h"

namespace FrameWork::HotUpdate {

class CacheBase {
public:
    CacheBase(std::string name, CacheType type, engine::AssetPtr obj)
        : name(std::move(name)), type(type), obj(std::move(obj)) {}

    // Closes an opened bundle, keeping what was taken from it; the entry holds nothing afterwards.
    void Dispose();
    // Only for a live opened bundle: closes it the same way and empties the entry.
    void DisposeABMirrorMemory();

    std::string name;  // the key under which the entry is stored
    CacheType type;
    engine::AssetPtr obj;
};

}  // namespace FrameWork::HotUpdate
