#pragma once
// Moves an enemy unit over the walkable area for the tree's movement tasks, drops it from a
// vehicle to the ground and jumps it across the links between separate parts of the area. It
// never decides where to go; the movement tasks poll IsNavAgentMoveEnd and report arrival.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;

namespace engine {
class NavMeshAgent;
}  // namespace engine

class BotMoveAgent : public engine::Behaviour {
public:
    // --- creation and frame ---
    void Awake() override;
    void Update() override;
    void LateUpdate() override;  // link jumps, after every unit has moved
    void Serialize(engine::Fields& f) override;

    // --- walking ---
    void MoveTo(const engine::Vector3& destination);
    void MoveTo(const engine::Vector3& destination, float stoppingDistance);
    void SetDestination(const engine::Vector3& position);
    void StopMove();
    void PauseMove();  // speed 0, the path kept
    // 0 means the unit's own speed.
    void ContinueMove(float speed);
    void SetMoveSpeed(float speed);
    void SetAngleSpeed(float degreesPerSecond);
    void EnableNavMesh();
    void DisableNavMesh();
    // The walk is over: strictly inside the stopping distance, on the area, alive and enabled.
    bool IsNavAgentMoveEnd() const;

    // --- drops from vehicles ---
    void TranslateToSpawnPos(engine::Transform* target);
    void DropToSurface();
    void DropFinish();
    void ResumeNav();

    // --- properties ---
    engine::NavMeshAgent* NavAgent() const { return _navAgent.get(); }
    float CurrentMoveSpeed() const;
    float CurrentAngularSpeed() const;
    float RemainingDistance() const;
    float NavmeshStoppingDistance() const;
    void NavmeshStoppingDistance(float d);

    // --- fields ---
    bool canJump = false;
    float jumpRadian = 1;         // metres, height of the jump arc
    float jumpDuration = 0.6f;    // seconds
    float dropGroundTime = 0.3f;  // seconds after landing before walking on
    float defaultSpeed = 0;       // metres per second, restored by ContinueMove(0)
    engine::Vector3 MoveToTarget{0, 0, 0};
    engine::Vector3 _projectPosition{0, 0, 0};  // landing point of the current drop
    bool _onTakeOff = false;
    float _dropSpeed = 6;  // metres per second
    engine::Vector3 dirVector{0, 0, 0};
    engine::Vector3 linkStart{0, 0, 0}, linkEnd{0, 0, 0};
    float elapse = 0;  // seconds into the current link jump
    bool jumpMeshLink = false;

private:
    ActionController* Owner() const;
    bool OwnerAlive() const;
    bool NavRunning() const;  // the agent exists and is active and enabled
    void JumpLink();

    engine::Ref<engine::NavMeshAgent> _navAgent;
    engine::Ref<ActionController> _acOwner;
    engine::Transform* _transform = nullptr;  // our own object's, lives as long as we do
};
