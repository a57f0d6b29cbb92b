/*
 * Walks the player through the weapon part upgrade by a step counter that OnStep advances. The
 * first three steps move the mask, step 3 saves and returns to the mission map, and step 4 closes
 * and hands over to TutorialSkill. Each page change hooks the new page and shows the current step
 * again.
 */
#include "progression/tutorial/TutorialUpgradeWeaponPart.h"

#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/PageManager.h"

namespace {
constexpr int kPhase_TutorialUpgradeWeaponPart = static_cast<int>(TutorialPhase::TutorialUpgradeWeaponPart);
}

void TutorialUpgradeWeaponPart::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    BeginOnHub(tpl, manager, "Prefabs/Tutorial/TutorialUpgradeWeaponPart", kPhase_TutorialUpgradeWeaponPart);
    if (_uiRoot) ShowStep();
}

void TutorialUpgradeWeaponPart::OnStep() {
    // The counter moves on before the work: on step 0 it becomes 1 and mask 1 is shown.
    const int step = TutorialStep++;
    switch (step) {
    case 0:
    case 1:
    case 2:
        if (tutorialExcute) tutorialExcute->ShowMask(step + 1);
        break;
    case 3:
        TutorialManager::TutorialSave(kPhase_TutorialUpgradeWeaponPart, 4, false);
        PageManager::Instance().BackToPage("SurvivalModePage", std::nullopt);
        break;
    case 4:
        Close();
        SetPhase(static_cast<int>(TutorialPhase::TutorialSkill));
        break;
    default:
        break;
    }
}

void TutorialUpgradeWeaponPart::OnChangePage(PageBase* page) {
    HookPage(page);
    DisableArmoryModeButton(page);
    ShowStep();
    OverlayToFront();
}
