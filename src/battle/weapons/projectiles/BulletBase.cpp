/*
 * Awake hides the projectile, Init gives it an owner, and Fire places it, sets its life time and
 * starts the Move coroutine, which calls UpdateMove once a frame. The projectile is destroyed when
 * its time runs out or by a hit that ends it. CanHit and OnHitTarget share IsLockedOn, so both
 * judge a locking projectile by the same test.
 */
#include "battle/weapons/projectiles/BulletBase.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/stage/FieldRecords.h"
#include "battle/weapons/projectiles/MessageReciever.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_BulletBase = engine::ComponentRegistry::Register<BulletBase>("BulletBase");
}

// --- hits ---

bool BulletBase::IsLockedOn(HDefender* target) const {
    ActionController* owner = target ? target->_owner.get() : nullptr;
    engine::SceneObject* aim = _target.get();
    // Transforms are compared by identity: the target given to Fire has to be the `endPos` body
    // part object itself, not the character's root.
    return owner && aim && owner->GetPosByBodyPart(Config.endPos) == &aim->transform();
}

bool BulletBase::CanHit(HDefender* target) {
    if (Config.hitType != BulletConfig::HitType::LOCK_TARGET) return true;
    return IsLockedOn(target);
}

void BulletBase::OnHitTarget(HDefender* target) {
    HAttakcer::OnHitTarget(target);
    const bool locked = Config.hitType == BulletConfig::HitType::LOCK_TARGET && IsLockedOn(target);
    // An AOE projectile is not destroyed by a hit and flies on until its time runs out.
    if (locked || Config.hitType == BulletConfig::HitType::SINGLE) engine::SceneObject::Destroy(gameObject());
}

// --- flight ---

void BulletBase::Awake() {
    gameObject()->SetActive(false);
    if (auto* relay = gameObject()->GetComponent<MessageReciever>()) relay->_owner = this;
    _startTime = 0;
}

void BulletBase::Init(ActionController* owner) {
    _owner = owner;
    _attackPoint = HAttribute();
}

void BulletBase::Fire(engine::SceneObject* target, float /*damage*/) {
    if (!target) {
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(true);
    _target = target;
    // Without an owner or that body part, the projectile starts from where it already stands.
    if (ActionController* owner = _owner.get())
        if (engine::Transform* from = owner->GetPosByBodyPart(Config.startPos)) transform().setPosition(from->position());
    _aliveTime = Config.moveTime;
    StartCoroutine(Move());
}

engine::Routine BulletBase::Move() {
    while (true) {
        UpdateMove(engine::Time::deltaTime());
        // UpdateMove has already destroyed the object by now, so the coroutine must not wait for
        // another frame.
        if (_aliveTime <= 0) co_return;
        co_await engine::NextFrame();
    }
}

void BulletBase::UpdateMove(float deltaTime) {
    _aliveTime -= deltaTime;
    if (_aliveTime <= 0) {
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    _startTime += deltaTime;
    engine::SceneObject* target = _target.get();
    if (_moveType == MoveType::POINT) {
        if (target) transform().setPosition(target->transform().position());
        return;
    }
    // A target gone mid-flight leaves the projectile flying straight on.
    if (target) transform().LookAt(target->transform().position());
    // The step follows the projectile's own forward axis: at a top speed of 10, factor 0.5 and
    // 0.02 seconds it moves 0.1 m.
    transform().Translate(engine::Vector3(0, 0, Config.SpeedFactor(_startTime) * Config.maxSpeed * deltaTime));
}

void BulletBase::Serialize(engine::Fields& f) {
    FieldRecord(f, "Config", Config);
    f.Field("_moveType", _moveType);
}
