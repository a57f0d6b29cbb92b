/*
 * Switches between inner tabs, with one shelf scroll per tab index. Init hides every scroll and
 * leaves showing the chosen one to LateUpdate, while a button press swaps the shelves at once.
 * Both paths end in ShowScroll, which draws the buttons from _curWidgetTag, so that field must be
 * set before the call.
 */
#include "store/page/StoreItemsSubPage.h"

#include <any>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreItemsSubPage =
    engine::ComponentRegistry::Register<StoreItemsSubPage>("StoreItemsSubPage");

// An enum and its number are different types to std::any, so both are tried; anything else falls
// back to 0, the first tab.
int TagOf(const std::any& value) {
    if (const auto* tag = std::any_cast<StoreItemsSubPage::WidgetBtnTag>(&value)) return static_cast<int>(*tag);
    if (const int* tag = std::any_cast<int>(&value)) return *tag;
    return 0;
}
}  // namespace

StoreItemsSubPage::StoreItemsSubPage() {
    RegisterMethod("SubWidgetBtnClicked", [this](const std::any& arg) { SubWidgetBtnClicked(TagOf(arg)); });
}

void StoreItemsSubPage::Init(const MaybeOptions& options) {
    _preWidgetTag = _curWidgetTag;
    _curWidgetTag = options && !options->empty() ? TagOf(options->front()) : 0;
    for (auto& scroll : itemsScrolls) {
        if (!scroll) continue;
        scroll->Init(std::nullopt);
        scroll->gameObject()->SetActive(false);
    }
    _isDirty = true;
}

void StoreItemsSubPage::LateUpdate() {
    if (!_isDirty) return;
    _isDirty = false;
    ShowScroll(_curWidgetTag);
}

void StoreItemsSubPage::SubWidgetBtnClicked(int tag) {
    if (tag == _curWidgetTag) return;
    // Saved before it is overwritten, since the old tag is what finds the scroll to hide below.
    _preWidgetTag = _curWidgetTag;
    _curWidgetTag = tag;
    engine::Trace::Line("popup", "StorePage items tab " + std::to_string(tag));
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_SubPageParamChanged,
                               Options{std::any(static_cast<WidgetBtnTag>(tag))});
    // Only the previous shelf goes: the sub-page itself stays.
    if (StoreItemsScroll* previous = ScrollAt(_preWidgetTag)) previous->gameObject()->SetActive(false);
    ShowScroll(_curWidgetTag);
}

StoreItemsScroll* StoreItemsSubPage::ScrollAt(int tag) const {
    // Callers pass tags unchecked, and _preWidgetTag starts at -1, so the range is tested here;
    // with four scrolls, -1 and 4 both give null.
    if (tag < 0 || tag >= static_cast<int>(itemsScrolls.size())) return nullptr;
    return itemsScrolls[tag].get();
}

void StoreItemsSubPage::ShowScroll(int tag) {
    // Drawn before the lookup, so the buttons follow the chosen tab even when it has no shelf.
    DrawButtons();
    StoreItemsScroll* scroll = ScrollAt(tag);
    if (!scroll) {
        engine::Log::Error("StoreItemsSubPage: no shelf for inner tab " + std::to_string(tag));
        return;
    }
    scroll->gameObject()->SetActive(true);
    // This only marks the scroll; the request goes out from the scroll's own LateUpdate.
    scroll->Refresh(std::nullopt);
}

void StoreItemsSubPage::DrawButtons() {
    for (size_t i = 0; i < subBtnImgs.size(); ++i) {
        if (!subBtnImgs[i]) continue;
        const bool chosen = static_cast<int>(i) == _curWidgetTag;
        // With tab 2 chosen, button 0 takes firstBtnSpriteNormal, button 2 otherBtnSpriteLight and
        // the rest otherBtnSpriteNormal.
        const std::string& sprite = i == 0 ? (chosen ? firstBtnSpriteLight : firstBtnSpriteNormal)
                                           : (chosen ? otherBtnSpriteLight : otherBtnSpriteNormal);
        // An unset sprite name leaves the button's present image alone.
        if (!sprite.empty()) subBtnImgs[i]->SetSprite(sprite);
    }
}

void StoreItemsSubPage::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.RefList("itemsScrolls", itemsScrolls);
    fields.RefList("subBtnImgs", subBtnImgs);
    fields.Asset("firstBtnSpriteNormal", firstBtnSpriteNormal);
    fields.Asset("firstBtnSpriteLight", firstBtnSpriteLight);
    fields.Asset("otherBtnSpriteNormal", otherBtnSpriteNormal);
    fields.Asset("otherBtnSpriteLight", otherBtnSpriteLight);
}
