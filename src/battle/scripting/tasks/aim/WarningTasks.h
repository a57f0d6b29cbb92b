#pragma once
// A unit that has noticed something: its guard pause with the warning mark and sound, the guard
// delay alone, and the alarm spread to every living character.
#include "battle/scripting/tasks/HTaskBases.h"

class WarningAction : public HAction {
public:
    float Delay = 2.5f;  // seconds of the guard; replaced when the guard begins
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    // The current stage's factor on guard times; 1 without a stage row.
    static float GuardFactor();

    // Kept between runs: a later run neither guards nor warns again.
    float _startTime = 0;  // the guard's start
    bool _hasShow = false;
    bool _hasEnterWarning = false;
    float _st = 0;  // the run's start

private:
    void BeginGuard();
    void ShowWarning();
};

class DelayWarningAction : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float duration = 0;
    float startTime = 0;
};

class AITrigerWarning : public HAction {
public:
    float duration = 1;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _startTime = 0;
    bool hasTrigger = false;  // once per node
};

// Waits the row's guard time in the routine "E_Delay"; once waited, later runs succeed at once.
class WaitResponseTime : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool isFire = false;

protected:
    virtual float Wait() const;

private:
    engine::Routine E_Delay();
};

// The same wait on the row's execution time.
class WaitSecends : public WaitResponseTime {
protected:
    float Wait() const override;
};
