/*
 * Finds a path once, in SetDestination, and walks it a step at a time in Update. Both path finders
 * leave the same form, corners_ with one linkStarts_ entry per corner, so the two lists must
 * change together. next_ is the corner ahead. While link_ is valid the normal walk is suspended
 * and next_ stands on the link's end; finishing the link moves next_ past it. speedNow_ carries
 * the pace from frame to frame, while velocity_ is worked out anew in each Update.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {
namespace {
const bool registered_NavMeshAgent = ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");

// Distance from `p` to the segment a-b.
float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = SqrMagnitude(ab);
    // Clamping keeps the nearest point on the segment: for a at x 0, b at x 4 and p at x 6, t is
    // 1.5, cut to 1, and the distance is 2. A segment of no length is treated as the point a.
    float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Distance(p, a + ab * t);
}

dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    // Detour's polygon flags have 16 bits, so a mask of -1 becomes 0xffff.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    return filter;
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
    if (!isActiveAndEnabled()) return false;
    if (link_.valid) return true;
    const auto& surfaces = NavMeshSurface::All();
    // Only a level with no surfaces at all counts as walkable everywhere; if surfaces exist but
    // none is enabled, the answer is false.
    if (surfaces.empty()) return true;
    const Vector3 at = transform().position();
    const dtQueryFilter filter = Filter(areaMask);
    for (NavMeshSurface* s : surfaces) {
        if (!s->isActiveAndEnabled()) continue;
        if (auto data = s->data(); data && data->Nearest(at, filter, nullptr)) return true;
    }
    return false;
}

bool NavMeshAgent::StraightPath(const Vector3& from, const Vector3& target) {
    corners_ = {from, target};
    linkStarts_.assign(2, false);
    // An empty mesh_ marks the path as a straight walk, which makes Update look for links on the
    // way.
    mesh_.reset();
    return true;
}

bool NavMeshAgent::MeshPath(const Vector3& from, const Vector3& target) {
    const dtQueryFilter filter = Filter(areaMask);
    for (NavMeshSurface* s : NavMeshSurface::All()) {
        if (!s->isActiveAndEnabled()) continue;
        std::shared_ptr<NavMeshData> data = s->data();
        Vector3 start, end;
        const dtPolyRef startRef = data ? data->Nearest(from, filter, &start) : 0;
        // A reference of 0 means no polygon. Both ends must be found on the same surface, and the
        // first surface that has both is used.
        const dtPolyRef endRef = startRef ? data->Nearest(target, filter, &end) : 0;
        if (!endRef) continue;
        dtNavMeshQuery* q = data->query();
        dtPolyRef polys[kMaxPathPolys];
        int npolys = 0;
        if (dtStatusFailed(q->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &npolys, kMaxPathPolys)) ||
            npolys == 0)
            return false;
        // Unreachable: toward the nearest point of the farthest polygon reached.
        if (polys[npolys - 1] != endRef) q->closestPointOnPoly(polys[npolys - 1], &target.x, &end.x, nullptr);
        float straight[kMaxPathPolys * 3];
        unsigned char flags[kMaxPathPolys];
        int count = 0;
        if (dtStatusFailed(q->findStraightPath(&start.x, &end.x, polys, npolys, straight, flags, nullptr, &count,
                                               kMaxPathPolys)) ||
            count == 0)
            return false;
        // The members are written only from here on, so a failed search leaves the old path as it
        // was. Corner 0 is the agent's real position instead of the first straight point, which is
        // its place on the mesh; the loop therefore starts at 1.
        corners_.assign(1, from);
        linkStarts_.assign(1, false);
        for (int i = 1; i < count; ++i) {
            corners_.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
            linkStarts_.push_back(flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION);
        }
        // The second corner is needed because SetDestination sets next_ to 1.
        if (count == 1) {  // already there
            corners_.push_back(end);
            linkStarts_.push_back(false);
        }
        mesh_ = std::move(data);
        return true;
    }
    return false;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) return false;
    const Vector3 from = transform().position();
    if (!(NavMeshSurface::All().empty() ? StraightPath(from, target) : MeshPath(from, target))) return false;
    // Corner 0 is where the agent stands, so the walk heads for corner 1. speedNow_ is not
    // touched, so an agent given a new destination on the move keeps its pace.
    next_ = 1;
    destination_ = corners_.back();
    hasPath_ = true;
    isStopped = false;
    link_ = OffMeshLinkData{};
    crossed_ = nullptr;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    linkStarts_.clear();
    next_ = 0;
    mesh_.reset();
    velocity_ = Vector3(0);
    link_ = OffMeshLinkData{};
    crossed_ = nullptr;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || next_ >= corners_.size()) return 0;
    float left = Distance(transform().position(), corners_[next_]);
    // With the next corner 3 metres away and the last one 4 metres beyond it, the result is 7.
    for (size_t i = next_ + 1; i < corners_.size(); ++i) left += Distance(corners_[i - 1], corners_[i]);
    return left;
}

void NavMeshAgent::setVelocity(const Vector3& v) {
    velocity_ = v;
    // The pace is what lasts: the next Update overwrites velocity_ but speeds up from speedNow_,
    // capped at speed.
    speedNow_ = std::sqrt(SqrMagnitude(v));
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!link_.valid) return;
    transform().setPosition(link_.endPos);
    link_ = OffMeshLinkData{};
    ++next_;
}

void NavMeshAgent::OnDisable() {
    // A switched-off agent forgets its way, as riders expect when they get off again.
    ResetPath();
    // ResetPath leaves the stop flag and the pace alone, so they are cleared here.
    isStopped = false;
    speedNow_ = 0;
}

OffMeshLink* NavMeshAgent::LinkOnStep(const Vector3& from, const Vector3& to) const {
    for (OffMeshLink* l : OffMeshLink::All()) {
        if (l == crossed_ || !l->isActiveAndEnabled()) continue;
        if (DistanceToSegment(l->startPoint, from, to) > radius) continue;
        // Links are taken only from start to end, and only if that leads closer to the
        // destination. The first match in the list wins, not the nearest.
        if (Distance(l->endPoint, destination_) < Distance(l->startPoint, destination_)) return l;
    }
    return nullptr;
}

void NavMeshAgent::Turn(const Vector3& way, float dt) {
    Vector3 flat(way.x, 0, way.z);
    // Height is ignored, so the agent stays upright. A way with almost no flat part gives no
    // direction to normalize, and the rotation is kept.
    if (SqrMagnitude(flat) < 1e-8f) return;
    Transform& t = transform();
    t.setRotation(RotateTowards(t.rotation(), LookRotation(Normalize(flat)), angularSpeed * dt));
}

void NavMeshAgent::Update() {
    // Cleared first so that each early return below reports an agent standing still.
    velocity_ = Vector3(0);
    const float dt = Time::deltaTime();
    // A dt of zero must not get past here, as the velocity is a distance divided by dt.
    if (!hasPath_ || isStopped || dt <= 0 || speed <= 0 || next_ >= corners_.size()) {
        speedNow_ = 0;
        return;
    }
    Transform& t = transform();
    const Vector3 pos = t.position();

    if (link_.valid) {
        // Held at the link's start until the game completes it, unless the agent crosses itself.
        if (!autoTraverseOffMeshLink) return;
        // A link is crossed at full speed without acceleration, and speedNow_ keeps the pace from
        // before the link for the walk after it.
        const Vector3 next = MoveTowards(pos, link_.endPos, speed * dt);
        velocity_ = (next - pos) / dt;
        t.setPosition(next);
        if (Distance(next, link_.endPos) < 1e-4f) {
            link_ = OffMeshLinkData{};
            ++next_;
        }
        return;
    }

    // Arrived once strictly inside the stopping distance (or on the destination itself), so a step
    // that ends right on its edge still counts as outside.
    const float left = remainingDistance();
    if (left <= 0 || left < stoppingDistance) {
        speedNow_ = 0;
        return;
    }
    // With speed 3.5, acceleration 8 and frames of 0.1 seconds, the pace goes 0.8, 1.6, 2.4, 3.2
    // and then stays at 3.5.
    speedNow_ = std::min(speed, speedNow_ + std::max(acceleration, 0.0f) * dt);
    float step = speedNow_ * dt;
    Vector3 at = pos;
    // What is left of the step after a corner goes into the next stretch: a step of 1 with the
    // corner 0.4 away goes 0.6 further, so corners cost no time.
    while (step > 0 && next_ < corners_.size()) {
        const Vector3 corner = corners_[next_];
        if (!mesh_) {
            // MoveTowards ends at the corner at the latest, so only the stretch really walked is
            // tested for links.
            if (OffMeshLink* l = LinkOnStep(at, MoveTowards(at, corner, step))) {
                // The straight walk goes over the link: onto its start now, then its end, then the goal.
                corners_ = {at, l->startPoint, l->endPoint, destination_};
                linkStarts_ = {false, true, false, false};
                // Remembered so that the walk after the link, which may still pass near its start,
                // does not enter it again.
                crossed_ = l;
                at = l->startPoint;
                link_ = OffMeshLinkData{true, l->startPoint, l->endPoint};
                next_ = 2;
                break;
            }
        }
        const float d = Distance(at, corner);
        if (d > step) {
            at = MoveTowards(at, corner, step);
            break;
        }
        at = corner;
        step -= d;
        // Mesh paths carry their links as corners. The agent stops on the link's start and the
        // rest of the step is dropped.
        if (linkStarts_[next_] && next_ + 1 < corners_.size()) {
            link_ = OffMeshLinkData{true, corner, corners_[next_ + 1]};
            ++next_;
            break;
        }
        ++next_;
    }
    // Taken from the distance really moved, so it includes a shift onto a link's start.
    velocity_ = (at - pos) / dt;
    Turn(at - pos, dt);
    t.setPosition(at);
}

}  // namespace engine
