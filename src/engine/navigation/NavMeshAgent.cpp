#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");

// Distance from `p` to the segment a-b.
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = SqrMagnitude(ab);
    float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Distance(p, a + ab * t);
}
}  // namespace

void NavMeshAgent::Serialize(Fields& f) {
    f.Field("speed", speed);
    f.Field("angularSpeed", angularSpeed);
    f.Field("acceleration", acceleration);
    f.Field("stoppingDistance", stoppingDistance);
    f.Field("radius", radius);
    f.Field("autoRepath", autoRepath);
    f.Field("autoTraverseOffMeshLink", autoTraverseOffMeshLink);
    f.Field("areaMask", areaMask);
}

bool NavMeshAgent::isOnNavMesh() const {
    return isActiveAndEnabled() && NavMeshSurface::IsWalkable(transform().position());
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) return false;
    destination_ = target;
    hasPath_ = true;
    isStopped = false;
    crossed_ = nullptr;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3(0);
    crossed_ = nullptr;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Distance(transform().position(), destination_) : 0.0f;
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!link_.valid) return;
    transform().setPosition(link_.endPos);
    link_ = OffMeshLinkData{};
}

void NavMeshAgent::OnDisable() {
    // A switched-off agent forgets its way, as riders expect when they get off again.
    ResetPath();
    isStopped = false;
    link_ = OffMeshLinkData{};
}

OffMeshLink* NavMeshAgent::LinkOnStep(const Vector3& from, const Vector3& to) const {
    for (OffMeshLink* l : OffMeshLink::All()) {
        if (l == crossed_ || !l->isActiveAndEnabled()) continue;
        if (DistanceToSegment(l->startPoint, from, to) > radius) continue;
        if (Distance(l->endPoint, destination_) < Distance(l->startPoint, destination_)) return l;
    }
    return nullptr;
}

void NavMeshAgent::Turn(const Vector3& way, float dt) {
    Vector3 flat(way.x, 0, way.z);
    if (SqrMagnitude(flat) < 1e-8f) return;
    Transform& t = transform();
    t.setRotation(RotateTowards(t.rotation(), LookRotation(Normalize(flat)), angularSpeed * dt));
}

void NavMeshAgent::Update() {
    velocity_ = Vector3(0);
    float dt = Time::deltaTime();
    if (!hasPath_ || isStopped || dt <= 0 || speed <= 0) return;
    Transform& t = transform();
    Vector3 pos = t.position();

    if (link_.valid) {
        // Held at the link's start until the game completes it, unless the agent crosses itself.
        if (!autoTraverseOffMeshLink) return;
        Vector3 next = MoveTowards(pos, link_.endPos, speed * dt);
        velocity_ = (next - pos) / dt;
        t.setPosition(next);
        if (Distance(next, link_.endPos) < 1e-4f) link_ = OffMeshLinkData{};
        return;
    }

    if (!NavMeshSurface::IsWalkable(pos)) return;
    // Arrived once strictly inside the stopping distance (or on the destination itself), so a step
    // that ends right on its edge still counts as outside.
    float left = Distance(pos, destination_);
    if (left <= 0 || left < stoppingDistance) return;
    Vector3 next = MoveTowards(pos, destination_, speed * dt);
    if (OffMeshLink* l = LinkOnStep(pos, next)) {
        next = l->startPoint;
        link_ = OffMeshLinkData{true, l->startPoint, l->endPoint};
        crossed_ = l;
    }
    velocity_ = (next - pos) / dt;
    Turn(next - pos, dt);
    t.setPosition(next);
}

}  // namespace engine
