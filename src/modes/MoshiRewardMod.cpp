/*
 * Drives the contract tab: a click sends the events that close the other tabs and open the
 * contract panel, while a separate per-frame path counts the stored cool-down to zero. Tab and
 * panel share one setting: the panel writes the cool-down's end and announces it, StartCountDown
 * reads it, and Update clears it and answers with UI_GVESendTaskEnter. The handlers are registered
 * while the tab is enabled, provided the newest unlocked chapter is at least 2.
 */
#include "modes/MoshiRewardMod.h"

#include <string>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "modes/ContractCallbacks.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_MoshiRewardMod = engine::ComponentRegistry::Register<MoshiRewardMod>("MoshiRewardMod");

const char* const kRefreshCD_MoshiRewardMod = "GVESendRefreshCD";

void SetShown_MoshiRewardMod(const engine::Ref<engine::Text>& text, bool shown) {
    if (text) text->gameObject()->SetActive(shown);
}
}  // namespace

// --- choosing ---

void MoshiRewardMod::Awake() {
    RegisterMethod("ClickRewardModTask", [this] { ClickRewardModTask(); });
}

void MoshiRewardMod::ClickRewardModTask() {
    if (!HasNetwork()) {
        HudManager::Instance().PopOneBtnNotice({Wexlo::Localization::GetText("warn002_unavailable"),
                                                Wexlo::Localization::GetText("Equip008"), &ContractCallbacks::CloseOnly});
        return;
    }
    engine::Trace::Line("modes", "tab: contract");
    // The tab's own close event, UI_SurvivalModePage_RewardModClose, is left out, since sending it
    // would drop the highlight just shown. The event for this tab's panel goes last, after the
    // other tabs have been told to close.
    Choose({&UIEventKeyDef::MSClicked_CloseClick, &UIEventKeyDef::DaliyTaskModelCtrl_CloseClick,
            &UIEventKeyDef::UI_SurvivalModePage_MoDoubleKill_CloseClick,
            &UIEventKeyDef::UI_SurvivalModePage_RewardModeClose, &UIEventKeyDef::UI_SurvivalModePage_BlackListClose,
            &UIEventKeyDef::UI_SurvivalModePage_MasterMissionModeClose,
            &UIEventKeyDef::UI_SurvivalModePage_CloseMoUltimateReward,
            &UIEventKeyDef::UI_SurvivalModePage_ClickRewardMod},
           true);
}

bool MoshiRewardMod::IsVisible() const {
    return StageManager::Instance().IsOpenTheMode(GlobalMiscData::GameMode::TargetRange);
}

// --- life cycle ---

void MoshiRewardMod::OnEnable() {
    if (StageManager::Instance().GetNewestChapterUnLocked() < 2) return;
    Listen(true);
    StartCountDown();
}

void MoshiRewardMod::OnDisable() {
    Listen(false);
    FallBack();
}

void MoshiRewardMod::Start() {
    FallBack();
}

void MoshiRewardMod::Listen(bool on) {
    // Keeps registration and removal paired: OnDisable also follows an OnEnable that returned
    // early below chapter 2, and then there is nothing to remove.
    if (on == _listening) return;
    _listening = on;
    ListenTab(on, UIEventKeyDef::UI_SurvivalModePage_RewardModClose,
              UIEventKeyDef::UI_SurvivalModePage_DaliyTaskModelIsShow);
    auto refresh = engine::Handler::Of(this, &MoshiRewardMod::OnDownTimeRefresh);
    if (on)
        EventDispatcher::RegEvent(UIEventKeyDef::UI_GVESendTaskDownTimeRefresh, refresh);
    else
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_GVESendTaskDownTimeRefresh, refresh);
}

// --- the cool-down ---

void MoshiRewardMod::StartCountDown() {
    taskTime = engine::Settings::GetInt(kRefreshCD_MoshiRewardMod, 0);
    // With nothing stored the end is 0 and the difference falls far below zero, so no countdown
    // runs. An end of 1000 read at 940 leaves 60; read at exactly 1000 it leaves 0, which still
    // counts as running so that the next Update performs the finish.
    countDown = static_cast<int>(taskTime - TimeUtil::GetLocalTS());
    isGVEDownTimeStart = countDown >= 0;
    t = 0;
    SetShown_MoshiRewardMod(TimeValue, isGVEDownTimeStart);
}

MaybeOptions MoshiRewardMod::OnDownTimeRefresh(bool, const MaybeOptions&) {
    StartCountDown();
    if (isGVEDownTimeStart) ShowTime();
    return std::nullopt;
}

void MoshiRewardMod::ShowTime() {
    if (TimeValue) TimeValue->setText(TimeUtil::GetRefreshTime(countDown));
}

void MoshiRewardMod::Update() {
    if (!isGVEDownTimeStart) return;
    // Tested before the tick, so the finish comes one frame after the count reaches 0: from 2, two
    // ticks show 1 and then 0, and the following Update ends it.
    if (countDown <= 0) {
        isGVEDownTimeStart = false;
        SetShown_MoshiRewardMod(TimeValue, false);
        // Cleared before the panel hears of it, so the panel's check sees the cool-down as over.
        engine::Settings::SetInt(kRefreshCD_MoshiRewardMod, 0);
        engine::Trace::Line("modes", "contract cool-down over");
        EventDispatcher::SendEvent(UIEventKeyDef::UI_GVESendTaskEnter, Options{});
        return;
    }
    t += engine::Time::deltaTime();
    if (t < updateTime) return;
    t = 0;
    SetShown_MoshiRewardMod(TimeValue, true);
    --countDown;
    ShowTime();
}

void MoshiRewardMod::Serialize(engine::Fields& fields) {
    SerializeLook(fields, "Xuanzhong", "material");
    fields.Ref("TimeValue", TimeValue);
    fields.Field("updateTime", updateTime);
    fields.Ref("fightBtn", fightBtn);
}
