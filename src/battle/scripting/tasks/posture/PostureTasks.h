#pragma once
// Holding a unit in a posture: standing guard with random idles, crouching in cover, short and
// random idles, waiting in an idle pose for an event, and the hostage's poses.
#include "battle/scripting/tasks/HTaskBases.h"

class Pawn;

class Stand : public HCanInterruptAction {
public:
    float duration = 1;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
    float time = 0;              // game time of the next random idle
    bool canRandomIdle = true;   // cleared for good when a stand first ends

private:
    static float NextIdleIn();
};

class Stand_Boss : public HCanInterruptAction_Boss {
public:
    float duration = 1;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class Crounch : public HCanInterruptAction {
public:
    float duration = 3;  // a draw between the row's crouch times replaces it
    bool forceUseDuration = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
    float waitPoseTotalTime = 0;  // summed frame times
};

class HIdle : public HCanInterruptAction {
public:
    float duration = 0.1f;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class HAttack_Interrupt_Idle : public HCanInterruptAction {
public:
    float duration = 0.1f;  // not read
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 0;
};

class HHostageInterruptIdle : public HCanInterruptAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    engine::Ref<Pawn> _executers;
};

class HosstageState : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
};

namespace Wexlo {
class RandomIdle : public HAction {
public:
    float minDuration = 1;
    float maxDuration = 3;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float actualDuration = 0;
    float startTime = 0;
};
}  // namespace Wexlo

// Pose animations around an attack and the hand gestures.
class PlayAnimationBySelectedType : public HAction {
public:
    enum class AnimationType { None = 0, Before_Attack = 1, After_Attack = 2 };
    AnimationType _type = AnimationType::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float _delay = 0;  // kept when a run plays nothing
    float _startTime = 0;
};

class ShowGesture : public HAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    float _duration = 3;
    float _startTime = 0;
};
