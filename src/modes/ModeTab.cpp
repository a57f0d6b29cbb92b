/*
 * Common behaviour of the mission map's tabs: two looks, choosing and visibility. Tabs don't call
 * one another; Choose sends out events, and a tab whose close event is among them falls back
 * through OnFallBack. ListenTab ties one event to that and another to RefreshVisible, which
 * applies the tab's own IsVisible.
 */
#include "modes/ModeTab.h"

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/records/StageRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

// --- looks ---

void ModeTab::ShowChosen() {
    if (IsOn) IsOn->SetActive(true);
    // Null takes off the material that ShowFallBack put on.
    if (BG) BG->setMaterial(nullptr);
    if (Icon) Icon->setColor(IconWhite);
}

void ModeTab::ShowFallBack() {
    if (IsOn) IsOn->SetActive(false);
    // Without a material name nothing is loaded, and the background gets null as in the chosen
    // look.
    if (BG) BG->setMaterial(_Material.empty() ? nullptr : engine::Resources::Load<engine::Material>(_Material));
    if (Icon) Icon->setColor(IconBlack);
}

// --- choosing ---

void ModeTab::Choose(const std::vector<const std::string*>& events, bool highlightFirst) {
    engine::Trace::Line("modes", "tab " + gameObject()->name() + " chosen");
    // With `highlightFirst` the list must not hold the tab's own close event, which would remove
    // the highlight; without it the highlight goes on after the sends and survives such an event.
    if (highlightFirst) ShowChosen();
    for (const std::string* name : events) EventDispatcher::SendEvent(*name, Options{});
    if (!highlightFirst) ShowChosen();
}

// --- visibility ---

void ModeTab::RefreshVisible() {
    const bool visible = IsVisible();
    // Compared before SetActive, so only a real change is traced.
    if (visible != gameObject()->activeSelf())
        engine::Trace::Line("modes", "tab " + gameObject()->name() + (visible ? " shown" : " hidden"));
    gameObject()->SetActive(visible);
}

MaybeOptions ModeTab::OnFallBack(bool, const MaybeOptions&) {
    FallBack();
    return std::nullopt;
}

MaybeOptions ModeTab::OnVisibility(bool, const MaybeOptions&) {
    RefreshVisible();
    return std::nullopt;
}

void ModeTab::ListenTab(bool on, const std::string& closeEvent, const std::string& showEvent) {
    ModeTab* self = this;
    auto close = engine::Handler::Of(self, &ModeTab::OnFallBack);
    auto show = engine::Handler::Of(self, &ModeTab::OnVisibility);
    // The call that switches off has to pass the same two event names as the one that switched on,
    // or the old registrations stay.
    if (on) {
        EventDispatcher::RegEvent(closeEvent, close);
        EventDispatcher::RegEvent(showEvent, show);
    } else {
        EventDispatcher::UnRegEvent(closeEvent, close);
        EventDispatcher::UnRegEvent(showEvent, show);
    }
}

bool ModeTab::HasNetwork() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool ModeTab::CurrentChapterOpens(int which) {
    auto chapter = StageManager::Instance().CurrentChapter();
    const Wexlo::Chapter* row = chapter ? chapter->chapter : nullptr;
    // No current chapter, or one without its row, counts as closed.
    if (!row) return false;
    // Any `which` other than 1 reads the second flag, and only the value 1 means open.
    return (which == 1 ? row->isopen_1 : row->isopen_2) == 1;
}

bool ModeTab::ModeOpen(GlobalMiscData::GameMode mode) {
    return StageManager::Instance().IsOpenTheMode(mode);
}

void ModeTab::Serialize(engine::Fields& fields) {
    SerializeLook(fields, "IsOn", "_Material");
}

void ModeTab::SerializeLook(engine::Fields& fields, const std::string& highlightName,
                            const std::string& materialName) {
    // The base fields are written here, so a tab with its own field names calls SerializeLook in
    // place of ModeTab::Serialize; calling both would list the fields twice.
    engine::Behaviour::Serialize(fields);
    fields.Ref("BG", BG);
    fields.Ref(highlightName, IsOn);
    fields.Asset(materialName, _Material);
    fields.Field("IconWhite", IconWhite);
    fields.Field("IconBlack", IconBlack);
    fields.Ref("Icon", Icon);
}
