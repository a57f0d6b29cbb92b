#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A collider in world terms: a rounded segment (spheres, capsules) or a box in its object's frame.
struct Shape {
    bool box = false;
    Vector3 a{0}, b{0};
    float r = 0;
    Matrix4 m{1}, inv{1};
    Vector3 lo{0}, hi{0};
};

float MaxAbs(float x, float y) { return std::max(std::abs(x), std::abs(y)); }

Shape ShapeOf(const Collider& c) {
    Shape s;
    const Transform& t = c.transform();
    Vector3 sc = t.lossyScale();
    if (auto* bx = dynamic_cast<const BoxCollider*>(&c)) {
        s.box = true;
        s.m = t.localToWorldMatrix();
        s.inv = glm::inverse(s.m);
        s.lo = bx->center - bx->size * 0.5f;
        s.hi = bx->center + bx->size * 0.5f;
    } else if (auto* sp = dynamic_cast<const SphereCollider*>(&c)) {
        s.a = s.b = t.TransformPoint(sp->center);
        s.r = sp->radius * std::max(MaxAbs(sc.x, sc.y), std::abs(sc.z));
    } else if (auto* cp = dynamic_cast<const CapsuleCollider*>(&c)) {
        s.r = cp->radius * MaxAbs(sc.x, sc.z);
        float half = std::max(0.0f, cp->height * 0.5f * std::abs(sc.y) - s.r) / std::max(std::abs(sc.y), 1e-6f);
        s.a = t.TransformPoint(cp->center - Vector3(0, half, 0));
        s.b = t.TransformPoint(cp->center + Vector3(0, half, 0));
    }
    return s;
}

bool Usable(const Collider* c, int mask) {
    return c->isActiveAndEnabled() && (mask & (1 << (c->gameObject()->layer() & 31)));
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 < 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

Vector3 ClosestInBox(const Shape& s, const Vector3& p) {
    Vector3 lp = Vector3(s.inv * Vector4(p, 1));
    return Vector3(s.m * Vector4(glm::clamp(lp, s.lo, s.hi), 1));
}

// Alternating projections between two convex sets converge on their nearest points.
float SegmentBoxDistance(const Shape& seg, const Shape& box) {
    Vector3 p = (seg.a + seg.b) * 0.5f, q{0};
    for (int i = 0; i < 16; ++i) {
        q = ClosestInBox(box, p);
        p = ClosestOnSegment(seg.a, seg.b, q);
    }
    return glm::length(p - ClosestInBox(box, p));
}

float SegmentSegmentDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) return glm::length(r);
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

std::array<Vector3, 8> Corners(const Shape& s) {
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        Vector3 l(i & 1 ? s.hi.x : s.lo.x, i & 2 ? s.hi.y : s.lo.y, i & 4 ? s.hi.z : s.lo.z);
        out[i] = Vector3(s.m * Vector4(l, 1));
    }
    return out;
}

// World bounds of a shape, a little wide so that touching shapes stay in.
void BoundsOf(const Shape& s, Vector3& lo, Vector3& hi) {
    constexpr float slack = 1e-3f;
    if (s.box) {
        lo = Vector3(1e30f);
        hi = Vector3(-1e30f);
        for (const Vector3& c : Corners(s)) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
    } else {
        lo = glm::min(s.a, s.b) - Vector3(s.r);
        hi = glm::max(s.a, s.b) + Vector3(s.r);
    }
    lo -= Vector3(slack);
    hi += Vector3(slack);
}

bool BoxesOverlap(const Shape& x, const Shape& y) {
    auto cx = Corners(x), cy = Corners(y);
    std::vector<Vector3> axes;
    for (int i = 0; i < 3; ++i) {
        axes.push_back(Vector3(x.m[i]));
        axes.push_back(Vector3(y.m[i]));
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes.push_back(glm::cross(Vector3(x.m[i]), Vector3(y.m[j])));
    for (const auto& axis : axes) {
        if (glm::dot(axis, axis) < 1e-10f) continue;
        float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
        for (const auto& c : cx) { float d = glm::dot(c, axis); xmin = std::min(xmin, d); xmax = std::max(xmax, d); }
        for (const auto& c : cy) { float d = glm::dot(c, axis); ymin = std::min(ymin, d); ymax = std::max(ymax, d); }
        if (xmax < ymin || ymax < xmin) return false;
    }
    return true;
}

bool ShapesOverlap(const Shape& x, const Shape& y) {
    if (x.box && y.box) return BoxesOverlap(x, y);
    if (x.box) return SegmentBoxDistance(y, x) <= y.r;
    if (y.box) return SegmentBoxDistance(x, y) <= x.r;
    return SegmentSegmentDistance(x.a, x.b, y.a, y.b) <= x.r + y.r;
}

// Ray against a rounded segment widened by `extra`; the origin must lie outside.
bool RayRound(const Shape& s, float extra, const Vector3& ro, const Vector3& rd, float& t, Vector3& n) {
    float r = s.r + extra;
    auto sphere = [&](const Vector3& c, float& out) {
        Vector3 oc = ro - c;
        float b = glm::dot(oc, rd), cc = glm::dot(oc, oc) - r * r;
        float h = b * b - cc;
        if (cc <= 0 || h < 0) return false;
        out = -b - std::sqrt(h);
        return out >= 0;
    };
    float best = 1e30f;
    bool hit = false;
    if (SegmentSegmentDistance(ro, ro, s.a, s.b) <= r) return false;  // starts inside
    float ts;
    if (sphere(s.a, ts) && ts < best) { best = ts; hit = true; }
    if (sphere(s.b, ts) && ts < best) { best = ts; hit = true; }
    Vector3 ba = s.b - s.a;
    float baba = glm::dot(ba, ba);
    if (baba > 1e-12f) {
        Vector3 oa = ro - s.a;
        float bard = glm::dot(ba, rd), baoa = glm::dot(ba, oa);
        float qa = baba - bard * bard, qb = baba * glm::dot(rd, oa) - baoa * bard;
        float qc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0) {
            float tc = (-qb - std::sqrt(h)) / qa;
            float y = baoa + tc * bard;
            if (tc >= 0 && y > 0 && y < baba && tc < best) { best = tc; hit = true; }
        }
    }
    if (!hit) return false;
    t = best;
    Vector3 p = ro + rd * t;
    n = glm::normalize(p - ClosestOnSegment(s.a, s.b, p));
    return true;
}

bool RayBox(const Shape& s, float extra, const Vector3& ro, const Vector3& rd, float& t, Vector3& n) {
    Vector3 lo = Vector3(s.inv * Vector4(ro, 1)), ld = Vector3(s.inv * Vector4(rd, 0));
    Vector3 grow(0);
    if (extra > 0)
        for (int i = 0; i < 3; ++i) grow[i] = extra / std::max(glm::length(Vector3(s.m[i])), 1e-6f);
    Vector3 mn = s.lo - grow, mx = s.hi + grow;
    float tmin = -1e30f, tmax = 1e30f;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ld[i]) < 1e-12f) {
            if (lo[i] < mn[i] || lo[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - lo[i]) / ld[i], t2 = (mx[i] - lo[i]) / ld[i];
        float s1 = -1;
        if (t1 > t2) { std::swap(t1, t2); s1 = 1; }
        if (t1 > tmin) { tmin = t1; axis = i; sign = s1; }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0) return false;  // parallel everywhere, or the origin is inside
    t = tmin;
    Vector3 ln(0);
    ln[axis] = sign;
    n = glm::normalize(glm::inverseTranspose(glm::mat3(s.m)) * ln);
    return true;
}

bool Touches(const Shape& s, const Vector3& centre, float radius) {
    Shape probe;
    probe.a = probe.b = centre;
    probe.r = radius;
    return ShapesOverlap(probe, s);
}

std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float radius, float maxDistance,
                             int mask) {
    std::vector<RaycastHit> hits;
    if (glm::dot(direction, direction) < 1e-12f) return hits;
    Vector3 rd = glm::normalize(direction);
    for (Collider* c : Collider::All()) {
        if (!Usable(c, mask)) continue;
        Shape s = ShapeOf(*c);
        float t = 0;
        Vector3 n(0);
        bool hit = s.box ? RayBox(s, radius, origin, rd, t, n) : RayRound(s, radius, origin, rd, t, n);
        if (!hit && radius > 0 && Touches(s, origin, radius)) {
            // A sweep that starts against a shape meets it at once, where it starts.
            RaycastHit h;
            h.collider = c;
            h.point = origin;
            h.normal = -rd;
            hits.push_back(h);
            continue;
        }
        if (!hit || t > maxDistance) continue;
        RaycastHit h;
        h.collider = c;
        h.distance = t;
        h.normal = n;
        h.point = origin + rd * t - n * radius;
        hits.push_back(h);
    }
    return hits;
}

bool Nearest(const std::vector<RaycastHit>& hits, RaycastHit& out) {
    if (hits.empty()) return false;
    out = *std::min_element(hits.begin(), hits.end(),
                            [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return true;
}

struct Contacts {
    bool hooked = false;
    std::vector<std::pair<const Collider*, const Collider*>> touching;
};

// Kept for the whole run: colliders destroyed at exit still forget their contacts here.
Contacts& C() {
    static auto* c = new Contacts;
    return *c;
}

template <class Fn>
void Tell(Collider* target, Fn fn) {
    if (!target->IsAlive() || !target->gameObject()) return;
    for (Behaviour* b : target->gameObject()->GetComponents<Behaviour>())
        if (b->IsAlive() && b->isActiveAndEnabled()) Lifecycle::Call(b, "contact", [&] { fn(b); });
}

}  // namespace

SceneObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
SceneObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Nearest(Cast(origin, direction, 0, maxDistance, layerMask), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return Cast(origin, direction, 0, maxDistance, layerMask);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask) {
    return Nearest(Cast(origin, direction, std::max(radius, 0.0f), maxDistance, layerMask), hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask) {
    return Cast(origin, direction, std::max(radius, 0.0f), maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    for (Collider* c : Collider::All())
        if (Usable(c, layerMask) && Touches(ShapeOf(*c), center, std::max(radius, 0.0f))) out.push_back(c);
    return out;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
    return ShapesOverlap(ShapeOf(a), ShapeOf(b));
}

void Physics::Hook() {
    auto& c = C();
    if (c.hooked) return;
    c.hooked = true;
    Engine::AddSystem(Engine::Pass::FixedStep, [] { Step(Time::fixedDeltaTime()); });
}

void Physics::Forget(const Collider* gone) {
    auto& t = C().touching;
    t.erase(std::remove_if(t.begin(), t.end(), [gone](const auto& p) { return p.first == gone || p.second == gone; }),
            t.end());
}

void Physics::Step(float dt) {
    std::vector<Rigidbody*> bodies = Rigidbody::All();  // a contact handler may add or remove one
    for (Rigidbody* rb : bodies)
        if (rb->isActiveAndEnabled()) rb->Integrate(dt);

    auto& contacts = C();
    std::set<std::pair<const Collider*, const Collider*>> before(contacts.touching.begin(), contacts.touching.end());
    std::vector<std::pair<const Collider*, const Collider*>> now;
    // Every shape is placed once per step (placing walks the parents), and its bounds turn away most
    // pairs before the exact test: a battle has hundreds of hit zones.
    struct Placed {
        Collider* c;
        Rigidbody* rb;
        Shape s;
        Vector3 lo, hi;
    };
    std::vector<Placed> placed;
    for (Collider* c : Collider::All()) {
        if (!Usable(c, AllLayers)) continue;
        Placed e{c, c->attachedRigidbody(), ShapeOf(*c), Vector3(0), Vector3(0)};
        BoundsOf(e.s, e.lo, e.hi);
        placed.push_back(e);
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            if ((!a.rb && !b.rb) || a.rb == b.rb) continue;
            if (glm::any(glm::lessThan(a.hi, b.lo)) || glm::any(glm::lessThan(b.hi, a.lo))) continue;
            if (ShapesOverlap(a.s, b.s)) now.emplace_back(a.c, b.c);
        }
    }
    std::set<std::pair<const Collider*, const Collider*>> after(now.begin(), now.end());
    auto velocity = [](const Collider* c) {
        Rigidbody* rb = c->attachedRigidbody();
        return rb ? rb->velocity : Vector3(0);
    };
    std::vector<std::pair<const Collider*, const Collider*>> left;
    for (const auto& p : contacts.touching)
        if (!after.count(p)) left.push_back(p);
    contacts.touching = now;
    for (const auto& [ca, cb] : now) {
        auto* a = const_cast<Collider*>(ca);
        auto* b = const_cast<Collider*>(cb);
        bool trigger = a->isTrigger || b->isTrigger;
        bool entered = !before.count({ca, cb});
        if (trigger) {
            if (entered) {
                Tell(a, [b](Behaviour* x) { x->OnTriggerEnter(b); });
                Tell(b, [a](Behaviour* x) { x->OnTriggerEnter(a); });
            } else {
                Tell(a, [b](Behaviour* x) { x->OnTriggerStay(b); });
                Tell(b, [a](Behaviour* x) { x->OnTriggerStay(a); });
            }
        } else if (entered) {
            Collision ab{b, velocity(a) - velocity(b)}, ba{a, velocity(b) - velocity(a)};
            Tell(a, [&ab](Behaviour* x) { x->OnCollisionEnter(ab); });
            Tell(b, [&ba](Behaviour* x) { x->OnCollisionEnter(ba); });
        }
    }
    for (const auto& [ca, cb] : left) {
        if (!(ca->isTrigger || cb->isTrigger)) continue;
        auto* a = const_cast<Collider*>(ca);
        auto* b = const_cast<Collider*>(cb);
        Tell(a, [b](Behaviour* x) { x->OnTriggerExit(b); });
        Tell(b, [a](Behaviour* x) { x->OnTriggerExit(a); });
    }
}

}  // namespace engine
