#pragma once
// The battle camera's bloom with a colour mix per scene: on only in scenes its light set names; the
// debug panel can override the values.
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/ImageEffect.h"
#include "engine/core/Types.h"

class SceneLightSet;

class BloomRender : public engine::ImageEffect {
public:
    BloomRender();
    ~BloomRender() override;

    // Every live bloom on or off (nothing sets it but content).
    static bool BeEnable() { return _beEnable; }
    static void BeEnable(bool on);
    static const std::vector<BloomRender*>& BloomList() { return _bloomList; }

    void Awake() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    float agonyTint = 1;
    engine::Color colorMix;
    float colorMixBlend = -0.4f;
    float Intensity = 0.5f;
    float colorScale = 1;
    std::string _sceneLightSet;  // data asset path
    std::shared_ptr<engine::Material> apply;  // passes 1 to 4
    bool findIt = false;  // the scene has an entry

private:
    std::shared_ptr<engine::Texture> _bloomImage;  // the first image, as "_Bloom" reads it
    engine::Vector4 _tracedParameter{2};            // last "_Parameter" in the trace
    static inline std::vector<BloomRender*> _bloomList;  // in creation order
    static inline bool _beEnable = true;
};
