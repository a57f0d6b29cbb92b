#pragma once
// Walking a unit to where a seek task or a script chose: its reserved attack position, a position
// in a tree variable (also one riding a vehicle), a range around or the body of its target, its
// special point, the last attack position; and the walk that fires at the target on the way.
#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Types.h"

class AIAttackPosition;
class Pawn;
class WayPoint;

namespace engine {
class NavMeshAgent;
}

class MoveTo : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { isMoving = false; }
    bool isMoving = false;
    engine::Ref<WayPoint> wayPoint;
};

class MoveToAttackPos : public HAction {
public:
    engine::Shared<engine::Ref<engine::SceneObject>> attackPos;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    bool isMoving = false;
    engine::Ref<WayPoint> targetWayPoint;
    engine::Ref<AIAttackPosition> pos;

protected:
    engine::TaskStatus ArrivalTick();
};

class MoveToAttackPos_vehicle : public MoveToAttackPos {
public:
    float _refreshAttackPointInterval = 0.5f;  // seconds between re-aims at the moving position
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    engine::Ref<engine::NavMeshAgent> _navAgent;
    float _startTime = 0;
};

class MoveToAttackRange : public HAction {
public:
    float Distance = 3;  // metres; stays the stopping distance after the task
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

class MoveToTarget : public HAction {
public:
    float distance = 3;  // metres
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _time = 0;  // seconds since the last re-plan check
};

class MoveToSAP : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

class MoveToLastAP1 : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

// Stand-ins that never move the unit.
class MoveToBunker : public HCanInterruptAction {
public:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Failure; }
    bool _isMoving = false;
};

class MoveToBunker_Team : public HAction {
public:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
    bool _isMoving = false;
};

class AttackMoveToPos : public HAction {
public:
    float moveSpeed = 1.5f;      // metres per second while firing
    float lastMoveSpeed = 3;
    float fireDuration = 1;      // seconds of a burst
    float fireInteval = 1;       // seconds between bursts
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    bool isMoving = false;
    bool isAttacking = false;
    engine::Ref<Pawn> curAttacking;
    engine::Vector3 dstPosition{0};
    float timeDelta = 0;
    bool hasResetPath = false;  // not read
    float lastFireTime = 0;
    float lastStopFireTime = 0;
    bool isFire = false;

private:
    void Fire(bool on);
};
