#pragma once
// Conditions on what has happened to the unit: fired interruption flags, a missed shot near it, a
// hit, a fight started, the commander's order, a fired event timer, the execution wait.
#include "battle/scripting/tasks/HTaskBases.h"
#include "core/Options.h"

class Pawn;

class CheckPlayerFire : public HCanInterruptAction {
public:
    bool ReturnFailure = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool flag = false;  // the fired-flags reaction is switched on
};

class CheckFoundBullet : public Wexlo::HConditional {
public:
    bool ReturnFailure = false;
    void Serialize(engine::Fields& f) override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
};

class CheckBeHit : public Wexlo::HConditional {
public:
    bool flag = false;  // report failure instead of waiting
    void Serialize(engine::Fields& f) override;
    engine::TaskStatus OnUpdate() override;
};

// Waits for the first weapon to open fire; fails when it was the unit's own. One handler at a
// time, removed when answered and on destroy: a node cut short still hears the next shot, and
// the answer itself carries over.
class CheckFight : public Wexlo::HConditional {
public:
    bool ReturnFailure = false;
    ~CheckFight() override;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    MaybeOptions OnAttackStart(bool hasCallBack, const MaybeOptions& options);

    bool _startFight = false;
    bool _selfFire = false;

private:
    void Listen(bool on);
    bool listening_ = false;
};

// Waits for "StartExecut" naming this unit; once received it stays received. The handler stays
// until the order comes, so an order sent while the node is cut short is not lost.
class CheckRecieverCommanderOrder : public Wexlo::HConditional {
public:
    ~CheckRecieverCommanderOrder() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    MaybeOptions OnStartExecut(bool hasCallBack, const MaybeOptions& options);

    bool _start = false;
    engine::Ref<Pawn> _self;

private:
    void Listen(bool on);
    bool listening_ = false;
};

// Consumes the flag's timer when it has fired.
class CheckEventFlag : public Wexlo::HConditional {
public:
    HAIEventFlag _flag = HAIEventFlag::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool result = false;
};

namespace Wexlo {
// Succeeds one time in five while its flag has not fired (a fired flag is consumed and fails).
class LansAoidSkill : public HConditional {
public:
    HAIEventFlag _flag = HAIEventFlag::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool result = false;
};
}  // namespace Wexlo

class CheckExecutTime : public Wexlo::HConditional {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
    float wait = 0;  // seconds
};

// The timer of `flag` has fired; it is reset (consumed) when it has.
bool ConsumeEventFlag(Wexlo::AIBehaviorAgent* agent, HAIEventFlag flag);
