/*
 * Runs the multi-kill tab: a click puts its highlight on, then sends its own click event and the
 * close events of the other tabs. The two events it listens to lead to ModeTab's FallBack and
 * RefreshVisible, and the latter asks IsVisible here.
 */
#include "modes/MoDoubleKill.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_MoDoubleKill = engine::ComponentRegistry::Register<MoDoubleKill>("MoDoubleKill");
}

void MoDoubleKill::OnClickMoDoubleTask() {
    using K = UIEventKeyDef;
    // This tab's own close event is left out of the list: the highlight goes on before the sends,
    // so that event would take it off again.
    Choose({&K::MSClicked_CloseClick, &K::DaliyTaskModelCtrl_CloseClick, &K::UI_SurvivalModePage_ClickDoubleKillEvent,
            &K::UI_SurvivalModePage_RewardModeClose, &K::UI_SurvivalModePage_BlackListClose,
            &K::UI_SurvivalModePage_MasterMissionModeClose, &K::UI_SurvivalModePage_CloseMoUltimateReward,
            &K::UI_SurvivalModePage_RewardModClose},
           true);
}

bool MoDoubleKill::IsVisible() const {
    return CurrentChapterOpens(1) && ModeOpen(GlobalMiscData::GameMode::MultipleHit);
}

void MoDoubleKill::Awake() {
    ListenTab(true, UIEventKeyDef::UI_SurvivalModePage_MoDoubleKill_CloseClick,
              UIEventKeyDef::UI_SurvivalModePage_MoDoubleKillIsShow);
    RegisterMethod("OnClickMoDoubleTask", [this] { OnClickMoDoubleTask(); });
}

void MoDoubleKill::OnDestroy() {
    // Sent before the unregistering, so that this tab's own close handler still hears it.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_MoDoubleKill_CloseClick, Options{});
    ListenTab(false, UIEventKeyDef::UI_SurvivalModePage_MoDoubleKill_CloseClick,
              UIEventKeyDef::UI_SurvivalModePage_MoDoubleKillIsShow);
}
