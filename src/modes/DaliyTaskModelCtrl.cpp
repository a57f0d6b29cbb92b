/*
 * Runs the target-range tab: a press goes to the shared tab choice, and each frame rebuilds the
 * countdown text from the stage manager's current time. The tab events are bound on enable and
 * released on disable with the same two keys, and the tab falls back on start and on disable.
 */
#include "modes/DaliyTaskModelCtrl.h"

#include "battle/stage/StageManager.h"
#include "common/StaticVoidCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_DaliyTaskModelCtrl =
    engine::ComponentRegistry::Register<DaliyTaskModelCtrl>("DaliyTaskModelCtrl");
}

void DaliyTaskModelCtrl::ClickDaliyTask() {
    using K = UIEventKeyDef;
    Choose({&K::UI_SurvivalModePage_ClickDaliyTaskEvent, &K::UI_SurvivalModePage_MoDoubleKill_CloseClick,
            &K::UI_SurvivalModePage_RewardModeClose, &K::UI_SurvivalModePage_BlackListClose,
            &K::UI_SurvivalModePage_MasterMissionModeClose, &K::UI_SurvivalModePage_CloseMoUltimateReward,
            &K::UI_SurvivalModePage_RewardModClose},
           true);
}

bool DaliyTaskModelCtrl::IsVisible() const {
    return ModeOpen(GlobalMiscData::GameMode::TargetRange);
}

void DaliyTaskModelCtrl::RefreshCountdown() {
    // The shown text doubles as the run flag: after a frame without a countdown writes "", this
    // test ends later frames here before the stage manager is asked.
    if (!TimeValue || TimeValue->text().empty()) return;
    updateTime = StageManager::Instance().GetTargetRangeTime();
    TimeValue->setText(updateTime ? StaticVoidCtrl::ConvertTime(updateTime->GetOverTime()) : "");
}

void DaliyTaskModelCtrl::Awake() {
    RegisterMethod("ClickDaliyTask", [this] { ClickDaliyTask(); });
}

void DaliyTaskModelCtrl::OnEnable() {
    ListenTab(true, UIEventKeyDef::DaliyTaskModelCtrl_CloseClick, UIEventKeyDef::UI_SurvivalModePage_DaliyTaskModelIsShow);
}

void DaliyTaskModelCtrl::OnDisable() {
    // Both keys must match those of OnEnable, or a listener would outlive the enabled state.
    ListenTab(false, UIEventKeyDef::DaliyTaskModelCtrl_CloseClick,
              UIEventKeyDef::UI_SurvivalModePage_DaliyTaskModelIsShow);
    FallBack();
}

void DaliyTaskModelCtrl::Start() {
    FallBack();
}

void DaliyTaskModelCtrl::Update() {
    RefreshCountdown();
}

void DaliyTaskModelCtrl::Serialize(engine::Fields& fields) {
    SerializeLook(fields, "Xuanzhong", "material");
    fields.Ref("TimeValue", TimeValue);
}
