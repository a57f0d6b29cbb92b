#pragma once
// The grey-out of the battle camera's image when the player dies: it fades in over one second of
// game time once switched on.
#include <memory>
#include <string>

#include "engine/camera/ImageEffect.h"

class DeadEffect : public engine::ImageEffect {
public:
    // Starts the fade again from colour.
    void ShowEffect() { grayFactor = 0; }

    void Awake() override;
    void Start() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    std::string grayShader;  // shader name; "" none
    std::shared_ptr<engine::Material> grayMaterial;
    float grayFactor = 0;  // 0 colour ... 1 grey
};
