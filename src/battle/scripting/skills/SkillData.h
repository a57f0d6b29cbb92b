#pragma once
// Tuning of one named skill, handed to the attack selector by name.
class SkillData {
public:
    float attack = 0;
    float cdTime = 0;
    float damageScale = 0;
};
