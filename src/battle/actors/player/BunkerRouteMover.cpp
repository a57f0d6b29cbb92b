/*
 * Walks a route's nodes by rising or falling index and can be reversed by a second Start. The
 * owner's IsBunkerMoving flag tells Start that a walk is under way; arrival clears it, but Stop
 * does not, so a Start after Stop continues from the stored indices.
 */
#include "battle/actors/player/BunkerRouteMover.h"

#include <algorithm>

#include "battle/actors/player/AIPlayerBase.h"
#include "engine/navigation/NavMeshAgent.h"

using Direction = PVEMoveAgent::MoveDirectionType;

void BunkerRouteMover::Start(const MoveRequest& request) {
    const MoveInfo* info = WalkRequest(request);
    if (!info || !_navMesh) return;
    auto* player = dynamic_cast<AIPlayerBase*>(_moveAgent->Owner());
    // A route move already running is turned round, not begun again.
    const bool wasRight = isRightMove;
    isMovingPre = player ? player->IsBunkerMoving : false;
    if (player) player->IsBunkerMoving = true;
    directionType = info->MoveDirection;
    BeginWalk(*info);

    const int last = static_cast<int>(wayPoints->size()) - 1;
    const bool right = directionType == Direction::RIGHT;
    targetIndex = directionType == Direction::LEFT ? 0 : last;
    if (isMovingPre) {
        // Turning round swaps the two ends of the current stretch: on the way right from 2 to 3, a
        // move left makes 3 the node left behind and 2 the next. The same direction keeps both.
        if (right != wasRight) std::swap(nowIndex, nextIndex);
    } else if (directionType == Direction::LEFT) {
        nowIndex = last;
        nextIndex = last - 1;
    } else {
        nowIndex = 0;
        nextIndex = 1;
    }
    isRightMove = right;
    nextIndex = std::clamp(nextIndex, 0, last);  // a route of one node
    SetDestination(nextIndex);
    _navMesh->angularSpeed = 3600;
}

void BunkerRouteMover::Update() {
    // While a path is still being computed, the remaining distance cannot be relied on for the new
    // destination and could pass for an arrival.
    if (!Walking() || _navMesh->pathPending()) return;
    engine::NavMeshAgent* nav = _navMesh.get();
    if (nextIndex == targetIndex) {
        if (nav->remainingDistance() <= 0.01f) {
            EndWalk();
            isMovingPre = false;
            if (auto* player = dynamic_cast<AIPlayerBase*>(_moveAgent->Owner())) player->IsBunkerMoving = false;
        }
        return;
    }
    if (nav->remainingDistance() > 1) return;
    nowIndex = nextIndex;
    nextIndex += isRightMove ? 1 : -1;
    if (nextIndex < 0 || nextIndex >= static_cast<int>(wayPoints->size())) nextIndex = targetIndex;
    SetDestination(nextIndex);
    nav->stoppingDistance = 0.01f;
}

void BunkerRouteMover::Stop() {
    engine::NavMeshAgent* nav = _navMesh.get();
    if (!nav) return;
    // Path calls are made only on an active agent; disabling it then makes Walking false.
    if (nav->isActiveAndEnabled()) {
        nav->ResetPath();
        nav->Stop();
    }
    nav->setEnabled(false);
}
