#pragma once
// A ripple over the camera's image, started from the screen centre by ShowBtShaderEffect.
#include "battle/weapons/effects/PostEffectBase.h"
#include "engine/core/Types.h"

class WaterWaveEffect : public PostEffectBase {
public:
    void ShowBtShaderEffect() { sss = true; }

    void Update() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    void Serialize(engine::Fields& f) override;

    float distanceFactor = 60, timeFactor = -30, totalFactor = 1, waveWidth = 0.3f, waveSpeed = 0.3f;
    float waveStartTime = 0;  // game time the ripple started
    engine::Vector4 startPos{0.5f, 0.5f, 0, 0};
    bool sss = false;  // a ripple starts next frame
};
