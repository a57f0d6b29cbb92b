#pragma once
// The ball boss, a behaviour agent with the bosses' skill cycle; with two or more skill routines
// its death takes every other enemy with it.
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "core/EventDispatcher.h"
#include "engine/core/Object.h"

class BossAgent_Ball : public Wexlo::AIBehaviorAgent {
public:
    void Awake() override;
    void OnBorn() override;
    void InitWeapons() override;
    void InitEventTimers() override;
    void OnTaskEnter(AI_STATE state) override;
    void OnDie(bool isSuicide) override;
    void SetTarget(Pawn* target) override { Target(target); }
    bool IsStand() const override { return true; }
    bool CanSeekAttackBunker() override { return true; }

    // Nothing in the game subscribes or sends these; kept for the ball's own trees.
    void RegEvent();
    void UnRegEvent();
    MaybeOptions OnUnitSpawn(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnUnitDie(bool hasCallBack, const MaybeOptions& options);
    using AIBehaviorAgent::EnterHurtState;
    void EnterHurtState();
    void LeaveHurtState();

    float bossAgent_hurtAnimDuration = 2;  // seconds of game time
    bool bossAgent_isPlayingHurtAnim = false;
};
