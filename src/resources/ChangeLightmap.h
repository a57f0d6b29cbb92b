#pragma once
// Switches the open scene to a lighting scenario: a folder (built-in, or a downloaded lightmap
// bundle) with its textures and the "mapconfig" text. An applied scenario stays until another is
// applied or the scene is left.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "resources/LightingScenarioData.h"

namespace LightMaps {

// Fetches one asset of a scenario folder: (folder path, asset name, type) -> the asset or none.
using LightMapLoadAction =
    std::function<engine::AssetPtr(const std::string& path, const std::string& name, engine::AssetType type)>;

class ChangeLightmap : public engine::Behaviour {
public:
    static inline const std::string jsonFileName = "mapconfig.txt";
    static inline engine::Ref<ChangeLightmap> instance;  // the recorded component

    // --- switching ---
    // The folder scene name + "_" + type name, lower-cased; Default changes nothing.
    static void LoadByName(const std::string& sceneName, E_LightMapType lightMapType,
                           const LightMapLoadAction& loadAction);
    // A given folder becomes this component's folder; applied from its lightmap bundle.
    void LoadByName(const std::string& folderName = "");
    // Applies the scenario of a folder and gives it; none (scene unchanged) without "mapconfig".
    static std::shared_ptr<LightingScenarioData> LoadByFolder(const std::string& path,
                                                              LightMapLoadAction loadAction = nullptr);
    static std::shared_ptr<LightingScenarioData> LoadJsonData(const std::string& path,
                                                              const LightMapLoadAction& loadAction);

    // --- the steps of applying ---
    static void ApplyNodeInfo(const std::string& parentNodeName, const std::vector<NodeInfo>& nodeInfos);
    static void LoadLightProbes(const LightingScenarioData& lightingScenariosData);
    static void ApplyRendererInfo(std::vector<RendererInfo>& infos, bool verbose);
    static void ApplyFogInfo(const Fog& fog);

    // --- load actions ---
    // The built-in resource path + "/" + name.
    static engine::AssetPtr LoadFromRes(const std::string& path, const std::string& name,
                                        engine::AssetType type);
    // From the lightmap bundle cached under content folder + "lightmaps/" + path.
    static engine::AssetPtr LoadFromAb(const std::string& path, const std::string& name,
                                       engine::AssetType type);

    // --- helpers ---
    static std::string GetJsonFile(const std::string& f);  // "" when there is no such file
    static std::string GetGameObjectPath(const engine::SceneObject* obj);
    static std::string GetResourcesDirectory(const std::string& dir);
    static bool CheckResourcesDirectoryExists(const std::string& dir);

    const std::string& resourceFolder() const { return m_resourceFolder; }

    void Awake() override;

    std::string m_resourceFolder;
    std::shared_ptr<LightingScenarioData> lightingScenariosData;  // the scenario last applied here
};

}  // namespace LightMaps
