#pragma once
// The two sides of the projectile hit model: the attacker component on a projectile and the
// defender record of what it may hit.
#include "battle/actors/bases/HAttribute.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActionController;

class HDefender {
public:
    HAttribute _defensePoint;
    engine::Ref<ActionController> _owner;
};

class HAttakcer : public engine::Behaviour {
public:
    // Hands the hit over to the shared hit rules.
    virtual void OnHitTarget(HDefender* target);
    virtual bool CanHit(HDefender* target);

    HAttribute _attackPoint;
    engine::Ref<ActionController> _owner;
    int _damageType = 0;
    int _hitType = 0;
};
