/*
 * Defers fitting to LateUpdate through a dirty flag, so several Text calls in one frame cost a
 * single refit. Awake sets the flag too, which fits the template's own text.
 */
#include "ui/widgets/AutoSizeLabel.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_AutoSizeLabel = engine::ComponentRegistry::Register<AutoSizeLabel>("AutoSizeLabel");
}

void AutoSizeLabel::Awake() {
    _text = GetComponent<engine::Text>();
    _rectTrans = GetComponent<engine::RectTransform>();
    _isDirty = true;
}

void AutoSizeLabel::Text(const std::string& text) {
    if (_text) _text->setText(text);
    _isDirty = true;
}

void AutoSizeLabel::LateUpdate() {
    if (!_isDirty) return;
    _isDirty = false;
    ResetSize();
}

// Only the side chosen by autoType changes. With a minimum of 60, a preferred width of 42 gives
// max(52, 60) = 60, and one of 80 gives 90.
void AutoSizeLabel::ResetSize() {
    if (!_text || !_rectTrans) return;
    engine::Vector2 size = _rectTrans->sizeDelta();
    switch (autoType) {
        case AutoSizeType::AutoWidth:
            size.x = std::max(_text->preferredWidth() + 10, minWidthOrHeight);
            break;
        case AutoSizeType::AutoHeight:
            size.y = std::max(_text->preferredHeight() + 10, minWidthOrHeight);
            break;
    }
    _rectTrans->setSizeDelta(size);
}

void AutoSizeLabel::Serialize(engine::Fields& f) {
    f.Field("autoType", autoType);
    f.Field("minWidthOrHeight", minWidthOrHeight);
}
