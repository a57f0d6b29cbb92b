#pragma once
// Phase 4: from the hub through the armory to a weapon part, upgrade it, then back to the mission
// map. The armory's part buttons all open part 3 meanwhile (the armory page sees the phase).
#include "progression/tutorial/TutorialLobbyPhase.h"

class TutorialUpgradeWeaponPart : public TutorialLobbyPhase {
public:
    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void OnStep() override;
    void OnChangePage(PageBase* page) override;
};
