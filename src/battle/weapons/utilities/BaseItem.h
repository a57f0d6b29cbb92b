#pragma once
// Base of the items a unit launches (balls, rockets): its owner, and a fire that the launchers give.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Pawn;

class BaseItem : public engine::Behaviour {
public:
    void Init(Pawn* owner) { _acOwner = owner; }
    // The launchers give their own fire; the base one throws nothing.
    virtual void Fire(const engine::Vector3& /*position*/, int /*skillId*/, float /*damage*/, float /*range*/) {}

    engine::Ref<Pawn> _acOwner;
};
