/*
 * Moves a tracer along its own forward axis every frame, with FrameTime choosing the clock. Awake
 * must run before SetFlyTrace and Update, which both use the cached transform.
 */
#include "battle/weapons/feedback/BulletFlyEffect_Tail.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_BulletFlyEffect_Tail =
    engine::ComponentRegistry::Register<BulletFlyEffect_Tail>("BulletFlyEffect_Tail") &&
    engine::ComponentRegistry::Register<BulletFlyEffect_Tail_player>("BulletFlyEffect_Tail_player");
}  // namespace

void BulletFlyEffect_Tail::Awake() { _cacheTransform = &transform(); }

void BulletFlyEffect_Tail::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end) {
    BulletFlyEffect::SetFlyTrace(start, end);
    // Starts ahead of the muzzle along the tail's present heading, which also sets the flight
    // path; the end point does not steer it.
    _cacheTransform->setPosition(start + _cacheTransform->forward() * forwardOffset);
}

void BulletFlyEffect_Tail::Update() {
    _cacheTransform->setPosition(_cacheTransform->position() + _cacheTransform->forward() * (speed * FrameTime()));
}

float BulletFlyEffect_Tail::FrameTime() const { return engine::Time::deltaTime(); }

// Overrides only the clock, so the player's tail shares all movement code with the base.
float BulletFlyEffect_Tail_player::FrameTime() const { return engine::Time::unscaledDeltaTime(); }

void BulletFlyEffect_Tail::Serialize(engine::Fields& f) {
    BulletFlyEffect::Serialize(f);
    f.Field("speed", speed);
    f.Field("forwardOffset", forwardOffset);
}
