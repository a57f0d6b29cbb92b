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

struct State {
    std::vector<LightmapData> lightmaps;
    int probeCount = 0;
    std::vector<SphericalHarmonicsL2> probes;
    FogState fog;
    bool hooked = false;
};

State& S() {
    static State s;
    if (!s.hooked) {
        s.hooked = true;
        // A new scene brings its own lighting; the probe groups count themselves in as they wake.
        SceneManager::SceneLoaded().Add(Delegate<void(std::string)>([](std::string) {
            auto& st = S();
            st.lightmaps.clear();
            st.probes.clear();
            st.fog = FogState{};
        }));
    }
    return s;
}

const bool registered = ComponentRegistry::Register<LightProbeGroup>("LightProbeGroup");

}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return S().lightmaps;
}
void LightmapSettings::setLightmaps(std::vector<LightmapData> slots) {
    S().lightmaps = std::move(slots);
}

int LightProbes::count() {
    return S().probeCount;
}
const std::vector<SphericalHarmonicsL2>& LightProbes::bakedProbes() {
    return S().probes;
}

bool LightProbes::SetBakedProbes(std::vector<SphericalHarmonicsL2> probes) {
    auto& s = S();
    if (s.probeCount == 0 || static_cast<int>(probes.size()) != s.probeCount) return false;
    s.probes = std::move(probes);
    return true;
}

void LightProbeGroup::Serialize(Fields& f) {
    f.Field("probeCount", probeCount);
}

void LightProbeGroup::OnEnable() {
    counted_ = std::max(0, probeCount);
    S().probeCount += counted_;
}

void LightProbeGroup::OnDisable() {
    auto& s = S();
    s.probeCount = std::max(0, s.probeCount - counted_);
    counted_ = 0;
    if (static_cast<int>(s.probes.size()) != s.probeCount) s.probes.clear();
}

bool RenderSettings::fog() {
    return S().fog.on;
}
void RenderSettings::setFog(bool on) {
    S().fog.on = on;
}
Color RenderSettings::fogColor() {
    return S().fog.color;
}
void RenderSettings::setFogColor(const Color& c) {
    S().fog.color = c;
}
int RenderSettings::fogMode() {
    return S().fog.mode;
}
void RenderSettings::setFogMode(int mode) {
    S().fog.mode = mode;
}
float RenderSettings::fogStartDistance() {
    return S().fog.start;
}
void RenderSettings::setFogStartDistance(float d) {
    S().fog.start = d;
}
float RenderSettings::fogEndDistance() {
    return S().fog.end;
}
void RenderSettings::setFogEndDistance(float d) {
    S().fog.end = d;
}
float RenderSettings::fogDensity() {
    return S().fog.density;
}
void RenderSettings::setFogDensity(float d) {
    S().fog.density = d;
}

}  // namespace engine
