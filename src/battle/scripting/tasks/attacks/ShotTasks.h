#pragma once
// Short attacks with the gun: one brief shot, a shot after the pose wait, focused fire that hits
// every round, and the charging unit's finishing blow.
#include "battle/scripting/tasks/HTaskBases.h"

class AttackOnce : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    // A run cut short stops the fire it started (else the gun would fire on for ever).
    void OnEnd() override;
    float _startTime = 0;

private:
    bool firing_ = false;  // started by this run and not stopped yet
};

class HWeapon;

class AttackUntilReload : public HCanInterruptAction {
public:
    enum class EAttackStage { None = 0, WaitAttackPose = 1, Attacking = 2, FinishAttack = 3 };
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    bool isFiring = false;
    EAttackStage curStage = EAttackStage::None;
    float stageTotalTime = 0;  // summed frame times, seconds
};

class FocusAttack : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    bool isFiring = false;
    engine::Ref<engine::SceneObject> target;  // aimed at
    int percent = 0;                          // the weapon's hit percent before the run
    engine::Ref<HWeapon> percentOf;           // the weapon `percent` was read from
};

class AttackOnceOX : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _startTime = 0;
};
