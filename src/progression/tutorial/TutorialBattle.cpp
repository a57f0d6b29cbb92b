/*
 * Lays one overlay over the hub's UI to lead the player to the mission map and moves the in-memory
 * phase on as soon as it is up. It ends in one of two ways: a tutorial event reaches OnStep, or a
 * page change brings the mission map, which first advances the panel and then closes.
 */
#include "progression/tutorial/TutorialBattle.h"

#include "engine/core/SceneObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/PageManager.h"

namespace {
constexpr int kNextPhase_TutorialBattle = static_cast<int>(TutorialPhase::TutorialSkillSecond);
const char* kMissionMap = "SurvivalModePage";
}  // namespace

void TutorialBattle::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    CreateLobbyOverlay("Prefabs/Tutorial/TutorialBattle");
    auto& pages = PageManager::Instance();
    _uiRoot = pages.TuorialUIRoot();
    if (!_uiRoot) return;
    engine::SceneObject* main = pages.mainUIRoot();
    pb = main ? main->GetComponentInChildren<PageBase>() : nullptr;
    HookPage(pb.get());
    // From manager step 0 this gives panel 0 on the hub and 1 if the mission map is already open.
    TutorialStep = (manager ? manager->step : 0) + (pages.GetCurPageName() == kMissionMap ? 1 : 0);
    ShowStep();
    RegisterStep();
    SetPhase(kNextPhase_TutorialBattle);
}

void TutorialBattle::OnStep() {
    Close();
    SetPhase(kNextPhase_TutorialBattle);
    UnregisterStep();
}

void TutorialBattle::OnChangePage(PageBase* page) {
    pb = page;
    if (PageManager::Instance().GetCurPageName() != kMissionMap) return;
    ++TutorialStep;
    if (tutorialExcute) {
        ShowStep();
        OverlayToFront();
    }
    SetPhase(kNextPhase_TutorialBattle);
    Close();
}
