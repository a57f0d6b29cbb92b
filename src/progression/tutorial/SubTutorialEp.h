#pragma once
// The energy guide, laid over the whole lobby interface. Nothing starts it yet.
#include "progression/tutorial/SubTutorialGuide.h"

class SubTutorialEp : public SubTutorialGuide {
public:
    using SubTutorialGuide::SubTutorialGuide;
    SubTutorialPhase Phase() const override { return SubTutorialPhase::SubTutorialEp; }
    std::string TemplatePath() const override { return "Prefabs/Tutorial/TutorialEp"; }
    engine::SceneObject* PlacingRoot() const override;
};
