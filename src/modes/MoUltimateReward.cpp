/*
 * Runs the final-mode tab: a click highlights it, then sends its own click event and the close
 * events of the others. Its button method is registered once in Awake, while the close and
 * visibility listeners come and go with OnEnable and OnDisable.
 */
#include "modes/MoUltimateReward.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_MoUltimateReward =
    engine::ComponentRegistry::Register<MoUltimateReward>("MoUltimateReward");
}

void MoUltimateReward::OnClickMoUltimateReward() {
    using K = UIEventKeyDef;
    // The highlight is set before these go out, so CloseMoUltimateReward must stay off the list;
    // it would undo the highlight at once.
    Choose({&K::MSClicked_CloseClick, &K::DaliyTaskModelCtrl_CloseClick,
            &K::UI_SurvivalModePage_ClickUltimateRewardEvent, &K::UI_SurvivalModePage_RewardModeClose,
            &K::UI_SurvivalModePage_BlackListClose, &K::UI_SurvivalModePage_MasterMissionModeClose,
            &K::UI_SurvivalModePage_MoDoubleKill_CloseClick, &K::UI_SurvivalModePage_RewardModClose},
           true);
}

// The multi-kill threshold on purpose: the final mode's own stage does not gate the tab.
bool MoUltimateReward::IsVisible() const {
    return CurrentChapterOpens(2) && ModeOpen(GlobalMiscData::GameMode::MultipleHit);
}

void MoUltimateReward::Awake() {
    RegisterMethod("OnClickMoUltimateReward", [this] { OnClickMoUltimateReward(); });
}

void MoUltimateReward::OnEnable() {
    ListenTab(true, UIEventKeyDef::UI_SurvivalModePage_CloseMoUltimateReward,
              UIEventKeyDef::UI_SurvivalModePage_MoUltimateRewardIsShow);
}

void MoUltimateReward::OnDisable() {
    // The order matters: once ListenTab(false) has run, this tab would no longer receive its own
    // close event and would keep the chosen look.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_CloseMoUltimateReward, Options{});
    ListenTab(false, UIEventKeyDef::UI_SurvivalModePage_CloseMoUltimateReward,
              UIEventKeyDef::UI_SurvivalModePage_MoUltimateRewardIsShow);
}
