#pragma once
// A lighting scenario, the content of a scenario folder's "mapconfig": lightmap textures by slot,
// which lightmap each renderer uses and where, the light-probe coefficients, the fog, and scene
// nodes to switch on or off. The text is JSON with these field names; four-float values are
// objects {"x","y","z","w"} or {"r","g","b","a"}; texture and renderer references only tell
// present (any value but null or {"instanceID": 0}) from absent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/media/Renderer.h"

namespace LightMaps {

enum class E_LightMapType : int32_t {
    Default = 0,  // the scene's own lighting: nothing is loaded
    Day = 1,
    Night = 2,
    DayFog = 3,
};
const char* LightMapTypeName(E_LightMapType type);

// A texture reference of the scenario: set or not, and the texture once loaded.
struct TextureRef {
    bool present = false;
    std::shared_ptr<engine::Texture> texture;
};

struct RendererInfo {
    engine::Ref<engine::MeshRenderer> renderer;  // found when applied
    std::string rendererPath;                    // path of the object carrying the mesh renderer
    int32_t lightmapIndex = -1;                  // the lightmap slot
    engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};
};

struct Fog {
    bool Enable = false;
    engine::Color Color{1, 1, 1, 1};
    int32_t Mode = 3;  // the engine's fog mode number
    float Start = 0, End = 300, Density = 0.01f;
};

struct NodeInfo {
    std::string NodePath;  // below the parent node
    bool Active = true;
};

struct SphericalHarmonics {
    // Channel c (0 red, 1 green, 2 blue), coefficient k (0 to 8) at c * 9 + k.
    std::vector<float> coefficients = std::vector<float>(27, 0.0f);
};

class LightingScenarioData {
public:
    // None when the text is not a scenario.
    static std::shared_ptr<LightingScenarioData> FromJson(const std::string& text);

    // Fills the names arrays from the textures held, ready for saving.
    void GetTextName();
    static std::vector<std::string> GetNameFromTexture(const std::vector<TextureRef>& textures);

    std::vector<RendererInfo> rendererInfos;
    std::vector<TextureRef> lightmaps;  // one per slot; the colour maps once applied
    std::vector<std::string> lightmapsNames;
    std::vector<TextureRef> lightmapsDir;
    std::vector<std::string> lightmapsDirNames;
    std::vector<TextureRef> lightmapsShadow;  // an absent entry: that slot has no shadow mask
    std::vector<std::string> lightmapsShadowNames;
    int32_t lightmapsMode = 0;  // 0 non-directional; direction maps and shadow masks only otherwise
    std::vector<SphericalHarmonics> lightProbes;
    Fog fog;
    std::string nodeInfoParentName;
    std::vector<NodeInfo> nodeInfos;
};

}  // namespace LightMaps
