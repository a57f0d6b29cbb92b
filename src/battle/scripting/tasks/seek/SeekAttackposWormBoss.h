#pragma once
// The worm picks a first-level attack position other than the one it is at and heads there,
// aiming at the player.
#include "battle/scripting/tasks/HTaskBases.h"

class AIAttackPosition;
class AIBoss_Worm;
class SpawnPoint;

class SeekAttackposWormBoss : public HAction {
public:
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    // A free position of level 0 not at the boss's current point; none when every one lies there or
    // the drawn one is reserved.
    static AIAttackPosition* ChoosePosition(const SpawnPoint* spawn, const AIAttackPosition* current);

    engine::Ref<AIBoss_Worm> bossAI;
};
