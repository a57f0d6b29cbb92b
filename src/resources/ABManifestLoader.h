#pragma once
// The bundle dependency manifest built into the package, "DownloadList/android/GP/android.manifest",
// read once a frame after start-up into bundle name -> dependency names.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"

namespace FrameWork::HotUpdate {

class ABManifestLoader {
public:
    static ABManifestLoader& GetInstance();

    // --- reading ---
    // Starts StartInit on the app root.
    void Init();
    engine::Routine StartInit();
    // Reads a manifest text into `dic` (what StartInit does with the built-in text).
    void ReadManifestText(const std::string& text);
    // The dependency names of a bundle; a weapon path is cut before its last "/".
    std::vector<std::string> RetrivaAllAssetName(const std::string& abName) const;

    // --- the engine's manifest object ---
    // Opens the manifest path as a bundle and takes its "AssetBundleManifest".
    engine::Routine LoadManifestFile();
    std::shared_ptr<engine::AssetBundleManifest> GetABManifestObj() const;
    // Closes the manifest bundle with what was taken from it.
    void Dispose();

    // --- state ---
    std::shared_ptr<engine::AssetBundleManifest> _manifestObj;  // filled only by LoadManifestFile
    std::string _strManifestPath;
    std::shared_ptr<engine::AssetBundle> _abReadManifest;
    std::string allText;                                  // the manifest text last read
    std::map<std::string, std::vector<std::string>> dic;  // bundle name -> dependency names
    bool IsLoadFinish = false;

private:
    ABManifestLoader();
};

}  // namespace FrameWork::HotUpdate
