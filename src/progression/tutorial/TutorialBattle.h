#pragma once
// Phase 6: points the hub's player at the mission map. It writes no record, so each lobby visit
// shows it again until the next won battle; the in-memory phase moves to 7 at once.
#include "progression/tutorial/TutorialLobbyPhase.h"

class TutorialBattle : public TutorialLobbyPhase {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    // The first tutorial event closes it; there is nothing more to show.
    void OnStep() override;
    void OnChangePage(PageBase* page) override;
    // Closing keeps the handler until the step or the scene's end removes it.
    void Close() override { TutorialPhaseBase::Close(); }
};
