#pragma once
// Melee units walking to a melee point by the player's cover; every cycle one tick skips the
// arrival check, and a unit left standing in the move state gets its pace back.
#include "battle/scripting/tasks/moves/MoveTasks.h"

class MeleeAgent;
class MeleeAttackPoint;

class MoveToAttackPos_zombie : public MoveToAttackPos {
public:
    void Serialize(engine::Fields& f) override;
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    float refreshAttackPointCycle = 2;  // seconds
    float currCycleStartTime = 0;
    engine::Ref<MeleeAgent> _aiMelee;
    engine::Ref<MeleeAttackPoint> _meleeAckPoint;
    engine::Ref<engine::NavMeshAgent> _navAgent;
};
