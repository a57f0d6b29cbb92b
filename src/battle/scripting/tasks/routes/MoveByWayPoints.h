#pragma once
// A unit walks its patrol route point to point, runs each reached point's scripts, goes back and
// forth on a looping route, and hands over to the agent's end-of-route hook on a plain one. It ends
// when the unit is alarmed, given a special point, or (when switched on) on a fired flag.
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Types.h"

class Route;
class WayPoint;

class MoveByWayPoints : public HCanInterruptAction {
public:
    float speed = 3.5f;         // metres per second; the unit's data replaces it
    float angularSpeed = 360;   // degrees per second
    engine::Shared<engine::Ref<engine::SceneObject>> routeObject;
    bool loop = false;
    bool isUseNavMeshSpeed = false;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnPause(bool paused) override;

    engine::Vector3 TryToGetPoint() const;
    // Another script has given the unit a special attack point.
    bool StopThis() const;

    int waypointIndex = -1;
    bool isMoving = false;
    engine::Ref<Route> route;
    std::vector<engine::Ref<WayPoint>> waypoints;
    bool flag = false;  // walking toward higher indices

private:
    void MoveToPoint();
    void StopWalk();
    engine::TaskStatus Arrive();
    bool parked_ = false;  // a looping route of one point reached: its scripts ran once
};
