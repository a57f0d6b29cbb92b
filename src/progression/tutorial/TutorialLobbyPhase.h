#pragma once
// What the lobby phases share: the overlay laid under the tutorial root, the page last hooked,
// and the "TutorialButtonEvent" registration that each phase answers in OnStep.
#include <string>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "progression/tutorial/TutorialPhaseBase.h"
#include "ui/navigation/PageBase.h"

class TutorialExcute;

class TutorialLobbyPhase : public TutorialPhaseBase {
public:
    // Unregister the step handler, then the base operation.
    void Close() override;
    void Teardown() override;

    // A tutorial button event reached the phase.
    virtual void OnStep() = 0;

    engine::Ref<TutorialExcute> tutorialExcute;  // the overlay
    engine::Ref<engine::SceneObject> _uiRoot;    // the root the phase checks for
    engine::Ref<PageBase> pb;                    // the page last hooked

protected:
    // Guidance on, the page manager's phase, the step handler, the overlay.
    void StartGuide(const engine::TemplatePtr& tpl, TutorialManager* manager, const std::string& overlay);
    // The hub lessons' start: StartGuide, then, with the lobby's main root, the current page hooked, the step restored from the manager
    // and saved as {phase, step, 0}. The hooked page, or none without the main root.
    PageBase* BeginOnHub(const engine::TemplatePtr& tpl, TutorialManager* manager, const std::string& overlay,
                         int phase);
    // The map lessons' start: chapter swiping off, then as above under the tutorial root, without
    // the save; false without the tutorial root.
    bool BeginMapPanel(const engine::TemplatePtr& tpl, TutorialManager* manager, const std::string& overlay);
    void RegisterStep();
    void UnregisterStep();
    // The overlay under the page manager's tutorial root as its last child; none without the root.
    engine::SceneObject* CreateLobbyOverlay(const std::string& path);
    // Hooks the page and its object; none is ignored.
    static void HookPage(PageBase* page);
    void ShowStep();
    void OverlayToFront();
    // The hooked page is the armory: its mode button stops working during the lesson.
    static void DisableArmoryModeButton(PageBase* page);
    // "UI_SurvivalModePage_OpenOrCloseEnable": chapter swiping on the mission map.
    static void SetChapterSwipe(bool on);
    static void SetPhase(int phase);

private:
    MaybeOptions OnButtonEvent(bool hasCallBack, const MaybeOptions& options);
};
