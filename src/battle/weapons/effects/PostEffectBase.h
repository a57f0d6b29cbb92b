#pragma once
// Base of the camera passes that make their material from their shader when first needed.
#include <memory>
#include <string>

#include "engine/camera/ImageEffect.h"

class PostEffectBase : public engine::ImageEffect {
public:
    // The pass's material; none for a missing or unsupported shader.
    engine::Material* _Material();
    void Serialize(engine::Fields& f) override;

    std::string shader;  // shader name

protected:
    // A new material on the shader, never saved with the scene; none when the shader is missing
    // or not supported here.
    static std::shared_ptr<engine::Material> GenerateMaterial(const std::string& shaderName);

    std::shared_ptr<engine::Material> _material;
};
