#pragma once
// The mercenary's seek: the agent's own enemy search, with the weapon aimed at what it finds.
#include "battle/scripting/tasks/HTaskBases.h"

class SeekEnemy_Lansquenet : public HCanInterruptAction {
public:
    float duration = 1;  // seconds before the result
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    bool isFindTarget = false;
    float startTime = 0;
};
