/*
 * Sends the navigation agent from node to node of a path, dispatching a node's triggers when it
 * comes near and moving on to the next index, until the last node ends the walk.
 */
#include "battle/actors/player/BunkerPathMover.h"

#include "battle/actors/player/PlayerCameraSync.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

void BunkerPathMover::Start(const MoveRequest& request) {
    const MoveInfo* info = WalkRequest(request);
    if (!info || !_navMesh) return;
    BeginWalk(*info);
    _wayPointIndex = 0;
    SetDestination(0);
}

void BunkerPathMover::Update() {
    if (!Walking()) return;
    engine::NavMeshAgent* nav = _navMesh.get();
    if (engine::Transform* player = _moveAgent->CacheTransform()) playercamera::FollowYaw(*player);
    const int last = static_cast<int>(wayPoints->size()) - 1;
    // With three nodes, `last` is 2: nodes 0 and 1 are left within 1 unit, while node 2 must be
    // reached to 0.01.
    if (_wayPointIndex >= last) {
        if (nav->remainingDistance() <= 0.01f) EndWalk();
        return;
    }
    if (nav->remainingDistance() > 1) return;
    if (WayPoint* reached = _destWayPoint.get()) WayPointTrigger::Dispatch(reached->gameObject(), _moveAgent->gameObject());
    ++_wayPointIndex;
    SetDestination(_wayPointIndex);
    nav->stoppingDistance = 0.01f;
}

void BunkerPathMover::Stop() {
    if (engine::NavMeshAgent* nav = _navMesh.get()) nav->setEnabled(false);
}
