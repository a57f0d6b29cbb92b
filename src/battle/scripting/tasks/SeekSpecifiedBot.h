#pragma once
// Targets the first living pawn of one kind, with no faction, distance or self test.
#include "battle/actors/bases/PawnTypes.h"
#include "battle/scripting/tasks/HTaskBases.h"
#include "engine/core/Object.h"

class Pawn;

class SeekSpecifiedBot : public HCanInterruptAction {
public:
    float duraion = 1;  // seconds before the result
    SPawnType specifieldType = SPawnType::None;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    engine::Ref<Pawn> _target;
    float _startTime = 0;
};
