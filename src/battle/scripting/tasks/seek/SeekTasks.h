#pragma once
// Before a move: choose the attack position (by level, for retreat, away from a grenade, or a
// special one), the next position of the first level, a point of the step route, or the nearest
// escape point. The chosen attack position is reserved for the unit.
#include "battle/scripting/tasks/HTaskBases.h"

class SeekBunker : public HCanInterruptAction {
public:
    enum class SeekType { ATTACK = 0, RETREAT = 1, AVOID_GREANADE = 2, SPECIAL = 3 };
    SeekType seekType = SeekType::ATTACK;
    float duration = 1;  // not read
    bool isIgnoreSeekInterval = false;
    bool findNearestAPWhenLastLayer = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _isFindBunker = false; }
    float _startTime = 0;
    bool _isFindBunker = false;
};

// A stand-in that never finds a position.
class SeekMedBunker : public HCanInterruptAction {
public:
    float duration = 0.4f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override { _isFindBunker = false; }
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Failure; }
    void OnEnd() override { _isFindBunker = false; }
    bool _isFindBunker = false;
    float startTime = 0;
};

class SeekPointOneByOne : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _isFindBunker = false; }
    bool _isFindBunker = false;
};

class SeekRoutePointOneByOne : public HAction {
public:
    int currentIndex = 0;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
    engine::Ref<engine::SceneObject> root;
    engine::Transform* targetPoint = nullptr;
};

// Flee to the nearest escape point; without escape points it fails instead of counting an escape.
class SeekRetreatPoints : public HAction {
public:
    bool isRandomPoint = false;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::Transform* retreatPointsRoot = nullptr;
    engine::Transform* targetPoint = nullptr;
};
