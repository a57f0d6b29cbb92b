#pragma once
// A burst of flying fragments: its particles and sound start, every fragment is thrown out by an
// explosion force, and 5 s later the whole burst is removed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

class BombController : public engine::Behaviour {
public:
    // Once: a burst triggered by code before its first enable is not thrown again then.
    void OnTriggerBomb();
    void Bomb();
    // Once: the fragments and particles go, then the controller's own object.
    void Release();
    bool Triggered() const { return _triggered; }

    void Awake() override;
    void Start() override;
    void Serialize(engine::Fields& f) override;

    float _explosionForce = 30;
    float _explosionRadius = 0;
    std::vector<engine::Ref<engine::Rigidbody>> flyBodys;  // the fragments
    engine::Ref<engine::AudioSource> bombAudio;
    engine::Transform* mTrs = nullptr;  // own transform
    std::vector<engine::Ref<engine::ParticleSystem>> particles;

private:
    bool _triggered = false;
    bool _released = false;
};
