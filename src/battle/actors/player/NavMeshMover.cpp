/*
 * Walks the player to one point by letting the navigation agent on the owner's object do the
 * moving. That component is enabled only for a walk, and Update and Stop use its enabled flag to
 * tell whether one is running.
 */
#include "battle/actors/player/NavMeshMover.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/player/PVEMoveAgent.h"
#include "battle/actors/player/PlayerCameraSync.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

void NavMeshMover::Init(PVEMoveAgent* agent) {
    Mover::Init(agent);
    Wexlo::AIAgent* owner = agent ? agent->Owner() : nullptr;
    navMeshAgent = owner ? owner->gameObject()->GetComponent<engine::NavMeshAgent>() : nullptr;
    if (engine::NavMeshAgent* nav = navMeshAgent.get()) nav->setEnabled(false);
    destination = {0, 0, 0};
}

void NavMeshMover::Start(const MoveRequest& request) {
    const auto* info = dynamic_cast<const MoveInfo*>(&request);
    engine::NavMeshAgent* nav = navMeshAgent.get();
    if (!info || !nav) return;
    nav->speed = info->MoveSpeed;
    curMoveState = MoveState::MoveState_Moving;
    // The agent has to be enabled before it can take a destination.
    nav->setEnabled(true);
    nav->isStopped = false;
    destination = info->destPos;
    nav->SetDestination(destination);
}

void NavMeshMover::Update() {
    engine::NavMeshAgent* nav = navMeshAgent.get();
    if (!nav || !nav->enabled()) return;
    if (engine::Transform* player = _moveAgent->CacheTransform()) playercamera::FollowYaw(*player);
    // A pending path has no dependable remaining distance yet, so arrival waits for it.
    if (!nav->pathPending() && nav->remainingDistance() <= nav->stoppingDistance) {
        // Stopping comes before the report; otherwise a walk started from OnMoveEnd would be
        // switched off again.
        Stop();
        _moveAgent->OnMoveEnd();
    }
}

void NavMeshMover::Stop() {
    engine::NavMeshAgent* nav = navMeshAgent.get();
    if (!nav || !nav->enabled()) return;
    curMoveState = MoveState::MoveState_UnMoving;
    nav->Stop();
    nav->setEnabled(false);
}
