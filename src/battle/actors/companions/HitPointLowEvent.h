#pragma once
// Watches the pawn on its object and sends "HitPointLowEvent" when its health falls to a share of
// its maximum, at most a set number of times.
#include "battle/stage/LevelEventTrigger.h"
#include "engine/core/Object.h"

class Pawn;

class HitPointLowEvent : public LevelEventTrigger {
public:
    void Start() override;
    void FixedUpdate() override;
    void Serialize(engine::Fields& f) override;

    float lowHPRate = 0.5f;  // share of the maximum hit points; 0 or less: off
    int maxTriggerCount = 1;

protected:
    int _triggerCount = 1;
    engine::Ref<Pawn> _pawn;
};
