#pragma once
// Drives a ground vehicle along its route, one way point at a time, on the navigation mesh; runs the
// scripts of every point it reaches and reports the vehicle escaped at the end of the route.
// Helicopters and elevators replace the movement (tweened paths, or none).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Route;
class Vehicle;
class VehicleController;
namespace engine {
class NavMeshAgent;
}

class VehicleMoveAgent : public engine::Behaviour {
public:
    // --- virtual operations, in slot order ---
    void Awake() override;
    virtual void StartMove();
    virtual void Pause();
    virtual void Resume();
    virtual void DropToSurface(const engine::Vector3& /*position*/) {}
    virtual void OnReachPoint(engine::SceneObject* point);
    void Update() override;
    virtual void Disable();
    virtual void Enable();

    // Once per vehicle, and only while the agent is on.
    void SpeedUp();
    void OnReachLastPoint();
    std::vector<engine::Vector3> GetAttackPoints() const;

    // --- routes: setting one keeps the index ---
    Route* MovePath() const { return _route.get(); }
    void MovePath(Route* route);
    Route* AttackPath() const { return _attackPath.get(); }
    void AttackPath(Route* route);

    bool IsPaused() const { return _pause; }
    int CurrentMoveIndex() const { return _currentMoveIndex; }
    bool HasSpeedUp() const { return hasSpeedUp; }

protected:
    Vehicle* OwnerVehicle() const;
    VehicleController* OwnerPawn() const;
    bool Arrived() const;
    void HeadForCurrent();

    engine::Ref<Route> _route;
    engine::Ref<engine::NavMeshAgent> _navMesh;
    bool hasSpeedUp = false;
    engine::Ref<Route> _attackPath;
    std::vector<engine::Ref<engine::SceneObject>> _wayPoints;
    int _currentMoveIndex = 0;  // the way point being driven to
    bool _pause = false;
    float _startPauseTime = 0;  // game time of the last pause (tweened movers)
    int _scriptsRunFor = -1;    // the point whose scripts ran on this arrival
    bool _escaped = false;      // reported once
};
