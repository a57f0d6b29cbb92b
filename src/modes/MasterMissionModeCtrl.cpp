/*
 * Drives the main-mission tab through dispatcher events: Awake subscribes an open, a close and a
 * progress handler, and OnDestroy takes the same three off. A click changes nothing here directly;
 * it hands over to StageManager, and the tab's look changes when the open or close event arrives.
 * A progress event recomputes the bar from StageManager's current chapter, so no won or total
 * count is kept here.
 */
#include "modes/MasterMissionModeCtrl.h"

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_MasterMissionModeCtrl =
    engine::ComponentRegistry::Register<MasterMissionModeCtrl>("MasterMissionModeCtrl");
}

void MasterMissionModeCtrl::ClickThread() {
    StageManager::Instance().MainStageEvent();
}

void MasterMissionModeCtrl::RefreshProgress() {
    auto& stages = StageManager::Instance();
    auto chapter = stages.CurrentChapter();
    if (!chapter || !Progress) return;
    const int total = stages.GetMaxStageNumOfChapter(chapter->ChapterID);
    // Without this exit the division below would be by zero.
    if (total == 0) return;
    const int won = stages.GetWinnedStageCountInCurChpter(chapter->ChapterID);
    // Worked out in float: 8 stages with 2 won give 0.125 * 2 = 0.25, where an integer division
    // would give 0.
    const float value = 1.0f / static_cast<float>(total) * static_cast<float>(won);
    // Has to be read before setValue, or the old value is gone and no move would be traced.
    const bool moved = value != Progress->value();
    Progress->setValue(value);
    if (moved) engine::Trace::Line("modes", "chapter " + std::to_string(chapter->ChapterID) + " progress " + std::to_string(won) +
                                     "/" + std::to_string(total));
}

MaybeOptions MasterMissionModeCtrl::OnOpen(bool, const MaybeOptions&) {
    // Traced only when the highlight is still off, so a repeated open event stays out of the log.
    if (!IsOn || !IsOn->activeSelf()) engine::Trace::Line("modes", "tab " + gameObject()->name() + " chosen");
    ShowChosen();
    return std::nullopt;
}

MaybeOptions MasterMissionModeCtrl::OnRefreshProgress(bool, const MaybeOptions&) {
    RefreshProgress();
    return std::nullopt;
}

void MasterMissionModeCtrl::Listen(bool on) {
    // The close handler is inherited and taken through the base pointer. Both branches use
    // handlers built from the same object and methods, so the removal names exactly what was
    // registered.
    ModeTab* tab = this;
    const auto fallBack = engine::Handler::Of(tab, &ModeTab::OnFallBack);
    const auto open = engine::Handler::Of(this, &MasterMissionModeCtrl::OnOpen);
    const auto progress = engine::Handler::Of(this, &MasterMissionModeCtrl::OnRefreshProgress);
    using K = UIEventKeyDef;
    if (on) {
        EventDispatcher::RegEvent(K::UI_SurvivalModePage_MasterMissionModeOpen, open);
        EventDispatcher::RegEvent(K::UI_SurvivalModePage_MasterMissionModeClose, fallBack);
        EventDispatcher::RegEvent(K::UI_SurvivalModePage_MasterMissionModeRefreshProgress, progress);
    } else {
        EventDispatcher::UnRegEvent(K::UI_SurvivalModePage_MasterMissionModeOpen, open);
        EventDispatcher::UnRegEvent(K::UI_SurvivalModePage_MasterMissionModeClose, fallBack);
        EventDispatcher::UnRegEvent(K::UI_SurvivalModePage_MasterMissionModeRefreshProgress, progress);
    }
}

void MasterMissionModeCtrl::Awake() {
    Listen(true);
    RegisterMethod("ClickThread", [this] { ClickThread(); });
}

void MasterMissionModeCtrl::OnDestroy() {
    Listen(false);
}

void MasterMissionModeCtrl::Serialize(engine::Fields& fields) {
    ModeTab::Serialize(fields);
    fields.Ref("Progress", Progress);
}
