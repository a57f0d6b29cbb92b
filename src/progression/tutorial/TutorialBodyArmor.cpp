/*
 * Shows a single tip over the battle screen and takes it away at the first tutorial button event.
 * Begin does nothing off its stage; on it, the next phase goes to the record and to memory before
 * the handler and the overlay are set up. Close and Teardown both remove that handler, so either
 * way of ending the lesson is covered.
 */
#include "progression/tutorial/TutorialBodyArmor.h"

#include "battle/actors/player/AIPlayerBase.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "progression/tutorial/TutorialBattleScreen.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {
constexpr const char* kTemplate_TutorialBodyArmor = "Prefabs/Tutorial/TutorialBodyArmor";
constexpr int kNextPhase_TutorialBodyArmor = 12;  // the first bullet-drop lesson
}  // namespace

void TutorialBodyArmor::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    // Returning before the base Begin and the save leaves the record as it is on other stages.
    if (SectionManager::Instance().subLevelId != Stage) return;
    TutorialPhaseBase::Begin(tpl, manager);
    // Stored before anything shows, so the tip is seen at most once.
    TutorialManager::TutorialSave(kNextPhase_TutorialBodyArmor, 0, false);
    GlobalMiscData::TutorialPhase(kNextPhase_TutorialBodyArmor);
    BecomePageTutorial();
    EventDispatcher::RegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                              engine::Handler::Of(this, &TutorialBodyArmor::OnStep));

    _uiRoot = TutorialBattleScreen::Root();
    tutorialExcute = TutorialBattleScreen::LayOverlay(kTemplate_TutorialBodyArmor, _uiRoot.get());
    if (!_uiRoot) return;
    player = TutorialBattleScreen::Player();
}

MaybeOptions TutorialBodyArmor::OnStep(bool, const MaybeOptions&) {
    // Only the event that finds the counter at 0 acts; one arriving later just raises it.
    if (TutorialStep++ != 0) return std::nullopt;
    if (TutorialExcute* overlay = tutorialExcute.get()) overlay->HideMask();
    Close();
    return std::nullopt;
}

void TutorialBodyArmor::Close() {
    EventDispatcher::UnRegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                                engine::Handler::Of(this, &TutorialBodyArmor::OnStep));
    TutorialPhaseBase::Close();
}

void TutorialBodyArmor::Teardown() {
    // Needed when the lesson is torn down without Close, or the dispatcher would keep a handler
    // bound to this object.
    EventDispatcher::UnRegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                                engine::Handler::Of(this, &TutorialBodyArmor::OnStep));
    TutorialPhaseBase::Teardown();
}
