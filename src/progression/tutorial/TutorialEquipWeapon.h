#pragma once
// Phase 2: from the hub into the armory, equip a weapon there, back to the hub. The step is saved
// on the way, so a restart resumes at it (reopening the armory at step 3).
#include "progression/tutorial/TutorialLobbyPhase.h"

class TutorialEquipWeapon : public TutorialLobbyPhase {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void OnStep() override;
    void OnChangePage(PageBase* page) override;
    // Hooks the last page again, shows the current panel and brings the overlay to the front.
    void RefreshGuide();
};
