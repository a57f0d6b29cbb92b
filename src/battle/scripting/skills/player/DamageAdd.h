#pragma once
// The damage boost: both weapons' damage times the skill's damage value while the cast lasts; the
// values saved at the cast come back exactly at its end.
#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class DamageAdd : public HSkillRoutine {
public:
    void DoCast() override;
    void OnFinish() override;

    void AddDamange(Pawn* pawn, bool onlyEffect);

    float Mdamage = 0;  // the master weapon's damage before the boost
    float Sdamage = 0;  // the second weapon's

private:
    bool _boosted = false;  // the saved values are live
};
