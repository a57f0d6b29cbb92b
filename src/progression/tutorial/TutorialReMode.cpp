/*
 * Offers the raid panel on the mission map when the stage record calls for it and passes the
 * tutorial on to phase 9. Begin reads the stage record and opens the panel; the first step event
 * then closes it and gives the map its swipe back.
 */
#include "progression/tutorial/TutorialReMode.h"

#include "battle/stage/StageManager.h"
#include "data/StaticValueManager.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {
constexpr int kNextPhase_TutorialReMode = static_cast<int>(TutorialPhase::TutorialBlackListMode);
}

void TutorialReMode::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    auto& stages = StageManager::Instance();
    // With chapter 2 open the raid is no news: the chain moves on even without the panel.
    if (stages.IsChapterUnLocked(2)) {
        TutorialManager::TutorialSave(kNextPhase_TutorialReMode, 0, false);
        SetPhase(kNextPhase_TutorialReMode);
    }
    // If the value were 5, the panel would need stage 5 won and stage 6 not yet played.
    const int unlock = static_cast<int>(StaticValueManager::Instance().GetStaticValue(StaticType::RewardMode));
    if (stages.IsStageLevelPlayed(unlock + 1) || !stages.IsStageLevelWin(unlock)) return;
    TutorialManager::TutorialSave(kNextPhase_TutorialReMode, 0, false);
    BeginMapPanel(tpl, manager, "Prefabs/Tutorial/TutorialReward");
}

void TutorialReMode::OnStep() {
    // Only the first event acts; later ones just raise the counter.
    if (TutorialStep++ != 0) return;
    if (tutorialExcute) tutorialExcute->HideMask();
    SetPhase(kNextPhase_TutorialReMode);
    SetChapterSwipe(true);
    Close();
}
