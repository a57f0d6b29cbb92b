#pragma once
// Boss moves and tree ends: the dive with its level event, the roar, the break window, killing
// oneself, reloading, fixing a bomb, and the stand-ins that only answer (`Success`, `SwitchWeapon`,
// `AvoidGrenade`).
#include "battle/scripting/tasks/HTaskBases.h"

class Dive : public HAction {
public:
    float duration = 4;
    float triggerRate = 0.9f;  // chance that a dive happens
    int eventID = 0;           // level event fired by a dive; 0 none
    float fireEventCdTime = 20;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 1;
    bool canTrigger = true;
    float lastFireTime = 0;  // 0: never fired by this node

private:
    bool fired_ = false;
};

namespace Wexlo {
class Roar : public HCanInterruptAction {
public:
    float roarPercent = 1;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float duration = 1.5f;
    bool _isRoaring = false;
    float _roarStageTime = 0;
    float roarElapse = 0;
    bool shaked = false;
};
}  // namespace Wexlo

class Breaking : public HAction {
public:
    enum class BreakState { Enter = 0, Exit = 1 };
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 1;
    float duration = 1;  // the break duration of the unit's strike record replaces it
    BreakState bState = BreakState::Enter;
};

class KillSelf : public HAction {
public:
    bool attackAni = false;
    float duration = 0.2f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _attackStageTime = 0;
};

class Suicide : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

class Success : public HAction {
public:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

class SwitchWeapon : public HCanInterruptAction {
public:
    float duration = 1;
    bool isfind = false;  // never set: the task fails after its duration
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { isfind = false; }
    float _startTime = 0;
};

class WeaponReload : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _duration = 0;
    float _startTime = 0;
    bool _isReloading = false;
};

class FixBomb : public HAction {
public:
    engine::Shared<float> duration{0};
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class AvoidGrenade : public HCanInterruptAction {
public:
    float duration = 3;  // not read
    void Serialize(engine::Fields& f) override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};
