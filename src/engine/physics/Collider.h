#pragma once
// Box, sphere and capsule colliders on the object's layer, placed in the physics world while enabled
// on an active object. Shape fields changed by code are read at the next query or fixed step after
// the object moved, and at every fixed step otherwise.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderSlot;
struct Access;
}  // namespace physics_detail

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    void Serialize(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Collider();
    ~Collider() override;
    // The body that moves this collider: on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    // Live colliders, creation order (disabled ones included; callers filter).
    static const std::vector<Collider*>& All();

private:
    friend struct physics_detail::Access;
    physics_detail::ColliderSlot* slot_ = nullptr;
    size_t live_ = 0;  // in All()
};

class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    void Serialize(Fields& f) override;
};

class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    void Serialize(Fields& f) override;
};

// Upright along the object's Y axis.
class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    void Serialize(Fields& f) override;
};

}  // namespace engine
