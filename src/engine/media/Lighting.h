#pragma once
// Baked lighting of the open scene, as state only: lightmap slots, light-probe values and fog.
// Everything returns to the defaults when a scene is switched in. Renderers carry their own
// lightmap index and scale-offset (Renderer.h).
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

// One lightmap slot: colour map, direction map and shadow mask (each may be missing).
struct LightmapData {
    std::shared_ptr<Texture> lightmapColor;
    std::shared_ptr<Texture> lightmapDir;
    std::shared_ptr<Texture> shadowMask;
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void setLightmaps(std::vector<LightmapData> slots);
};

// Third-order spherical harmonics of one probe: 3 colour channels x 9 coefficients.
struct SphericalHarmonicsL2 {
    std::array<float, 27> values{};
    float& operator()(int channel, int coefficient) { return values[channel * 9 + coefficient]; }
    float operator()(int channel, int coefficient) const { return values[channel * 9 + coefficient]; }
    bool operator==(const SphericalHarmonicsL2&) const = default;
};

class LightProbes {
public:
    // Probes of the scene: the sum of its enabled probe groups.
    static int count();
    static const std::vector<SphericalHarmonicsL2>& bakedProbes();
    // False (nothing changed) when the scene has no probes or the count differs.
    static bool SetBakedProbes(std::vector<SphericalHarmonicsL2> probes);
};

// Scene content declares its baked probes with this component ("probeCount").
class LightProbeGroup : public Behaviour {
public:
    int probeCount = 0;
    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int counted_ = 0;  // what this group added to the scene's count
};

class RenderSettings {
public:
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(const Color& c);
    static int fogMode();  // 1 linear, 2 exponential, 3 exponential squared
    static void setFogMode(int mode);
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);
    static float fogDensity();
    static void setFogDensity(float d);
    // What a new scene (or a test) starts from: no lightmaps or baked probes, the default fog; the
    // live probe groups still count themselves.
    static void Reset();
};

}  // namespace engine
