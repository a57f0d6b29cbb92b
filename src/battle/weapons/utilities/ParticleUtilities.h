#pragma once
// Small components of effect templates that play particles and remove or hide their object.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class ParticleSystem;
class Transform;
}

// Destroys its object `time` seconds of game time after creation.
class AutoDestroy : public engine::Behaviour {
public:
    AutoDestroy();
    void Start() override;
    void DeleteSelf();
    void Serialize(engine::Fields& f) override;

    float time = 1;
};

class DealyHide : public engine::Behaviour {
public:
    DealyHide();
    void DealyHideSth();
};

class AutoPlayParticle : public engine::Behaviour {
public:
    AutoPlayParticle();
    void play(int i);
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::ParticleSystem>> _ps;
};

class ParticlePlayer : public engine::Behaviour {
public:
    ParticlePlayer();
    void Play();
};

// Plays its entries' animations and particles one after another for ever, with a second loop on
// its two "zhuzhu" objects.
class ParticleSystemCtrl : public engine::Behaviour {
public:
    ParticleSystemCtrl();
    void init();
    void Serialize(engine::Fields& f) override;

    // The particle length of an object's own systems: -1 when one loops, 0 without any.
    static float ParticleLength(engine::SceneObject* obj);

    std::vector<engine::Ref<engine::SceneObject>> _transform;
    std::vector<engine::Ref<engine::SceneObject>> zhuzhu;  // two
    float WaiteTime = 0.5f;  // seconds
    engine::RoutineHandle IE;
    std::shared_ptr<engine::Material> cur;

private:
    engine::Routine Sequence();
    engine::Routine Loop();
};
