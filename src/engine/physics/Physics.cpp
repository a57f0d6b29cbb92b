/*
 * Answers ray, sphere-sweep and overlap queries by running Bullet's tests with callbacks that turn
 * the Bullet objects they hit back into colliders and filter them by layer. One ray function and
 * one sweep function serve both the nearest and the "all" forms, and a sweep first asks Touching
 * what its sphere already meets. These queries sync the world before testing, so component and
 * transform changes still waiting are taken in. Overlaps stands apart: it builds temporary shapes
 * from the two colliders as they are now. The last few functions only pass control to the World
 * singleton.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace engine {
namespace {
using physics_detail::Access;
using physics_detail::World;

constexpr float kTouch = 1e-3f;  // shapes this close touch

// Masking with 31 keeps the shift in range, as the world does when it picks an object's filter
// group.
bool OnMask(const Collider* c, int mask) { return mask & (1 << (c->gameObject()->layer() & 31)); }

// A compound's children are tested one by one: the body's filter group is all their layers.
Collider* Accept(const World& w, const btCollisionObject* o, int child, int mask) {
    Collider* c = w.ColliderOf(o, child);
    return c && OnMask(c, mask) ? c : nullptr;
}

struct RayHits : btCollisionWorld::RayResultCallback {
    const World& world;
    int mask;
    bool all;
    btVector3 from, to;
    std::vector<RaycastHit> hits;
    std::vector<float> fractions;
    RayHits(const World& w, int layerMask, bool every, const btVector3& a, const btVector3& b)
        : world(w), mask(layerMask), all(every), from(a), to(b) {
        // Group -1 shares a bit with every nonzero object mask, so the layer mask alone decides
        // which objects reach addSingleResult.
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = layerMask;
        // GJK's cast lands on round shapes closer than the sub-simplex one.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound Bullet passes the child's index in m_triangleIndex; a plain shape may
        // come without shape info, and -1 then stands for no child.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Accept(world, r.m_collisionObject, child, mask);
        // Returning the fraction unchanged rejects the hit without shortening the ray, so shapes
        // behind this one can still be found.
        if (!c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // From inside a shape Bullet reports the way out; such a ray does not meet it.
        if (n.dot(to - from) > 0) return m_closestHitFraction;
        RaycastHit h;
        h.collider = c;
        h.point = physics_detail::Gl(from.lerp(to, r.m_hitFraction));
        h.normal = physics_detail::Gl(n.normalized());
        // The fraction is of the segment actually cast, which Reach may have cut, not of the
        // caller's maxDistance: 0.25 on a segment of 40 is a distance of 10.
        h.distance = r.m_hitFraction * (to - from).length();
        // The closest fraction stays as it was here, so a near hit does not hide the farther ones.
        if (all) {
            hits.push_back(h);
            fractions.push_back(r.m_hitFraction);
            return m_closestHitFraction;
        }
        // The nearest form keeps one hit and replaces it when a nearer one comes; lowering
        // m_closestHitFraction is what makes the farther shapes drop out.
        hits.assign(1, h);
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    const World& world;
    int mask;
    bool all;
    btVector3 from, to;
    // Borrowed, not copied: the list must outlive the sweep test.
    const std::vector<Collider*>* skip;
    std::vector<RaycastHit> hits;
    SweepHits(const World& w, int layerMask, bool every, const btVector3& a, const btVector3& b,
              const std::vector<Collider*>* skipped)
        : world(w), mask(layerMask), all(every), from(a), to(b), skip(skipped) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = layerMask;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Accept(world, r.m_hitCollisionObject, child, mask);
        // Colliders touched at the start already have their hit at distance 0; without the skip
        // the "all" form could list them twice.
        if (!c || std::find(skip->begin(), skip->end(), c) != skip->end()) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.collider = c;
        h.point = physics_detail::Gl(r.m_hitPointLocal);  // Bullet gives it in world space
        h.normal = physics_detail::Gl(n.normalized());
        // This is how far the sphere's centre travels, not how far away the point is: a sphere of
        // radius 0.5 moving straight at a wall 5 away gets about 4.5.
        h.distance = r.m_hitFraction * (to - from).length();
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        hits.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Colliders a probe touches, once each.
struct TouchHits : btCollisionWorld::ContactResultCallback {
    const World& world;
    const btCollisionObject* probe;
    int mask;
    std::vector<Collider*> found;
    TouchHits(const World& w, const btCollisionObject* p, int layerMask) : world(w), probe(p), mask(layerMask) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = layerMask;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet can also report points of shapes that are still slightly apart: a gap of 0.0005
        // counts as a touch, one of 0.002 does not.
        if (cp.getDistance() > kTouch) return 0;
        // The probe may come as either side of the pair, so the other side is picked by comparing
        // objects.
        bool probeFirst = w0->getCollisionObject() == probe;
        Collider* c = probeFirst ? Accept(world, w1->getCollisionObject(), index1, mask)
                                 : Accept(world, w0->getCollisionObject(), index0, mask);
        // One collider can give several contact points, hence the search before adding it.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

// The cast is only there because Slot takes a non-const collider; nothing is written. The collider
// must have a slot, which those returned by Accept do, being found through theirs.
uint64_t Order(const Collider* c) { return Access::Slot(*const_cast<Collider*>(c))->order; }

void ByCreation(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return Order(a.collider) < Order(b.collider); });
}

std::vector<Collider*> Touching(const Vector3& centre, float radius, int mask) {
    World& w = World::Get();
    w.Sync();
    // A radius of zero or less becomes a tiny sphere, so such an overlap query acts as a test of a
    // point.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world, so it needs no removal and other queries cannot meet
    // it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), physics_detail::Bt(centre)));
    TouchHits cb(w, &probe, mask);
    w.bullet().contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const Collider* a, const Collider* b) { return Order(a) < Order(b); });
    return cb.found;
}

std::vector<RaycastHit> Ray_Physics(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    int mask, bool all) {
    // A direction shorter than 1e-6 cannot be normalized reliably. The negated comparison also
    // turns away a NaN distance.
    if (glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0)) return {};
    World& w = World::Get();
    w.Sync();
    btVector3 from = physics_detail::Bt(origin);
    // Reach cuts the length to just past the world's bounds: if its farthest extent from the
    // origin has length 50, the default 1e30 becomes 51. Squaring 1e30 for a length would overflow
    // a float.
    btVector3 to = from + physics_detail::Bt(glm::normalize(direction)) * w.Reach(from, maxDistance);
    RayHits cb(w, mask, all, from, to);
    if (all) {
        w.bullet().rayTest(from, to, cb);
        ByCreation(cb.hits);
    } else {
        // RayClosest skips bounds that begin beyond the nearest hit so far, relying on the
        // callback to lower its closest fraction.
        w.RayClosest(from, to, cb);
    }
    return cb.hits;
}

std::vector<RaycastHit> Sweep_Physics(const Vector3& origin, float radius, const Vector3& direction,
                                      float maxDistance, int mask, bool all) {
    // Without a radius the ray's rules apply, so a shape around the origin is not met, whereas a
    // real sweep reports it at distance 0.
    if (radius <= 0) return Ray_Physics(origin, direction, maxDistance, mask, all);
    if (glm::dot(direction, direction) < 1e-12f) return {};
    Vector3 rd = glm::normalize(direction);
    // A sweep that starts against a shape meets it at once, where it starts.
    std::vector<Collider*> start = Touching(origin, radius, mask);
    std::vector<RaycastHit> hits;
    for (Collider* c : start) {
        RaycastHit h;
        h.collider = c;
        h.point = origin;
        h.normal = -rd;
        hits.push_back(h);
        if (!all) return hits;  // creation order breaks the tie at distance 0
    }
    // Tested only after the starting touches, so a sweep of no length still reports those, while a
    // ray of no length returns nothing.
    if (!(maxDistance > 0)) return hits;
    // No Sync here: Touching has just done it.
    World& w = World::Get();
    btVector3 from = physics_detail::Bt(origin);
    btVector3 to = from + physics_detail::Bt(rd) * w.Reach(from, maxDistance);
    btSphereShape sphere(radius);
    SweepHits cb(w, mask, all, from, to, &start);
    w.bullet().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                               btTransform(btQuaternion::getIdentity(), to), cb);
    hits.insert(hits.end(), cb.hits.begin(), cb.hits.end());
    // Starting touches are mixed in with the swept hits by creation order, so they need not come
    // first.
    if (all) ByCreation(hits);
    return hits;
}

}  // namespace

// The hit holds a plain pointer, so these accessors are valid only while the collider lives; a hit
// that was never filled gives null.
SceneObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
SceneObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

// On a miss `hit` is left as the caller passed it.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    auto hits = Ray_Physics(origin, direction, maxDistance, layerMask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return Ray_Physics(origin, direction, maxDistance, layerMask, true);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    auto hits = Sweep_Physics(origin, radius, direction, maxDistance, layerMask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask) {
    return Sweep_Physics(origin, radius, direction, maxDistance, layerMask, true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    return Touching(center, radius, layerMask);
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    // Must come before MakeShape, which reads the layer through the object.
    if (!a.gameObject() || !b.gameObject()) return false;
    World& w = World::Get();
    physics_detail::ShapeKey ka, kb;
    // MakeShape also fills the key, whose centre the pose below needs. The shapes are declared
    // before the Bullet objects that point at them, so they are destroyed after them.
    auto sa = World::MakeShape(a, ka), sb = World::MakeShape(b, kb);
    btCollisionObject oa, ob;
    oa.setCollisionShape(sa.get());
    ob.setCollisionShape(sb.get());
    auto pose = [](const Collider& c, const physics_detail::ShapeKey& k) {
        const Transform& t = c.transform();
        return btTransform(physics_detail::Bt(t.rotation()), physics_detail::Bt(t.TransformPoint(k.center)));
    };
    oa.setWorldTransform(pose(a, ka));
    ob.setWorldTransform(pose(b, kb));
    struct Any : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (cp.getDistance() <= kTouch) touching = true;
            return 0;
        }
    } any;
    w.bullet().contactPairTest(&oa, &ob, any);
    return any.touching;
}

// The first call to Get creates the world and registers its fixed-step and frame-end work with the
// engine; later calls change nothing.
void Physics::Hook() { World::Get(); }

void Physics::Forget(const Collider* gone) { World::Get().Forget(gone); }

// The engine's fixed step already calls World::Step by itself, so a call here runs one more.
void Physics::Step(float dt) { World::Get().Step(dt); }

}  // namespace engine
