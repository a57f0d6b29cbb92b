/*
 * Connects the blacklist tab to the event dispatcher and draws the chapter's progress marks. Awake
 * subscribes and OnDestroy unsubscribes through the same Listen method, so the two must stay
 * paired. The event handlers only forward to RefreshProgress and BlackListModeEnter and hand back
 * no options.
 */
#include "modes/BlackListModeCtrl.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_BlackListModeCtrl =
    engine::ComponentRegistry::Register<BlackListModeCtrl>("BlackListModeCtrl");
}

void BlackListModeCtrl::ClickBlackList() {
    using K = UIEventKeyDef;
    Choose({&K::MSClicked_CloseClick, &K::DaliyTaskModelCtrl_CloseClick, &K::UI_SurvivalModePage_ClickBlackListEvent,
            &K::UI_SurvivalModePage_MoDoubleKill_CloseClick, &K::UI_SurvivalModePage_RewardModeClose,
            &K::UI_SurvivalModePage_MasterMissionModeClose, &K::UI_SurvivalModePage_CloseMoUltimateReward,
            &K::UI_SurvivalModePage_RewardModClose},
           false);
}

void BlackListModeCtrl::RefreshProgress() {
    // Clears every mark first, because the loop below only switches marks on and would leave old
    // ones lit after a change to a chapter with fewer beaten targets.
    for (auto& mark : BlickListLevelNum)
        if (mark) mark->SetActive(false);
    auto& stages = StageManager::Instance();
    auto chapter = stages.CurrentChapter();
    const int beaten = chapter ? stages.GetBlackByChaper(chapter->ChapterID) : 0;
    // Clamped to the marks that exist: with 5 marks, 7 beaten targets light 5, and a negative
    // count lights none. Without a current chapter the count is 0.
    const int shown = std::min<int>(std::max(beaten, 0), static_cast<int>(BlickListLevelNum.size()));
    for (int i = 0; i < shown; ++i)
        if (BlickListLevelNum[i]) BlickListLevelNum[i]->SetActive(true);
}

bool BlackListModeCtrl::IsVisible() const {
    return ModeOpen(GlobalMiscData::GameMode::BlackList);
}

MaybeOptions BlackListModeCtrl::OnRefreshProgress(bool, const MaybeOptions&) {
    RefreshProgress();
    return std::nullopt;
}

MaybeOptions BlackListModeCtrl::OnCtrlEnter(bool, const MaybeOptions&) {
    BlackListModeEnter();
    return std::nullopt;
}

// Both branches have to name the same events; one added only to the first would stay registered
// after the object is destroyed.
void BlackListModeCtrl::Listen(bool on) {
    ListenTab(on, UIEventKeyDef::UI_SurvivalModePage_BlackListClose, UIEventKeyDef::UI_SurvivalModePage_BlackListIsShow);
    auto progress = engine::Handler::Of(this, &BlackListModeCtrl::OnRefreshProgress);
    auto enter = engine::Handler::Of(this, &BlackListModeCtrl::OnCtrlEnter);
    if (on) {
        EventDispatcher::RegEvent(UIEventKeyDef::UI_SurvivalModePage_BlackListRefreshProgress, progress);
        EventDispatcher::RegEvent(UIEventKeyDef::UI_SurvivalModePage_BlackListCtrlEnter, enter);
    } else {
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_SurvivalModePage_BlackListRefreshProgress, progress);
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_SurvivalModePage_BlackListCtrlEnter, enter);
    }
}

void BlackListModeCtrl::Awake() {
    Listen(true);
    RegisterMethod("ClickBlackList", [this] { ClickBlackList(); });
}

void BlackListModeCtrl::OnDestroy() {
    Listen(false);
}

void BlackListModeCtrl::Serialize(engine::Fields& fields) {
    // The base call comes first and handles the fields ModeTab owns; without it they would be left
    // out.
    ModeTab::Serialize(fields);
    fields.RefList("BlickListLevelNum", BlickListLevelNum);
}
