/*
 * Keeps the lighting of the open scene in one static state that the settings classes read and
 * write. Enabled probe groups add their counts to it, and baked probe values are accepted only
 * when their number matches that sum. A scene load resets lightmaps, probe values and fog but not
 * the count, which belongs to the groups that are still enabled.
 */
#include "engine/media/Lighting.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

struct FogState {
    bool on = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    int mode = 3;
    float start = 0, end = 300, density = 0.01f;
};

struct State_Lighting {
    std::vector<LightmapData> lightmaps;
    int probeCount = 0;
    std::vector<SphericalHarmonicsL2> probes;
    FogState fog;
    bool hooked = false;
};

State_Lighting& S_Lighting() {
    static State_Lighting s;
    // The hook is added on the first use of the state. A scene loaded before that finds nothing to
    // reset, since the state still holds its defaults.
    if (!s.hooked) {
        s.hooked = true;
        // A new scene brings its own lighting; the probe groups count themselves in as they wake.
        SceneManager::SceneLoaded().Add(
            Delegate<void(std::string)>([](std::string) { RenderSettings::Reset(); }));
    }
    return s;
}

const bool registered_Lighting = ComponentRegistry::Register<LightProbeGroup>("LightProbeGroup");

}  // namespace

// The reference shows the live list, so a later setLightmaps or Reset changes what the caller
// sees.
const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return S_Lighting().lightmaps;
}
void LightmapSettings::setLightmaps(std::vector<LightmapData> slots) {
    S_Lighting().lightmaps = std::move(slots);
}

int LightProbes::count() {
    return S_Lighting().probeCount;
}
const std::vector<SphericalHarmonicsL2>& LightProbes::bakedProbes() {
    return S_Lighting().probes;
}

bool LightProbes::SetBakedProbes(std::vector<SphericalHarmonicsL2> probes) {
    auto& s = S_Lighting();
    // Without probes even an empty list is refused.
    if (s.probeCount == 0 || static_cast<int>(probes.size()) != s.probeCount) return false;
    s.probes = std::move(probes);
    return true;
}

void LightProbeGroup::Serialize(Fields& f) {
    f.Field("probeCount", probeCount);
}

void LightProbeGroup::OnEnable() {
    // The amount is remembered because probeCount may change while the group is enabled, and
    // OnDisable must take back exactly what was added. A negative count adds nothing.
    counted_ = std::max(0, probeCount);
    S_Lighting().probeCount += counted_;
}

void LightProbeGroup::OnDisable() {
    auto& s = S_Lighting();
    s.probeCount = std::max(0, s.probeCount - counted_);
    counted_ = 0;
    // Baked values fit only the full set of probes. With groups of 8 and 4 and 12 values,
    // disabling the second leaves a count of 8, so all 12 values go.
    if (static_cast<int>(s.probes.size()) != s.probeCount) s.probes.clear();
}

void RenderSettings::Reset() {
    auto& s = S_Lighting();
    s.lightmaps.clear();
    s.probes.clear();
    s.fog = FogState{};
}

bool RenderSettings::fog() {
    return S_Lighting().fog.on;
}
void RenderSettings::setFog(bool on) {
    S_Lighting().fog.on = on;
}
Color RenderSettings::fogColor() {
    return S_Lighting().fog.color;
}
void RenderSettings::setFogColor(const Color& c) {
    S_Lighting().fog.color = c;
}
int RenderSettings::fogMode() {
    return S_Lighting().fog.mode;
}
void RenderSettings::setFogMode(int mode) {
    S_Lighting().fog.mode = mode;
}
float RenderSettings::fogStartDistance() {
    return S_Lighting().fog.start;
}
void RenderSettings::setFogStartDistance(float d) {
    S_Lighting().fog.start = d;
}
float RenderSettings::fogEndDistance() {
    return S_Lighting().fog.end;
}
void RenderSettings::setFogEndDistance(float d) {
    S_Lighting().fog.end = d;
}
float RenderSettings::fogDensity() {
    return S_Lighting().fog.density;
}
void RenderSettings::setFogDensity(float d) {
    S_Lighting().fog.density = d;
}

}  // namespace engine
