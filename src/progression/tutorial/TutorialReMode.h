#pragma once
// Phase 10: once the raid unlock stage is won, one panel on the mission map shows the raid mode.
// The next phase is written at the start, so the panel shows at most once.
#include "progression/tutorial/TutorialLobbyPhase.h"

class TutorialReMode : public TutorialLobbyPhase {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void OnStep() override;
};
