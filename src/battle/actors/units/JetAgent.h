#pragma once
// The jet: an enemy that attacks only through its skills and carries no gun.
#include "battle/actors/bases/AIBehaviorAgent.h"

class JetAgent : public Wexlo::AIBehaviorAgent {
public:
    void Awake() override;
    void OnTaskEnter(AI_STATE state) override;
    bool IsStand() const override { return true; }
    bool IsStanded() const override { return true; }
    void SetTarget(Pawn* target) override { Target(target); }
    void InitBot() override;
    void OnBorn() override;
    void InitWeapons() override;
    void OnDie(bool isSuicide) override;

private:
    void LeaveAlive();
};
