/*
 * Gives the lobby lessons their common start and end. StartGuide begins the base phase, subscribes
 * to the tutorial button event and lays the overlay; BeginOnHub and BeginMapPanel build on it for
 * the hub and the mission map. From then on each button event passes through OnButtonEvent to the
 * derived phase's OnStep. Close and Teardown both drop the subscription before the base does its
 * part.
 */
#include "progression/tutorial/TutorialLobbyPhase.h"

#include "armory/WeaponSystemPage.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

void TutorialLobbyPhase::Close() {
    UnregisterStep();
    TutorialPhaseBase::Close();
}

void TutorialLobbyPhase::Teardown() {
    UnregisterStep();
    TutorialPhaseBase::Teardown();
}

void TutorialLobbyPhase::StartGuide(const engine::TemplatePtr& tpl, TutorialManager* manager,
                                    const std::string& overlay) {
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    // The subscription exists before the overlay does, and the overlay may fail to appear, so the
    // helpers below check tutorialExcute before using it.
    RegisterStep();
    CreateLobbyOverlay(overlay);
}

PageBase* TutorialLobbyPhase::BeginOnHub(const engine::TemplatePtr& tpl, TutorialManager* manager,
                                         const std::string& overlay, int phase) {
    StartGuide(tpl, manager, overlay);
    auto& pages = PageManager::Instance();
    _uiRoot = pages.mainUIRoot();
    // The guide is already running at this point: without the main root the step is neither
    // restored nor saved, but the subscription still has to be dropped by Close or Teardown.
    if (!_uiRoot) return nullptr;
    PageBase* page = pages.CurActivePage();
    HookPage(page);
    TutorialStep = manager ? manager->step : 0;
    // Writes back the phase with the restored step, so phase 2 resumed at step 3 is saved as {2,
    // 3, 0}. InitTutorial restores a step only when the recorded phase matches the current one, so
    // `phase` must be the running phase.
    TutorialManager::TutorialSave(phase, TutorialStep, false);
    return page;
}

bool TutorialLobbyPhase::BeginMapPanel(const engine::TemplatePtr& tpl, TutorialManager* manager,
                                       const std::string& overlay) {
    // Sent ahead of the root check, so swiping is already off when this returns false.
    SetChapterSwipe(false);
    StartGuide(tpl, manager, overlay);
    auto& pages = PageManager::Instance();
    _uiRoot = pages.TuorialUIRoot();
    if (!_uiRoot) return false;
    pb = pages.CurActivePage();
    HookPage(pb.get());
    TutorialStep = manager ? manager->step : 0;
    // Needs the step set above, as ShowStep uses TutorialStep both to pick the panel and for the
    // report.
    ShowStep();
    return true;
}

void TutorialLobbyPhase::RegisterStep() {
    EventDispatcher::RegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                              engine::Handler::Of(this, &TutorialLobbyPhase::OnButtonEvent));
}

void TutorialLobbyPhase::UnregisterStep() {
    EventDispatcher::UnRegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                                engine::Handler::Of(this, &TutorialLobbyPhase::OnButtonEvent));
}

MaybeOptions TutorialLobbyPhase::OnButtonEvent(bool, const MaybeOptions&) {
    OnStep();
    return std::nullopt;
}

engine::SceneObject* TutorialLobbyPhase::CreateLobbyOverlay(const std::string& path) {
    engine::SceneObject* overlay = CreateOverlay(path, PageManager::Instance().TuorialUIRoot());
    // When no overlay could be created, tutorialExcute keeps its earlier value.
    if (overlay) tutorialExcute = overlay->GetComponent<TutorialExcute>();
    return overlay;
}

void TutorialLobbyPhase::HookPage(PageBase* page) {
    if (page) HookScreen(page->gameObject());
}

void TutorialLobbyPhase::ShowStep() {
    if (tutorialExcute) tutorialExcute->ShowMask(TutorialStep);
}

void TutorialLobbyPhase::OverlayToFront() {
    if (tutorialExcute) tutorialExcute->transform().SetAsLastSibling();
}

void TutorialLobbyPhase::DisableArmoryModeButton(PageBase* page) {
    // The cast yields null for another kind of page and for no page, so callers can pass whatever
    // page is current.
    auto* armory = dynamic_cast<WeaponSystemPage*>(page);
    if (armory && armory->EnterModebtn) armory->EnterModebtn->setInteractable(false);
}

void TutorialLobbyPhase::SetChapterSwipe(bool on) {
    // The value travels as a bool inside std::any, so a receiver has to cast it to exactly bool.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_OpenOrCloseEnable, Options{std::any(on)});
}

void TutorialLobbyPhase::SetPhase(int phase) {
    // Changes the phase in memory only; the record is written separately by TutorialSave.
    GlobalMiscData::TutorialPhase(phase);
}
