#pragma once
// The walk by navigation to a point (the player's walk into a stage).
#include "battle/actors/companions/Mover.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class NavMeshAgent;
}

class NavMeshMover : public Mover {
public:
    void Init(PVEMoveAgent* agent) override;
    void Start(const MoveRequest& request) override;
    void Update() override;
    void Stop() override;
    void SetNaveMeshDestination(const engine::Vector3& v) { destination = v; }

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Vector3 destination{0, 0, 0};
};
