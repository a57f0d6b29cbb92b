/*
 * Applies a lighting scenario to the open scene. Both LoadByName overloads end in LoadByFolder,
 * which reads the JSON text, fetches the textures it names, then sets nodes, probes, renderers and
 * fog, and installs the lightmap slots last. The load action decides where text and textures come
 * from, so the same steps serve built-in folders and downloaded bundles. Only the component
 * overload keeps the resulting data, in lightingScenariosData; the static functions just return or
 * drop it.
 */
#include "resources/ChangeLightmap.h"

#include <algorithm>

#include "core/Constant.h"
#include "core/Debug.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Paths.h"
#include "engine/media/Lighting.h"
#include "engine/media/Renderer.h"
#include "resources/HUtils.h"
#include "resources/ResManager.h"

namespace LightMaps {
namespace {

// The value itself is not read here: initialising the constant is what registers the component
// under its text name.
const bool registered_ChangeLightmap = engine::ComponentRegistry::Register<ChangeLightmap>("ChangeLightmap");

std::string Lower_ChangeLightmap(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::shared_ptr<engine::Texture> FetchTexture(const LightMapLoadAction& load, const std::string& path,
                                              const std::vector<std::string>& names, size_t i) {
    // A name list may be shorter than the lightmap list or hold empty names; such a slot gets no
    // texture and the load action is not called.
    if (i >= names.size() || names[i].empty()) return nullptr;
    return engine::AssetAs<engine::Texture>(load(path, names[i], engine::AssetType::Texture));
}

}  // namespace

// --- switching ---

void ChangeLightmap::LoadByName(const std::string& sceneName, E_LightMapType lightMapType,
                                const LightMapLoadAction& loadAction) {
    if (lightMapType == E_LightMapType::Default) return;
    // Scene "City05" with a type named "Night" gives the folder "city05_night". The returned data
    // is dropped, so no component's lightingScenariosData changes.
    LoadByFolder(Lower_ChangeLightmap(sceneName + "_" + LightMapTypeName(lightMapType)), loadAction);
}

void ChangeLightmap::LoadByName(const std::string& folderName) {
    if (!folderName.empty()) m_resourceFolder = folderName;
    // An empty folderName applies the current folder again. The member becomes null when the
    // folder has no scenario text, so readers must check it.
    lightingScenariosData = LoadByFolder(m_resourceFolder, LoadFromAb);
}

std::shared_ptr<LightingScenarioData> ChangeLightmap::LoadJsonData(const std::string& path,
                                                                   const LightMapLoadAction& loadAction) {
    // Assets are asked for without their extension: "mapconfig.txt" has its dot at index 9, so the
    // name becomes "mapconfig".
    const std::string textName = jsonFileName.substr(0, jsonFileName.find('.'));
    auto text = engine::AssetAs<engine::TextAsset>(loadAction(path, textName, engine::AssetType::Text));
    if (!text) return nullptr;
    return LightingScenarioData::FromJson(text->text());
}

std::shared_ptr<LightingScenarioData> ChangeLightmap::LoadByFolder(const std::string& path,
                                                                   LightMapLoadAction loadAction) {
    // An empty std::function would throw when called, so it is replaced by the built-in loader
    // before its first use.
    if (!loadAction) loadAction = LoadFromRes;
    auto data = LoadJsonData(path, loadAction);
    // Leaving here, before anything is applied, is what keeps the scene unchanged when there is no
    // text.
    if (!data) return nullptr;

    // The number of slots follows data->lightmaps; surplus texture names are ignored.
    std::vector<engine::LightmapData> slots(data->lightmaps.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].lightmapColor = FetchTexture(loadAction, path, data->lightmapsNames, i);
        data->lightmaps[i].texture = slots[i].lightmapColor;
        // Mode 0 uses the colour texture alone, so direction and shadow mask stay empty.
        if (data->lightmapsMode == 0) continue;
        slots[i].lightmapDir = FetchTexture(loadAction, path, data->lightmapsDirNames, i);
        if (i < data->lightmapsShadow.size() && data->lightmapsShadow[i].present)
            slots[i].shadowMask = FetchTexture(loadAction, path, data->lightmapsShadowNames, i);
    }
    ApplyNodeInfo(data->nodeInfoParentName, data->nodeInfos);
    LoadLightProbes(*data);
    ApplyRendererInfo(data->rendererInfos, false);
    ApplyFogInfo(data->fog);
    engine::LightmapSettings::setLightmaps(std::move(slots));
    // The count comes from data because slots has been moved from by now.
    engine::Trace::Line("scene",
                        "lighting " + path + ": " + std::to_string(data->lightmaps.size()) + " lightmaps");
    return data;
}

// --- the steps of applying ---

void ChangeLightmap::ApplyNodeInfo(const std::string& parentNodeName,
                                   const std::vector<NodeInfo>& nodeInfos) {
    if (nodeInfos.empty()) return;
    auto* parent = engine::SceneObject::Find(parentNodeName);
    if (!parent) return;
    for (const auto& node : nodeInfos) {
        // NodePath is looked up from the parent's transform; a node that is not found is skipped
        // and the others are still switched.
        if (auto* t = parent->transform().Find(node.NodePath)) t->gameObject()->SetActive(node.Active);
    }
}

void ChangeLightmap::LoadLightProbes(const LightingScenarioData& lightingScenariosData) {
    std::vector<engine::SphericalHarmonicsL2> probes;
    for (const auto& p : lightingScenariosData.lightProbes) {
        // A probe needs 3 channels of 9 coefficients, stored channel after channel: channel 2,
        // coefficient 4 is at 2 * 9 + 4 = 22, and the last one read is at 26. One short probe ends
        // the function before SetBakedProbes, so none of the scenario's probes is applied; values
        // beyond 27 are ignored.
        if (p.coefficients.size() < 27) {
            Debug::LogWarning("light probe with fewer than 27 coefficients");
            return;
        }
        engine::SphericalHarmonicsL2 sh;
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 9; ++k) sh(c, k) = p.coefficients[c * 9 + k];
        probes.push_back(sh);
    }
    if (!engine::LightProbes::SetBakedProbes(std::move(probes)))
        Debug::LogWarning("the scene's light probes do not take this scenario");
}

// The list is not const because each renderer found is stored back into its info. An exception
// ends the loop and is logged here: renderers already handled keep their new values, and
// LoadByFolder still goes on to fog and lightmaps.
void ChangeLightmap::ApplyRendererInfo(std::vector<RendererInfo>& infos, bool verbose) {
    try {
        for (auto& info : infos) {
            auto* obj = engine::SceneObject::Find(info.rendererPath);
            if (!obj) continue;
            info.renderer = obj->GetComponent<engine::MeshRenderer>();
            if (!info.renderer) continue;
            info.renderer->lightmapIndex = info.lightmapIndex;
            // A statically batched renderer gets the new lightmap index only; its scale and offset
            // are left alone.
            if (!info.renderer->isPartOfStaticBatch) {
                info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
            } else if (verbose) {
                Debug::Log("static batched renderer " + info.rendererPath + " keeps its scale and offset");
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("renderer infos: ") + e.what());
    }
}

void ChangeLightmap::ApplyFogInfo(const Fog& fog) {
    // Distances, colour, mode and density are written even when fog is off, so no value of the
    // previous scenario remains.
    engine::RenderSettings::setFog(fog.Enable);
    engine::RenderSettings::setFogColor(fog.Color);
    engine::RenderSettings::setFogMode(fog.Mode);
    engine::RenderSettings::setFogStartDistance(fog.Start);
    engine::RenderSettings::setFogEndDistance(fog.End);
    engine::RenderSettings::setFogDensity(fog.Density);
}

// --- load actions ---

engine::AssetPtr ChangeLightmap::LoadFromRes(const std::string& path, const std::string& name,
                                             engine::AssetType type) {
    return engine::Resources::Load(path + "/" + name, type);
}

engine::AssetPtr ChangeLightmap::LoadFromAb(const std::string& path, const std::string& name,
                                            engine::AssetType type) {
    // The three parts are joined without separators, so DataPath has to end with "/".
    return ResManager::LoadFromAb(FrameWork::HotUpdate::HUtils::DataPath() + Constant::Path_LightMap + path,
                                  name, type);
}

// --- helpers ---

std::string ChangeLightmap::GetJsonFile(const std::string& f) {
    return engine::Paths::ReadText(f).value_or("");
}

std::string ChangeLightmap::GetGameObjectPath(const engine::SceneObject* obj) {
    return obj ? obj->FullPath() : std::string();
}

std::string ChangeLightmap::GetResourcesDirectory(const std::string& dir) {
    return engine::Paths::AppDataFolder() + "/Resources/" + dir + "/";
}

bool ChangeLightmap::CheckResourcesDirectoryExists(const std::string& dir) {
    return engine::Paths::IsDirectory(GetResourcesDirectory(dir));
}

// --- lifecycle ---

void ChangeLightmap::Awake() {
    // The first component to wake becomes the instance; another one waking while that reference is
    // set has its own object destroyed.
    if (instance && instance.get() != this) {
        engine::SceneObject::Destroy(gameObject());
    } else {
        instance = this;
    }
    // Replaces any folder set on the component before Awake.
    m_resourceFolder = "scenes_city05_02_night";
    LoadByName(m_resourceFolder);
}

}  // namespace LightMaps
