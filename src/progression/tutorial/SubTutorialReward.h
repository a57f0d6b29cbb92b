#pragma once
// The raid-reward guide, shown on the mission map when the primary weapon falls short.
#include "progression/tutorial/SubTutorialGuide.h"

class SubTutorialReward : public SubTutorialGuide {
public:
    using SubTutorialGuide::SubTutorialGuide;
    SubTutorialPhase Phase() const override { return SubTutorialPhase::SubTutorialReward; }
    std::string TemplatePath() const override { return "Prefabs/Tutorial/SubTutorialReward"; }
};
