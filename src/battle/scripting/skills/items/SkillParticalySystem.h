#pragma once
// Keeps a skill's particle effect moving in real time while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class SkillParticalySystem : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> effect;
    float _deltaTime = 0;        // real seconds since the last frame
    float _timeAtLastFrame = 0;  // real time
};
