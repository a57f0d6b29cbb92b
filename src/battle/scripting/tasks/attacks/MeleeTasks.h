#pragma once
// Close-combat strikes: the zombie's single strike, the ninja's strike, the ninja boss's repeated
// strikes and the large boss's two-handed swipe. A strike lands through the master weapon's melee
// hook after its wind-up; a unit that died during the wind-up does not strike.
#include "battle/scripting/tasks/HTaskBases.h"

class AttackZombie : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float AttackInterval = 4;  // seconds
    float lastAttackTime = 0;

private:
    engine::Routine Strike();
};

class AttackNinjaMelee : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
    float AttackInterval = 4;  // not read
    float lastAttackTime = 0;
    std::string anim;  // not read
};

class AttackNinjiaBoss : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float AttackInterval = 1.5f;  // seconds between strike starts
    float lastAttackTime = 0;

private:
    void BeginStrike();
};

class BaluAttack : public HCanInterruptAction {
public:
    enum class AttackDirect { Left = 0, Right = 1 };
    AttackDirect attackDirect = AttackDirect::Left;
    float _duration = 5;          // seconds
    float _prapreTime = 3;        // seconds until the hit sound
    float _letLansDeadDelay = 3;  // seconds until the push
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _startTime = 0;
    bool _hurted = false;  // both once per node, not per run
    bool deadLans = false;
};
