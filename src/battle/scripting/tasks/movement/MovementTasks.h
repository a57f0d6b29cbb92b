#pragma once
// Moves that change how a unit gets about: a jump onto an object, wandering until somebody opens
// fire, a speed-up, and the teammate's advance at its wave events.
#include "battle/actors/companions/JumpController.h"
#include "battle/scripting/tasks/HTaskBases.h"
#include "core/Options.h"
#include "engine/ai/WanderTask.h"
#include "engine/core/Behaviour.h"

namespace Wexlo {
class JumpTo : public HCanInterruptAction {
public:
    engine::Shared<engine::Ref<engine::SceneObject>> target;
    float duration = 5;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    bool _isJumping = false;
    float _jumpStageTime = 0;
};
}  // namespace Wexlo

// Wanders until the first weapon of the battle fires; the listener goes at the end and on destroy,
// the shot itself is remembered for good.
class MWander : public engine::WanderTask {
public:
    ~MWander() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    MaybeOptions OnAttackStart(bool hasCallBack, const MaybeOptions& options);
    bool _startFight = false;

private:
    void Listen(bool on);
    bool listening_ = false;
};

class SpeedUp : public HAction {
public:
    float time = 0.1f;  // seconds
    float speedUp = 0;  // the row's run speed-up replaces it
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _startTime = 0;
};

class LansquenetMoveEvent : public HAction {
public:
    engine::TaskStatus OnUpdate() override;
    int CurMovePhase = 0;
};
