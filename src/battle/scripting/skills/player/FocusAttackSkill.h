#pragma once
// The focus shot: prepares without holding the owner in the skill, and never counts as running,
// so the weapon holder never cancels it.
#include "battle/scripting/skills/HSkillRoutine.h"

class FocusAttackSkill : public HSkillRoutine {
public:
    SkillType SType() const override { return SkillType::Focus; }
    void PrepareCast() override;
    void DoCast() override;
    bool IsRunning() const override { return false; }
};
