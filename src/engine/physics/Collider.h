#pragma once
// Box, sphere and capsule colliders on the object's layer. Every live collider is known to the
// physics queries in creation order; queries skip disabled colliders and inactive objects.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    void Serialize(Fields& f) override;

    Collider();
    ~Collider() override;
    // The body that moves this collider: on its object or a parent.
    Rigidbody* attachedRigidbody() const;
    // Live colliders, creation order (disabled ones included; callers filter).
    static const std::vector<Collider*>& All();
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
