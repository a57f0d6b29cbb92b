/*
 * Throws fragments and plays particles and sound once, then cleans itself up. Start or an outside
 * call enters through OnTriggerBomb, which gathers the particle systems, runs Bomb and schedules
 * Release 5 s later. The _triggered and _released flags make a second call to either end of that
 * path return at once.
 */
#include "battle/scripting/objects/BombController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_BombController = engine::ComponentRegistry::Register<BombController>("BombController");
}

void BombController::Awake() { RegisterMethod("Release", [this] { Release(); }); }

// The first enable sets the burst off.
void BombController::Start() { OnTriggerBomb(); }

void BombController::OnTriggerBomb() {
    if (_triggered) return;
    _triggered = true;
    mTrs = &transform();
    particles.clear();
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(ps);
    if (!bombAudio) bombAudio = GetComponent<engine::AudioSource>();
    Bomb();
    Invoke("Release", 5);
}

void BombController::Bomb() {
    for (auto& ps : particles)
        if (ps) ps->Play();
    if (bombAudio) bombAudio->Play();
    const engine::Vector3 centre = transform().position();
    for (auto& body : flyBodys) {
        if (!body) continue;
        body->gameObject()->SetActive(true);
        // A kinematic body ignores forces, so this must be off before AddExplosionForce.
        body->isKinematic = false;
        body->useGravity = true;
        body->AddExplosionForce(_explosionForce, centre, _explosionRadius);
    }
}

void BombController::Release() {
    if (_released) return;
    _released = true;
    // Systems on the controller's own object are left to the last line, which destroys that
    // object. Fragments are listed by reference and need not be its children, so they go one by
    // one.
    for (auto& ps : particles)
        if (ps && ps->gameObject() != gameObject()) engine::SceneObject::Destroy(ps->gameObject());
    for (auto& body : flyBodys)
        if (body) engine::SceneObject::Destroy(body->gameObject());
    engine::SceneObject::Destroy(gameObject());
}

void BombController::Serialize(engine::Fields& f) {
    f.Field("explosionForce", _explosionForce);
    f.Field("explosionRadius", _explosionRadius);
    f.RefList("flyBodys", flyBodys);
    f.Ref("bombAudio", bombAudio);
}
