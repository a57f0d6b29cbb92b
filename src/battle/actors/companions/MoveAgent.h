#pragma once
// Moves a character pawn for the action skills: toward a point on the walkable area, along a
// direction until stopped, and turns it toward a direction or point. Reports arrival at a point
// to its agent (OnMoveToDestination).
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;

namespace engine {
class NavMeshAgent;
}  // namespace engine

class MoveAgent : public HObject, public HLAgent {
public:
    // --- creation and frame ---
    void Awake() override;  // finds the navigation agent
    // The owner must be the pawn (ActionController).
    void Init(HObject* owner) override;
    void Update() override;

    // --- moving ---
    void MoveTo(const engine::Vector3& point);
    // A duration of -1 or less moves until StopMove.
    void Move(const engine::Vector3& direction, float duration);
    void StopMove();
    void EnableNavMesh(bool on);
    // At most the stopping distance left of a MoveTo.
    bool IsNavAgentMoveEnd() const;

    // --- turning ---
    void RotateTo(const engine::Vector3& direction, bool now);
    void FaceTo(const engine::Vector3& point);
    void FaceTo(engine::Transform* target);
    void FaceToLerp(const engine::Vector3& point);

    float Radius() const;
    engine::NavMeshAgent* NavAgent() const { return _navAgent.get(); }

    // --- state ---
    engine::Vector3 _moveDirection{0, 0, 0};
    engine::Vector3 _rotateDirection{0, 0, 0};  // the desired forward; zero: none
    float _lastTime = -1;  // seconds given to Move; above 0 a manual move runs
    bool _autoMove = false;
    bool _navMeshMode = false;  // a MoveTo destination is being followed
    float _rotateTime = 0;      // blend factor of the current turn
    float _rotateSpeed = 5;

private:
    float OwnerSpeed() const;
    void SetForward(const engine::Vector3& forward);

    engine::Ref<ActionController> _acOwner;
    engine::Transform* _transform = nullptr;  // the owner's, set by Init
    engine::Ref<engine::NavMeshAgent> _navAgent;
};
