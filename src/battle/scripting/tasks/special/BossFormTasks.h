#pragma once
// The boss's changes of form: the worm rising from the ground at its attack point (`CameOut`) and
// the eye boss transforming before it leaves (`Change`).
#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Object.h"

class AIBoss_Worm;

class CameOut : public HAction {
public:
    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    float startTime = 1;
    float duration = 1;
    // The agent when it is a worm boss; it rises at its current attack point.
    engine::Ref<AIBoss_Worm> bossAI;
};

class Change : public HAction {
public:
    float duration = 2;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    float _startStageTime = 0;
};
