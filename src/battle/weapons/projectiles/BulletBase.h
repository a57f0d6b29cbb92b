#pragma once
// A homing projectile: fired from a body part of its owner at a target, it flies toward it (or
// sticks to it) until its life time runs out or a hit ends it.
#include "battle/weapons/projectiles/BulletConfig.h"
#include "battle/weapons/projectiles/HAttakcer.h"
#include "engine/core/Routine.h"

class BulletBase : public HAttakcer {
public:
    enum class MoveType { LINE = 0, POINT = 1 };

    // --- hits ---
    void OnHitTarget(HDefender* target) override;
    // A locking projectile hits only the body part it flies to.
    bool CanHit(HDefender* target) override;

    // --- flight ---
    void Awake() override;
    virtual void Init(ActionController* owner);
    // No target removes the projectile at once.
    virtual void Fire(engine::SceneObject* target, float damage);
    virtual void UpdateMove(float deltaTime);
    void Serialize(engine::Fields& f) override;

    BulletConfig Config;
    MoveType _moveType = MoveType::LINE;
    engine::Ref<engine::SceneObject> _target;
    float _startTime = 0;  // seconds flown
    float _aliveTime = 0;  // seconds left

private:
    bool IsLockedOn(HDefender* target) const;
    engine::Routine Move();
};
