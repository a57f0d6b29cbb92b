/*
 * Keeps the lock state of one chapter's card and of the right-hand panel in step, driven by three
 * bus events. The refresh event binds the object to a card by child index, and the lock and unlock
 * events then pass through SetLocked, which switches the bound card's parts and the panel's parts
 * together. A bind therefore has to come before a lock event for the right card to change. The
 * events are heard only between OnEnable and OnDisable.
 */
#include "modes/SurvivalModeSetActive.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "modes/StageMSChangeCtrl.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_SurvivalModeSetActive =
    engine::ComponentRegistry::Register<SurvivalModeSetActive>("SurvivalModeSetActive");

// The pointer form of any_cast gives null for a value of another type instead of throwing, so
// callers treat a missing flag and a mistyped one alike, as false.
const bool* FirstBool(const MaybeOptions& options) {
    return options && !options->empty() ? std::any_cast<bool>(&options->front()) : nullptr;
}
}  // namespace

// The chapter number is stored even when no card matches it, since UIUNLock tests it later.
MaybeOptions SurvivalModeSetActive::Init(bool, const MaybeOptions& options) {
    const int* n = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (!n) return std::nullopt;
    chapter = *n;
    // The old card's parts are dropped before the range check. With 5 children, chapter 5 leaves
    // all three null, so a following lock event changes the right-hand panel but not the card
    // bound before.
    CurrentBg = nullptr;
    UnLock = nullptr;
    StageDownloadBtn = nullptr;
    // The index is zero-based and used as it comes: 5 children accept 0 to 4.
    if (!Scr || *n < 0 || *n >= Scr->transform().childCount()) return std::nullopt;
    CurrentBg = Scr->transform().GetChild(*n)->gameObject();
    if (auto* card = CurrentBg->GetComponent<StageMSChangeCtrl>()) {
        UnLock = card->UnLock;
        StageDownloadBtn = card->DownLoad ? card->DownLoad->gameObject() : nullptr;
    }
    return std::nullopt;
}

// Every part is optional. UnLock is shown when locked, because it is the cover over the card,
// while RightLock and RightNoLock are always set to opposite states.
void SurvivalModeSetActive::SetLocked(bool locked, bool showDownload) {
    if (UnLock) UnLock->SetActive(locked);
    if (StageDownloadBtn) StageDownloadBtn->SetActive(showDownload);
    if (RightLock) RightLock->SetActive(locked);
    if (RightNoLock) RightNoLock->SetActive(!locked);
    if (NeedPower) NeedPower->SetActive(!locked);
    if (StartButton) StartButton->setInteractable(!locked);
}

MaybeOptions SurvivalModeSetActive::UILock(bool, const MaybeOptions& options) {
    const bool* show = FirstBool(options);
    SetLocked(true, show && *show);
    return std::nullopt;
}

MaybeOptions SurvivalModeSetActive::UIUNLock(bool, const MaybeOptions& options) {
    const bool* show = FirstBool(options);
    // With a true flag, chapter 2 shows its download button and chapter 1 still hides it.
    SetLocked(false, show && *show && chapter != 1);
    return std::nullopt;
}

// One table serves both directions, so each handler is removed under the same name and method it
// was added with. A new event needs only a new row here.
void SurvivalModeSetActive::Listen(bool on) {
    const std::pair<const std::string*, MaybeOptions (SurvivalModeSetActive::*)(bool, const MaybeOptions&)> events[] = {
        {&UIEventKeyDef::UI_SurvivalModePage_UiLockRefresh, &SurvivalModeSetActive::Init},
        {&UIEventKeyDef::UI_SurvivalModePage_UiLock, &SurvivalModeSetActive::UILock},
        {&UIEventKeyDef::UI_SurvivalModePage_UiUnLock, &SurvivalModeSetActive::UIUNLock},
    };
    for (const auto& [name, handler] : events) {
        if (on) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
        else EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    }
}

void SurvivalModeSetActive::OnEnable() {
    Listen(true);
}

void SurvivalModeSetActive::OnDisable() {
    Listen(false);
}

void SurvivalModeSetActive::Serialize(engine::Fields& fields) {
    fields.Ref("RightLock", RightLock);
    fields.Ref("RightNoLock", RightNoLock);
    fields.Ref("CurrentBg", CurrentBg);
    fields.Ref("Scr", Scr);
    fields.Ref("StageDownloadBtn", StageDownloadBtn);
    fields.Ref("RightDownloadBtn", RightDownloadBtn);
    fields.Ref("UnLock", UnLock);
    fields.Ref("NeedPower", NeedPower);
    fields.Ref("StartButton", StartButton);
    fields.Field("chapter", chapter);
    fields.Ref("curSlider", curSlider);
    fields.Ref("curText", curText);
}
