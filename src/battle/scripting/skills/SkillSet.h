#pragma once
// One choice of the attack selector: a named skill, its weight and the distance band it serves.
#include <string>

namespace Wexlo {

class HSkillConfig;

class SkillSet {
public:
    HSkillConfig* SkillConfig() const { return _skillConfig; }
    void SkillConfig(HSkillConfig* config) { _skillConfig = config; }
    // A negative weight takes the choice out.
    bool CanUse() const { return _weight >= 0; }
    float SkillDistance() const { return _skillDistance; }
    void SkillDistance(float d) { _skillDistance = d; }
    float SkillMinSqrt() const { return _skillDisMin * _skillDisMin; }
    float SkillMaxSqrt() const { return _skillDisMax * _skillDisMax; }

    std::string _skillName;
    float _weight = 0;
    float _skillDisMin = 0;
    float _skillDisMax = 3;

private:
    HSkillConfig* _skillConfig = nullptr;  // bound by name when the selector is created; owned by it
    float _skillDistance = 0;
};

}  // namespace Wexlo
