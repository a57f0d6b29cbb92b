/*
 * Drives a particle system by the real-time clock whenever the game's time scale is practically
 * zero. OnEnable sets the starting stamp and finds the effect on the same object.
 */
#include "battle/scripting/skills/items/SkillParticalySystem.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_SkillParticalySystem =
    engine::ComponentRegistry::Register<SkillParticalySystem>("SkillParticalySystem");
}  // namespace

void SkillParticalySystem::OnEnable() {
    // Without a fresh stamp, the first step after a disabled spell would span that whole spell.
    _timeAtLastFrame = engine::Time::realtimeSinceStartup();
    effect = gameObject()->GetComponent<engine::ParticleSystem>();
}

void SkillParticalySystem::Update() {
    engine::ParticleSystem* ps = effect.get();
    if (!ps) return;
    const float now = engine::Time::realtimeSinceStartup();
    // Measured in unpaused frames too, so the first paused frame advances by one frame only.
    _deltaTime = now - _timeAtLastFrame;
    _timeAtLastFrame = now;
    if (std::fabs(engine::Time::timeScale()) < 0.000001f) {
        ps->Simulate(_deltaTime, false, false);
        ps->Play();
    }
}
