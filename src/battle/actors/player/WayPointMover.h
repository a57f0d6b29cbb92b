#pragma once
// What the two way-point walks share: the navigation agent of the player's object (off between
// walks), the list handed in with the move, and the end that clears it and reports arrival.
#include <memory>

#include "battle/actors/companions/Mover.h"
#include "battle/actors/player/PVEMoveAgent.h"
#include "engine/core/Object.h"

namespace engine {
class NavMeshAgent;
}

class WayPointMover : public Mover {
public:
    // Takes the navigation agent and switches it off.
    void Init(PVEMoveAgent* agent) override;

    // --- state ---
    float moveSpeed = 3, moveRotateSpeed = 360;  // not read
    MoveState _currentMoveState = MoveState::MoveState_UnMoving;  // its own, apart from the base's
    engine::Ref<WayPoint> _destWayPoint;
    engine::Ref<engine::NavMeshAgent> _navMesh;
    std::shared_ptr<PVEMoveAgent::WayPointList> wayPoints;

protected:
    // The list of a move with way points, with the agent on at the move's speed; none otherwise.
    static const MoveInfo* WalkRequest(const MoveRequest& request);
    // Starts walking the list toward `index`.
    void BeginWalk(const MoveInfo& info);
    void SetDestination(int index);
    // The agent is on, walking and, for the route, not waiting for a path.
    bool Walking() const;
    // The list cleared and dropped, the agent off, the arrival reported.
    void EndWalk();
};
