#pragma once
// The blacklist guide, shown on the mission map once the primary weapon is strong enough.
#include "progression/tutorial/SubTutorialGuide.h"

class SubTutorialBlackListMode : public SubTutorialGuide {
public:
    using SubTutorialGuide::SubTutorialGuide;
    SubTutorialPhase Phase() const override { return SubTutorialPhase::SubTutorialBlackListMode; }
    std::string TemplatePath() const override { return "Prefabs/Tutorial/SubTutorialBlackListMode"; }
    // Its only Close is the last step of ending.
    bool ClosesEarly() const override { return false; }
    void OnPlaced() override;
};
