#pragma once
// A helicopter or drone leaves its route for an attack phase: it flies between the attack spots of
// its attack route and fires at a target of the point's kind every `attackInterval` seconds. The
// phase ends only with the mover.
#include <vector>

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Helicopter;
class HelicopterMoveAgent;

class WayPointTrigger_Attack_UAV : public WayPointTrigger {
public:
    void Update() override;
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Helicopter> uav;
    engine::Ref<HelicopterMoveAgent> uavMoveAgent;
    bool start = false;
    float startTime = 0;  // game time of the last fire order
    int AttackTarget = 0;  // target kind, from the way point
    float attackInterval = 1;           // seconds
    float seekAttackPointInterval = 5;  // seconds
    std::vector<engine::Vector3> attackPoints;
    bool isMovingToAttackPoint = false;
    float lastSeekAttackTime = 0;  // game time; 0 so the first spot is sought at once
};
