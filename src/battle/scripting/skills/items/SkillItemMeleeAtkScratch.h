#pragma once
// A scratch: a bite whose item leans by `rotateAngle` about its forward axis, one way for each side.
#include "battle/scripting/skills/items/SkillItemMeleeAtkDogBite.h"

class SkillItemMeleeAtkScratch : public SkillItemMeleeAtkDogBite {
public:
    void Init(const Options& options) override;
    void Serialize(engine::Fields& f) override;

    float rotateAngle = 75;  // degrees
};
