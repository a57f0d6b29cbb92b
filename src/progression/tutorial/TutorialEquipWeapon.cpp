/*
 * Leads the player from the hub into the armory and back, one step per tutorial event. OnStep
 * advances the counter and opens the next panel, while OnChangePage hooks the page the player
 * lands on and shows the current step there. Steps 3 and 4 are saved on the way, so a lesson
 * broken off can begin again at the armory or on the hub.
 */
#include "progression/tutorial/TutorialEquipWeapon.h"

#include <vector>

#include "armory/StorageManager.h"
#include "armory/WeaponModleControler.h"
#include "armory/WeaponSystemPage.h"
#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/PageManager.h"

namespace {
constexpr int kPhase_TutorialEquipWeapon = static_cast<int>(TutorialPhase::TutorialEquipWeapon);
constexpr int kArmoryStep = 3;  // the step that stands on the armory's equip control

// The armory page: the one last hooked, else the one the page manager keeps.
WeaponSystemPage* Armory(PageBase* hooked) {
    // A null or different page fails the cast and leads to the kept page, which may be absent too.
    if (auto* page = dynamic_cast<WeaponSystemPage*>(hooked)) return page;
    auto& pages = PageManager::Instance();
    auto it = pages._reusePages.find("WeaponSystemPage");
    return it == pages._reusePages.end() ? nullptr : dynamic_cast<WeaponSystemPage*>(it->second->page.get());
}

// The armory's models go back to their pool before the hub shows its own.
void ReturnArmoryModels() {
    auto& controller = StorageManager::Instance().weaponModleController;
    if (!controller) return;
    // Collected first, so the pool map is not being walked while ReturnObj runs and may change it.
    std::vector<engine::SceneObject*> shown;
    for (const auto& [id, obj] : controller->CurentweaponPoolModel)
        if (obj) shown.push_back(obj.get());
    for (engine::SceneObject* obj : shown) controller->ReturnObj(obj);
}
}  // namespace

void TutorialEquipWeapon::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    PageBase* page =
        BeginOnHub(tpl, manager, "Prefabs/Tutorial/TutorialEquipWeapon", kPhase_TutorialEquipWeapon);
    if (!_uiRoot) return;
    pb = page;
    // A lesson resumed at 3 starts on the hub, yet its panel belongs to the armory, so that page
    // opens first.
    if (TutorialStep == kArmoryStep) PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
    ShowStep();
}

void TutorialEquipWeapon::OnStep() {
    // Raised before the switch, so a page change caused by Back already finds the new step, 4.
    const int step = TutorialStep++;
    switch (step) {
    case 0:
    case 1:
        if (tutorialExcute) tutorialExcute->ShowMask(step + 1);
        break;
    case 2:
        TutorialManager::TutorialSave(kPhase_TutorialEquipWeapon, 3, false);
        if (WeaponSystemPage* armory = Armory(pb.get()); armory && armory->Unfitted)
            if (!armory->Unfitted->GetComponent<TutorialEvent>()) armory->Unfitted->AddComponent<TutorialEvent>();
        if (tutorialExcute) tutorialExcute->ShowMask(3);
        break;
    case 3:
        TutorialManager::TutorialSave(kPhase_TutorialEquipWeapon, 4, false);
        ReturnArmoryModels();
        PageManager::Instance().Back();
        break;
    case 4:
        if (tutorialExcute) tutorialExcute->ShowMask(5);
        break;
    case 5:
        Close();
        SetPhase(static_cast<int>(TutorialPhase::TutorialHeartbeat));
        break;
    default:
        break;
    }
}

void TutorialEquipWeapon::OnChangePage(PageBase* page) {
    pb = page;
    HookPage(page);
    DisableArmoryModeButton(page);
    ShowStep();
    // A page opened later could otherwise lie over the overlay.
    OverlayToFront();
}

void TutorialEquipWeapon::RefreshGuide() {
    HookPage(pb.get());
    ShowStep();
    OverlayToFront();
}
