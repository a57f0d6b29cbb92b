#pragma once
// The boss trees' conditions: each consumes the boss's pending event when it matches its flag.
#include "battle/scripting/tasks/HTaskBases.h"

class CheckEventFlag_Boss : public Wexlo::HConditional {
public:
    HAIEventFlag_Boss _flag = HAIEventFlag_Boss::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    bool result = false;
};

// The breaking branch's entry; the same check as CheckEventFlag_Boss.
class CheckBreaking : public CheckEventFlag_Boss {};
