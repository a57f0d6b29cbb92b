#pragma once
// The timed-upgrade guide, for the first part upgrade that takes time.
#include "progression/tutorial/SubTutorialGuide.h"

class SubTutorialDelayUpgrade : public SubTutorialGuide {
public:
    using SubTutorialGuide::SubTutorialGuide;
    SubTutorialPhase Phase() const override { return SubTutorialPhase::SubTutorialDelayUpgrade; }
    std::string TemplatePath() const override { return "Prefabs/Tutorial/SubTutorialDelayUpgrade"; }
};
