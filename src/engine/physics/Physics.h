#pragma once
// Queries against the physics world (Bullet, through its broad phase) and contacts on the fixed step.
// Queries see enabled colliders on active objects, triggers included; the nearest hit wins, the "all"
// forms keep the colliders' creation order. A ray that starts inside a shape does not meet it.
// Contacts of a fixed step are those of the poses it starts from (the ones its solver answers), so a
// shape moved into another by the step is reported at the next one.
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    SceneObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

struct Collision {
    Collider* collider = nullptr;  // the other one
    Vector3 relativeVelocity{0, 0, 0};
    SceneObject* gameObject() const;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr int AllLayers = ~0;
    static inline Vector3 gravity{0, -9.81f, 0};

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers);
    // A sphere swept along the ray (exact: a box's corners are rounded by the radius). Shapes the
    // sphere already touches where it starts are met at distance 0, at the start.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = DefaultRaycastLayers);
    // Whether two colliders touch now, whatever their flags.
    static bool Overlaps(const Collider& a, const Collider& b);

    // Internal: one fixed step (bodies, then contacts), a collider's contacts forgotten, the hook.
    static void Step(float dt);
    static void Forget(const Collider* c);
    static void Hook();
};

}  // namespace engine
