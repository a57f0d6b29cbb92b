#pragma once
// The aim before a shot: the marksman's laser aim with its warnings to the player, the ninja's
// turn to face, and the plain aiming delay.
#include "battle/scripting/tasks/HTaskBases.h"

class HWeapon;

class Aiming : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    float duration = 3;  // seconds; the row's aiming time replaces it
    float startTime = 0;
    engine::Ref<HWeapon> snipe;  // the scoped rifle aiming this run
    bool flag = false;           // the warning banner was shown (once per node)
};

class AimingNinjia : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class DelayAiming : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float duration = 3;
    float startTime = 0;
};
