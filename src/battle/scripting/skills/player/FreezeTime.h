#pragma once
// The time freeze: both weapons fire faster and, unless another slow motion runs, game time slows;
// the pawn's animators go on in real time. Its end sets the time scale back to 1 in every case.
#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class FreezeTime : public HSkillRoutine {
public:
    void DoCast() override;
    void OnFinish() override;

    void TimeFreeze(Pawn* pawn, bool onlyEffect);

    float MfireRate = 0;  // the master weapon's fire rate before the freeze
    float SfireRate = 0;  // the second weapon's

private:
    bool _frozen = false;  // the saved values are live
};
