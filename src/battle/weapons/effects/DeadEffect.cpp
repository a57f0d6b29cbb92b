/*
 * Fades the camera image to grey through a shader while the component is enabled. Awake builds the
 * material and leaves the effect off; ShowEffect resets the fade, and OnRenderImage moves it on.
 */
#include "battle/weapons/effects/DeadEffect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace {
const bool registered_DeadEffect = engine::ComponentRegistry::Register<DeadEffect>("DeadEffect");
}  // namespace

void DeadEffect::Serialize(engine::Fields& f) {
    f.Field("grayShader", grayShader);
    f.Field("grayFactor", grayFactor);
}

void DeadEffect::Awake() {
    if (!grayShader.empty()) {
        grayMaterial = std::make_shared<engine::Material>(grayShader);
        grayMaterial->shader = grayShader;
    }
    // Only the death switch turns it on.
    setEnabled(false);
}

void DeadEffect::Start() {
    // Only a shader that is found and reported as unsupported turns the effect off here.
    auto shader = engine::Shader::Find(grayShader);
    if (shader && !shader->isSupported) setEnabled(false);
}

void DeadEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (grayShader.empty() || !grayMaterial) return engine::Graphics::Blit(source, destination);
    // The fade advances only when an image is rendered, so it stands still while the effect is
    // off. At 0.02 seconds a frame it takes 50 frames to reach the cap of 1.
    grayFactor = std::min(1.0f, grayFactor + engine::Time::deltaTime());
    grayMaterial->SetFloat("_LuminosityAmount", grayFactor);
    engine::RenderTexture* grey =
        engine::RenderTexture::GetTemporary(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    engine::Graphics::Blit(source, grey, grayMaterial.get());
    engine::Graphics::Blit(grey, destination);
    engine::RenderTexture::ReleaseTemporary(grey);
}
