#pragma once
// The trigger relay beside a projectile: the projectile makes itself the owner; contacts are not
// passed on.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MessageReciever : public engine::Behaviour {
public:
    void Awake() override;
    void OnTriggerEnter(engine::Collider* /*other*/) override {}

    engine::SceneObject* Self() const { return _self.get(); }

    engine::Ref<engine::Behaviour> _owner;  // the projectile on the same object

private:
    engine::Ref<engine::SceneObject> _self;
};
