/*
 * Declares a behaviour with two numbered effect slots, each pairing a template name with an anchor
 * object.
 */
#pragma once
// Particles and sounds an object template plays from its animation events.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PlayEffect : public engine::Behaviour {
public:
    PlayEffect();
    void AddParticle_1() { AddParticle(particleSystem_1, EffectPos1.get()); }
    void AddParticle_2() { AddParticle(particleSystem_2, EffectPos2.get()); }
    void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayEF_1();
    void PlayEF_2();
    void Serialize(engine::Fields& f) override;

    std::string particleSystem_1, particleSystem_2;  // templates
    // Each serves both as the parent of its slot's particles and as the object that PlayEF_1 or
    // PlayEF_2 activates.
    engine::Ref<engine::SceneObject> EffectPos1, EffectPos2;
    float Volume = 1;

private:
    // Shared by both slots; `anchor` may be null.
    void AddParticle(const std::string& particle, engine::SceneObject* anchor);
};
