/*
 * Holds the authored objects of a path beside caches built from them in Awake. Movers read the
 * cached lists by index, so changing wayPoints later does not update the caches.
 */
#pragma once
// An ordered list of way points; their positions are cached when the route object is created.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class WayPoint;

class Route : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& f) override;
    engine::Vector3 GetStartPosition() const;
    engine::Quaternion GetStartRotation() const;
    void OnReachedPathNode(engine::SceneObject* obj, int index);

    const std::vector<engine::Ref<WayPoint>>& PathWayPoints() const { return _pathWayPoints; }
    const std::vector<engine::Vector3>& PathPositions() const { return _pathPositions; }
    const std::vector<engine::Vector3>& AttackPositions() const { return _attackPositions; }
    // Counts the authored list, so it is right before Awake too, while the cached lists are still
    // empty.
    int Length() const { return static_cast<int>(wayPoints.size()); }

    int seatType = 0;
    std::vector<engine::Ref<engine::SceneObject>> wayPoints;

private:
    WayPoint* PointAt(size_t i) const;
    std::vector<engine::Ref<WayPoint>> _pathWayPoints;
    std::vector<engine::Vector3> _pathPositions;
    // Awake gives these the same values as _pathPositions; a vehicle's attack route is read
    // through this list.
    std::vector<engine::Vector3> _attackPositions;
};
