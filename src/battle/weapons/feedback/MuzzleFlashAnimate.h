#pragma once
// A weapon's muzzle flash: shown by play() for its lifetime of real time, so it keeps its pace in
// slow motion and in the bullet camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class ParticleSystem;
}

class MuzzleFlashAnimate : public engine::Behaviour {
public:
    void play();

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float lifeTime = 0.2f;  // seconds of real time

private:
    engine::Ref<engine::ParticleSystem> _particle;
    float _currTime = 0;  // real seconds since the last play
    engine::Vector3 _cacheLocalEulerAngle{0};
};
