/*
 * Resolves a route's objects into way points and positions, then answers start pose queries and
 * passes node arrivals on to the point concerned. Awake must run after the data is loaded, because
 * it fills the caches from wayPoints.
 */
#include "battle/scripting/waypoints/Route.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace {
const bool registered_Route = engine::ComponentRegistry::Register<Route>("Route");
}

void Route::Serialize(engine::Fields& f) {
    f.Field("seatType", seatType);
    f.RefList("wayPoints", wayPoints);
}

void Route::Awake() {
    if (wayPoints.empty()) return;
    size_t n = wayPoints.size();
    // The three caches keep the length of wayPoints, so an index means the same point in each. A
    // missing object leaves a null way point and a zero position instead of shifting later
    // entries.
    _pathWayPoints.assign(n, nullptr);
    _pathPositions.assign(n, engine::Vector3(0));
    _attackPositions.assign(n, engine::Vector3(0));
    for (size_t i = 0; i < n; ++i) {
        engine::SceneObject* o = wayPoints[i].get();
        if (!o) continue;
        WayPoint* wp = o->GetComponent<WayPoint>();
        _pathWayPoints[i] = wp;
        _pathPositions[i] = _attackPositions[i] = wp ? wp->GetPosition() : o->transform().position();
    }
}

WayPoint* Route::PointAt(size_t i) const {
    // Before Awake the cache is empty, so this gives null and the start queries fall back to the
    // route's own transform.
    return i < _pathWayPoints.size() ? _pathWayPoints[i].get() : nullptr;
}

engine::Vector3 Route::GetStartPosition() const {
    WayPoint* first = PointAt(0);
    return first ? first->GetPosition() : transform().position();
}

engine::Quaternion Route::GetStartRotation() const {
    WayPoint* a = PointAt(0);
    WayPoint* b = PointAt(1);
    // A direction needs two way points. With points at (0,0,0) and (0,0,5), the result looks along
    // (0,0,5).
    if (!a || !b) return transform().rotation();
    return engine::LookRotation(b->GetPosition() - a->GetPosition());
}

void Route::OnReachedPathNode(engine::SceneObject* obj, int index) {
    if (index < 0) return;
    if (WayPoint* wp = PointAt(static_cast<size_t>(index))) wp->OnReached(obj);
}
