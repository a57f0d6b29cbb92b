/*
 * Lets the reward-mode tab be chosen once until it falls back: isEnter blocks repeated clicks, and
 * FallBack, reached through the tab's close event, clears it.
 */
#include "modes/RewardModeCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_RewardModeCtrl = engine::ComponentRegistry::Register<RewardModeCtrl>("RewardModeCtrl");
}

void RewardModeCtrl::ClickReward() {
    if (isEnter) return;
    // Set before the sends, so a click raised while they run is ignored.
    isEnter = true;
    using K = UIEventKeyDef;
    Choose({&K::MSClicked_CloseClick, &K::DaliyTaskModelCtrl_CloseClick, &K::UI_SurvivalModePage_ClickRewardModelEvent,
            &K::UI_SurvivalModePage_MoDoubleKill_CloseClick, &K::UI_SurvivalModePage_BlackListClose,
            &K::UI_SurvivalModePage_MasterMissionModeClose, &K::UI_SurvivalModePage_CloseMoUltimateReward,
            &K::UI_SurvivalModePage_RewardModClose},
           false);
}

void RewardModeCtrl::FallBack() {
    isEnter = false;
    ShowFallBack();
}

bool RewardModeCtrl::IsVisible() const {
    return ModeOpen(GlobalMiscData::GameMode::RewardMode);
}

void RewardModeCtrl::Awake() {
    // Bound from Awake to OnDestroy rather than while enabled, because RefreshVisible can
    // deactivate the tab's object and the show event must still reach it to bring it back.
    ListenTab(true, UIEventKeyDef::UI_SurvivalModePage_RewardModeClose,
              UIEventKeyDef::UI_SurvivalModePage_RewardModeIsShow);
    RegisterMethod("ClickReward", [this] { ClickReward(); });
}

void RewardModeCtrl::OnDestroy() {
    ListenTab(false, UIEventKeyDef::UI_SurvivalModePage_RewardModeClose,
              UIEventKeyDef::UI_SurvivalModePage_RewardModeIsShow);
}
