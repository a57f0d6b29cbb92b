#pragma once
// The adrenaline kit: fills the adrenaline gauge and shows the screen mask from the end of the
// preparation until the cast is over (2.9 s for the local player).
#include <string>
#include <vector>

#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class Stoic_Skill : public HSkillRoutine {
public:
    Stoic_Skill();

    SkillType SType() const override { return SkillType::Cure; }
    void InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) override;
    void OnPrepare() override;
    void DoCast() override;
    void OnFinish() override;

    void OnStoicSkill(Pawn* pawn, bool onlyEffect);
    void DespawnEffect();

    std::vector<engine::Ref<Pawn>> _targets;  // not used
    std::string CureEffect;                   // not used
    std::vector<engine::Ref<engine::SceneObject>> _effects;
    bool isCure = false;    // not read
    float PreSecond = 0.5f; // not used
    float lasttime = 0;     // game time of the cast
};
