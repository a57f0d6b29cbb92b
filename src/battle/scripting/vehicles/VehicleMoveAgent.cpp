/*
 * Moves a ground vehicle from way point to way point by giving its navigation agent one
 * destination at a time. MovePath stores the route and StartMove switches the agent on; from then
 * on Update waits for arrival, runs the point's scripts through OnReachPoint and heads for the
 * next index. Pause and Resume may be called from those scripts, so Update tests its conditions
 * again after running them. Once the index passes the last point, the vehicle is reported as
 * escaped and destroyed.
 */
#include "battle/scripting/vehicles/VehicleMoveAgent.h"

#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {
const bool registered_VehicleMoveAgent =
    engine::ComponentRegistry::Register<VehicleMoveAgent>("VehicleMoveAgent");
}

void VehicleMoveAgent::Awake() {
    _navMesh = GetComponent<engine::NavMeshAgent>();
    // The agent stays off until StartMove, so Arrived is false and a vehicle with a route still
    // waits at its spawn place.
    if (engine::NavMeshAgent* nav = _navMesh.get()) nav->setEnabled(false);
    _currentMoveIndex = 0;
}

Vehicle* VehicleMoveAgent::OwnerVehicle() const { return GetComponent<Vehicle>(); }
VehicleController* VehicleMoveAgent::OwnerPawn() const { return GetComponent<VehicleController>(); }

// The point list is copied, so later changes to the route's own list do not reach this vehicle. A
// null route empties it, which makes Update idle.
void VehicleMoveAgent::MovePath(Route* route) {
    _route = route;
    _wayPoints = route ? route->wayPoints : std::vector<engine::Ref<engine::SceneObject>>{};
    // A new route's points are new: the one at the kept index has not run its scripts yet.
    _scriptsRunFor = -1;
}

std::vector<engine::Vector3> VehicleMoveAgent::GetAttackPoints() const {
    Route* attack = _attackPath.get();
    return attack ? attack->AttackPositions() : std::vector<engine::Vector3>{};
}

void VehicleMoveAgent::HeadForCurrent() {
    engine::NavMeshAgent* nav = _navMesh.get();
    // An index past the end is normal here: Update increments first, and the next Update handles
    // the end of the route.
    if (!nav || _currentMoveIndex < 0 || _currentMoveIndex >= static_cast<int>(_wayPoints.size())) return;
    if (engine::SceneObject* p = _wayPoints[_currentMoveIndex].get()) nav->SetDestination(p->transform().position());
}

void VehicleMoveAgent::StartMove() {
    if (!_route || _wayPoints.empty()) return;
    engine::NavMeshAgent* nav = _navMesh.get();
    if (!nav) return;
    if (VehicleController* pawn = OwnerPawn(); pawn && pawn->ConfigData()) nav->speed = pawn->ConfigData()->speed;
    nav->setEnabled(true);
    nav->isStopped = false;
    HeadForCurrent();
}

bool VehicleMoveAgent::Arrived() const {
    engine::NavMeshAgent* nav = _navMesh.get();
    // While a path is still being computed the remaining distance says nothing about the new
    // destination, so a pending path never counts as arrival.
    return nav && nav->isActiveAndEnabled() && !nav->pathPending() && nav->remainingDistance() < 0.5f;
}

void VehicleMoveAgent::Update() {
    if (_wayPoints.empty()) return;
    // Tested before the pause flag, so a finished route is reported even while paused.
    if (_currentMoveIndex >= static_cast<int>(_wayPoints.size())) {
        OnReachLastPoint();
        return;
    }
    if (_pause || !Arrived()) return;
    // A point's scripts run once per arrival: a vehicle resumed there drives on.
    if (_scriptsRunFor != _currentMoveIndex) {
        // Stored before the scripts run, so that a MovePath call made by one of them can reset it
        // to -1 without being overwritten.
        _scriptsRunFor = _currentMoveIndex;
        OnReachPoint(_wayPoints[_currentMoveIndex].get());
    }
    // A script may have paused the vehicle or sent it elsewhere. If point 2 pauses it, the index
    // stays 2; after Resume the vehicle arrives at 2 again, the scripts are skipped because
    // _scriptsRunFor is 2, and the index becomes 3.
    if (_pause || !Arrived()) return;
    ++_currentMoveIndex;
    HeadForCurrent();
}

void VehicleMoveAgent::OnReachLastPoint() {
    // Update comes here on each frame until the delayed destruction, so the flag keeps the retreat
    // from being reported again.
    if (_escaped) return;
    _escaped = true;
    if (Vehicle* v = OwnerVehicle()) v->OnRetreatSuccess();
    if (gameObject()->name() == "Train")
        for (auto* anim : gameObject()->GetComponentsInChildren<engine::Animator>()) anim->setSpeed(0);
    engine::SceneObject::Destroy(gameObject(), 1);
}

void VehicleMoveAgent::OnReachPoint(engine::SceneObject* point) {
    WayPointTrigger::Dispatch(point, gameObject());
}

void VehicleMoveAgent::Pause() {
    if (Vehicle* v = OwnerVehicle()) v->PlayPause();
    if (engine::NavMeshAgent* nav = _navMesh.get(); nav && nav->enabled()) {
        // isStopped is written only while the agent is enabled: here before switching it off, in
        // Resume after switching it on.
        nav->isStopped = true;
        nav->setEnabled(false);
    }
    _pause = true;
}

void VehicleMoveAgent::Resume() {
    VehicleController* pawn = OwnerPawn();
    // A dead vehicle stays paused; an object without a pawn may still resume.
    if (pawn && !pawn->IsAlived()) return;
    if (Vehicle* v = OwnerVehicle()) v->PlayMove();
    _pause = false;
    if (engine::NavMeshAgent* nav = _navMesh.get()) {
        nav->setEnabled(true);
        nav->isStopped = false;
    }
    HeadForCurrent();
}

void VehicleMoveAgent::SpeedUp() {
    engine::NavMeshAgent* nav = _navMesh.get();
    // With the agent off, the flag stays unset and a later call can still take effect. A speed of
    // 4 with a speedUp of 1.5 becomes 6, and a second call leaves it at 6.
    if (hasSpeedUp || !nav || !nav->enabled()) return;
    VehicleController* pawn = OwnerPawn();
    if (pawn && pawn->ConfigData()) nav->speed *= pawn->ConfigData()->speedUp;
    hasSpeedUp = true;
}

// Unlike Pause, this leaves _pause and the vehicle alone; the way point index stands still because
// Arrived needs an enabled agent.
void VehicleMoveAgent::Disable() {
    if (engine::NavMeshAgent* nav = _navMesh.get(); nav && nav->enabled()) {
        nav->isStopped = true;
        nav->setEnabled(false);
    }
}

void VehicleMoveAgent::Enable() {
    if (engine::NavMeshAgent* nav = _navMesh.get()) nav->setEnabled(true);
    setEnabled(true);
}

void VehicleMoveAgent::AttackPath(Route* route) { _attackPath = route; }
