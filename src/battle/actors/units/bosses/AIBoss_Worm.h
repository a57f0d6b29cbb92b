#pragma once
// The burrowing worm: it dives and comes out at attack positions, and once its head node is broken
// off it no longer fires rockets.
#include "battle/actors/units/bosses/BossAgent.h"

class AIBoss_Worm : public BossAgent {
public:
    void Awake() override;
    void InitEventTimers() override;
    void OnAniOver() override;
    void OnDie(bool isSuicide) override;
    void OnTaskEnter(AI_STATE state) override;
    bool IsStand() const override { return true; }
    bool CanSeekAttackBunker() override { return true; }
    // A usable skill drawn by weight, rockets left out once broken; -1 when none.
    int GetRandomSkillID() override;

    // Breaks the head node, once; called by any of the worm's hit zones when it breaks.
    void BrokenLimb();
    bool HasBroken() const { return hasBroken; }
    AIAttackPosition* CurrBossAttackPoint() const { return currAttackPoint.get(); }
    // Also writes the point's object into the current tree's "BossAttackPos" when it has one.
    void CurrBossAttackPoint(AIAttackPosition* point);

    bool hasBroken = false;
    engine::Ref<AIAttackPosition> currAttackPoint;
};
