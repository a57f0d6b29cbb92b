#pragma once
// Phase 9: once the blacklist unlock stage is won, one panel on the mission map shows the
// blacklist mode; phase 11 is written at the start, so the panel shows at most once.
#include "progression/tutorial/TutorialLobbyPhase.h"

class TutorialBlackListMode : public TutorialLobbyPhase {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void OnStep() override;
    // Hooks a page for the lesson.
    void HookGuidePage(PageBase* page);
};
