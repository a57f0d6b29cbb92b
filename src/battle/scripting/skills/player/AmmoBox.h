#pragma once
// The ammunition box: while the cast lasts the master weapon spends nothing and shows 999 of 999;
// at its end both weapons get back the ammunition they had at the cast.
#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class AmmoBox : public HSkillRoutine {
public:
    void DoCast() override;
    void OnFinish() override;

    void AddAmmo(Pawn* pawn, bool onlyEffect);

    // Ammunition saved at the cast: current and total, master and second.
    int MCurAmmo = 0;
    int SCurAmmo = 0;
    int MTotalAmmo = 0;
    int STotalAmmo = 0;

private:
    bool _filled = false;  // the saved values are live
};
