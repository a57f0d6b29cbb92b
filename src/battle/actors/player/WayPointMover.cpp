/*
 * Shared steps of the way-point walks: checking the request, enabling the navigation agent, aiming
 * it at a node and closing the walk. Derived movers must pass WalkRequest and check _navMesh
 * before BeginWalk, which uses the agent without a test.
 */
#include "battle/actors/player/WayPointMover.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

void WayPointMover::Init(PVEMoveAgent* agent) {
    Mover::Init(agent);
    Wexlo::AIAgent* owner = agent ? agent->Owner() : nullptr;
    _navMesh = owner ? owner->gameObject()->GetComponent<engine::NavMeshAgent>() : nullptr;
    if (engine::NavMeshAgent* nav = _navMesh.get()) nav->setEnabled(false);
}

const MoveInfo* WayPointMover::WalkRequest(const MoveRequest& request) {
    const auto* info = dynamic_cast<const MoveInfo*>(&request);
    // An empty list is refused, so callers can take size minus one as a valid last index.
    return info && info->wayPoints && !info->wayPoints->empty() ? info : nullptr;
}

void WayPointMover::BeginWalk(const MoveInfo& info) {
    engine::NavMeshAgent* nav = _navMesh.get();
    nav->speed = info.MoveSpeed;
    nav->setEnabled(true);
    wayPoints = info.wayPoints;
    _currentMoveState = MoveState::MoveState_Moving;
    if (Wexlo::AIAgent* owner = _moveAgent->Owner()) owner->StateMech().SetNextState(AI_STATE::Move, false);
}

void WayPointMover::SetDestination(int index) {
    engine::NavMeshAgent* nav = _navMesh.get();
    // An index outside the list leaves the current destination in place.
    if (!nav || !wayPoints || index < 0 || index >= static_cast<int>(wayPoints->size())) return;
    _destWayPoint = (*wayPoints)[index];
    if (WayPoint* wp = _destWayPoint.get()) nav->SetDestination(wp->GetPosition());
}

bool WayPointMover::Walking() const {
    const engine::NavMeshAgent* nav = _navMesh.get();
    return _currentMoveState == MoveState::MoveState_Moving && nav && nav->isActiveAndEnabled() && wayPoints;
}

void WayPointMover::EndWalk() {
    _currentMoveState = MoveState::MoveState_UnMoving;
    // The list is shared with the request, so clearing empties it for the MoveInfo too; the reset
    // then drops only this mover's share.
    if (wayPoints) wayPoints->clear();
    wayPoints.reset();
    if (engine::NavMeshAgent* nav = _navMesh.get()) nav->setEnabled(false);
    // Reported last, once state, list and agent are closed, so the handler may begin another walk.
    _moveAgent->OnMoveEnd();
}
