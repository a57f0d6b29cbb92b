/*
 * Opens a catalogue bundle from its file after asking ResManager for its dependencies, and serves
 * assets from it while open.
 */
#include "resources/Bundle.h"

#include "core/Assert.h"
#include "engine/device/Paths.h"
#include "resources/ResManager.h"

void Bundle::Init() {
    if (isLoaded || opening_) return;
    Assert::Be(!path.empty(), "The file path for bundle [{0}] is not set", name);
    // Set before the dependencies open, so a cycle of dependencies ends; cleared also on a throw.
    struct Opening {
        bool& flag;
        explicit Opening(bool& f) : flag(f) { flag = true; }
        ~Opening() { flag = false; }
    } opening(opening_);
    // If A and B need each other, a call that comes back to A finds opening_ set and returns.
    for (const auto& dep : allDeps) ResManager::GetInstance().LoadBundle(dep);
    auto bytes = engine::Paths::ReadBytes(path);
    if (bytes) ab = engine::AssetBundle::LoadFromMemory(*bytes, name);
    // After a failed read or open this stays false, so a later Init tries again.
    isLoaded = ab != nullptr;
}

void Bundle::UnLoad(bool unloadAllLoadedObjects) {
    if (ab) ab->Unload(unloadAllLoadedObjects);
    ab.reset();
    isLoaded = false;
}

std::vector<std::string> Bundle::GetPaths() const {
    return ab ? ab->GetAllAssetNames() : std::vector<std::string>{};
}

engine::AssetPtr Bundle::Load(const std::string& assetName) {
    return ab ? ab->LoadAsset(assetName) : nullptr;
}
