/*
 * Flies a tail forward and destroys its object when the time set by Init runs out. Init needs the
 * transform cached by Awake and has to come before the first Update, as _totalTime starts at 0.
 */
#include "battle/weapons/feedback/BulletTail.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_BulletTail = engine::ComponentRegistry::Register<BulletTail>("BulletTail");
}  // namespace

void BulletTail::Awake() { _cacheTransform = &transform(); }

void BulletTail::Init(const engine::Vector3& destPoint) {
    // Measured before the jump ahead: 100 m at 50 m/s gives 2 s of life.
    _totalTime = engine::Distance(destPoint, _cacheTransform->position()) / speed;
    _cacheTransform->setPosition(_cacheTransform->position() + _cacheTransform->forward() * forwardOffset);
}

void BulletTail::Update() {
    const float t = engine::Time::deltaTime();
    _cacheTransform->setPosition(_cacheTransform->position() + _cacheTransform->forward() * (speed * t));
    _totalTime -= t;
    if (_totalTime <= 0) engine::SceneObject::Destroy(gameObject());
}

void BulletTail::Serialize(engine::Fields& f) {
    f.Field("speed", speed);
    f.Field("forwardOffset", forwardOffset);
}
