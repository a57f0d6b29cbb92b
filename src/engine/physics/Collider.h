#pragma once
// Colliders as state: their shape, trigger flag and enabled flag, on the object's layer. The actor
// registry and hit zones name them; nothing collides yet.
// placeholder: ray and sphere casts, overlaps, rigid bodies and contacts come with the physics facility.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Collider : public Behaviour {
public:
    bool isTrigger = false;
    void Serialize(Fields& f) override;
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

class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2;
    void Serialize(Fields& f) override;
};

}  // namespace engine
