/*
 * Shows a flash object for a short time and advances its particles by hand. Awake finds the
 * particle system and hides the object; play resets the clock and shows it, and Update hides it
 * once lifeTime is exceeded.
 */
#include "battle/weapons/feedback/MuzzleFlashAnimate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_MuzzleFlashAnimate =
    engine::ComponentRegistry::Register<MuzzleFlashAnimate>("MuzzleFlashAnimate");
}  // namespace

void MuzzleFlashAnimate::Serialize(engine::Fields& f) { f.Field("lifeTime", lifeTime); }

void MuzzleFlashAnimate::Awake() {
    _cacheLocalEulerAngle = transform().localEulerAngles();
    _particle = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    gameObject()->SetActive(false);
}

void MuzzleFlashAnimate::play() {
    _currTime = 0;
    gameObject()->SetActive(true);
}

void MuzzleFlashAnimate::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    _currTime += dt;
    if (_currTime > lifeTime) gameObject()->SetActive(false);
    if (_particle) {
        // The particles get the same unscaled step as _currTime, so both stay in pace.
        _particle->Simulate(dt, true, false);
        _particle->Play();
    }
}
