#pragma once
// A bundle of the catalogue kept by ResManager: its file, the bundles it needs, and the bundle
// once opened. Opening it opens every bundle it needs first.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"

class Bundle {
public:
    explicit Bundle(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetFilePath(const std::string& filePath) { path = filePath; }
    void SetAllDependency(const std::vector<std::string>& deps) { allDeps = deps; }
    void SetDirectDependency(const std::vector<std::string>& deps) { directDeps = deps; }

    // --- opening and closing ---
    // Opens the bundles it needs, then its own file; nothing when already open. A file that cannot
    // be read or opened leaves it closed.
    void Init();
    bool IsLoaded() const { return isLoaded; }
    // Closes it, with the objects taken from it when the flag is set.
    void UnLoad(bool unloadAllLoadedObjects);

    // --- contents ---
    std::vector<std::string> GetPaths() const;
    engine::AssetPtr Load(const std::string& assetName);

    std::shared_ptr<engine::AssetBundle> ab;
    bool isLoaded = false;
    std::string path;  // the bundle file
    std::string name;
    std::vector<std::string> allDeps;     // opened before it
    std::vector<std::string> directDeps;  // kept, not used for opening

private:
    bool opening_ = false;  // set while its dependencies open, so a cycle ends
};
