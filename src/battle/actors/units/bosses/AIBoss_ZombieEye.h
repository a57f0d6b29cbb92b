#pragma once
// The zombie-eye boss: the boss table as it stands, its own skill cycle and birth end.
#include "battle/actors/units/bosses/BossAgent.h"

class AIBoss_ZombieEye : public BossAgent {
public:
    void Awake() override;
    void InitEventTimers() override;
    void OnAniOver() override;
    void OnDie(bool isSuicide) override;
    bool IsStand() const override { return true; }
    bool CanSeekAttackBunker() override { return true; }
};
