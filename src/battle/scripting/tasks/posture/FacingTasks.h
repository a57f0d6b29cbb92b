#pragma once
// Turning a unit toward its target, its move position, a watched politician or a chosen
// direction, one bounded step per tick.
#include <vector>

#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Types.h"

class Pawn;
class WayPoint;

// The turning step the facing tasks share.
struct Turning {
    // Looks along the horizontal direction from `from` to `to`.
    static engine::Quaternion Toward(const engine::Vector3& from, const engine::Vector3& to);
    // Degrees left between the two rotations.
    static float Remaining(const engine::Quaternion& now, const engine::Quaternion& wanted);
    // Turns `t` toward `wanted` by at most `maxDegrees`.
    static void Step(engine::Transform& t, const engine::Quaternion& wanted, float maxDegrees);
};

namespace Wexlo {
class RotateToTarget : public HAction {
public:
    float rotationEpsilon = 0.1f;
    float maxLookAtRotationDelta = 20;
    bool forceLocalPlayer = false;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::Quaternion rotation{1, 0, 0, 0};
    bool isRotating = false;
};
}  // namespace Wexlo

class RotateAnimation : public HAction {
public:
    float rotationEpsilon = 0.3f;
    float maxLookAtRotationDelta = 20;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::Ref<WayPoint> wayPoint;
    engine::Quaternion rotation{1, 0, 0, 0};
    bool isRotating = false;
};

class LookAtTarget : public HCanInterruptAction {
public:
    engine::Ref<Pawn> Target;  // found once, kept for good
    int TargetType = 0;        // not read
    bool isLookAtTarget = false;
    float rotationEpsilon = 0.1f;
    float maxLookAtRotationDelta = 2;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::Quaternion rotation{1, 0, 0, 0};
};

class RandomRotateToPlayer : public HAction {
public:
    float step = 20;
    float rotationEpsilon = 0.5f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    // Nothing adds candidates, so the task succeeds at once.
    std::vector<engine::Transform*> _playerTransformList;
    engine::Transform* _toTarget = nullptr;
    bool _isCompleted = false;
};
