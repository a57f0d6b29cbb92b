#pragma once
// A lightning strike: two flashes and the thunder a moment later, started with the scene or by the
// scene's animation events, which also start the rain and take the strike away.
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}

class SceneLighting : public engine::Behaviour {
public:
    SceneLighting();

    // --- animation events ---
    void ShowLighting(const std::shared_ptr<engine::AudioClip>& audio);
    void LightingDisapper();
    void RainSoundStart();
    void DelayDestroy();

    void Start() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> Lighting;  // carries the thunder's source
    engine::Ref<engine::ParticleSystem> Lighting1, Lighting2;  // the flashes
    engine::Ref<engine::AudioSource> ShowADS;     // the component's own source
    engine::Ref<engine::AudioSource> RainShound;  // added when started

private:
    void Thunder();
    void Flash(bool on);
};
