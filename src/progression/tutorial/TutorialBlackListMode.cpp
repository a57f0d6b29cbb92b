/*
 * Shows the blacklist panel on the mission map when stage progress calls for it, and closes it at
 * the first tutorial event.
 */
#include "progression/tutorial/TutorialBlackListMode.h"

#include "battle/stage/StageManager.h"
#include "data/StaticValueManager.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {
constexpr int kNextPhase_TutorialBlackListMode = static_cast<int>(TutorialPhase::TutorialBodyArmor);
}

void TutorialBlackListMode::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    auto& stages = StageManager::Instance();
    const int unlock = static_cast<int>(StaticValueManager::Instance().GetStaticValue(StaticType::BlackList));
    // With an unlock level of 20, the panel needs level 20 won and level 21 not yet played.
    if (stages.IsStageLevelPlayed(unlock + 1) || !stages.IsStageLevelWin(unlock)) return;
    if (!BeginMapPanel(tpl, manager, "Prefabs/Tutorial/TutorialBlackListMode")) return;
    // Saved only once the panel is up, so a failed opening can be tried again.
    TutorialManager::TutorialSave(kNextPhase_TutorialBlackListMode, 0, false);
    SetPhase(kNextPhase_TutorialBlackListMode);
}

void TutorialBlackListMode::OnStep() {
    if (TutorialStep++ != 0) return;
    if (tutorialExcute) tutorialExcute->HideMask();
    SetChapterSwipe(true);
    Close();
}

void TutorialBlackListMode::HookGuidePage(PageBase* page) {
    HookPage(page);
}
