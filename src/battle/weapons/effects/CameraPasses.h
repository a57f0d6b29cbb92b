#pragma once
// Small full-screen passes of the battle cameras, each through one material: a colour grade, a blur,
// speed lines, and the adrenaline camera's empty pass.
#include <memory>
#include <string>

#include "engine/camera/ImageEffect.h"

// Brightness, saturation, contrast and a colour correction.
class Camereffects : public engine::ImageEffect {
public:
    void Start() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    float brightness = 1, saturation = 1, contrast = 1, cR = 1, cG = 1, cb = 1;
    std::string myShader;
    std::shared_ptr<engine::Material> graphicmat;
};

class CamerGosiBlur : public engine::ImageEffect {
public:
    void Start() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    float _SentiveValue = 0.005f;
    std::shared_ptr<engine::Material> graphicmat;
};

class SpeedLIne : public engine::ImageEffect {
public:
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    std::shared_ptr<engine::Material> graphicmat;
};

class CamerBtEffectShader : public engine::ImageEffect {
public:
    void OnRenderImage(engine::RenderTexture* /*source*/, engine::RenderTexture* /*destination*/) override {}
    void Serialize(engine::Fields& f) override;

    bool show = false;
};
