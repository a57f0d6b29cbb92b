#pragma once
// The bloom pass's colour mix per battle scene: a data asset ("SceneLightSet") of entries by scene
// name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {
class Fields;
}

class SceneLightSet {
public:
    class SceneLightDetail {
    public:
        std::string cfgName;  // scene name
        float agonyTint = 1;
        engine::Color colorMix;
        float colorMixBlend = -0.4f;
        float Intensity = 0.5f;
        float colorScale = 1;
        void Serialize(engine::Fields& f);
    };

    // The asset at a resource path; none without one.
    static std::shared_ptr<SceneLightSet> Load(const std::string& path);

    std::vector<SceneLightDetail> _details;
};
