/*
 * Awake completes the two knob positions, collects the labels and switches to off; from then on
 * SetState stores the state and PlaceBar moves the knob to match.
 */
#include "ui/widgets/selection/OptionWidget.h"

#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Label.h"

namespace {
const bool registered_OptionWidget = engine::ComponentRegistry::Register<OptionWidget>("OptionWidget");
}

void OptionWidget::Awake() {
    // Without two serialized positions, off is 0 and on is the knob's own width: a knob 60 wide
    // moves between 0 and 60.
    if (_pos.size() < 2) {
        engine::RectTransform* rect = _bar ? _bar->rectTransform() : nullptr;
        _pos = {0, rect ? rect->rect().width : 0};
    }
    _onOff.clear();
    // The order found here matters: SetTitle gives the first label the on title and the second the
    // off title.
    for (Label* label : gameObject()->GetComponentsInChildren<Label>(true)) _onOff.emplace_back(label);
    Assert::Be(_onOff.size() == 2, "OptionWidget onOff label err 1");
    SetState(false);
}

void OptionWidget::SetState(bool state) {
    _bState = state;
    PlaceBar(_pos.size() < 2 ? 0 : _pos[state ? 1 : 0]);
}

void OptionWidget::SetPos() {
    // Moves the knob alone; _bState stays as it is.
    PlaceBar(_currPos);
}

void OptionWidget::PlaceBar(float x) {
    engine::RectTransform* rect = _bar ? _bar->rectTransform() : nullptr;
    if (!rect) return;
    rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

void OptionWidget::SetTitle(const std::string& on, const std::string& off) {
    if (_onOff.size() < 2) return;
    if (_onOff[0]) _onOff[0]->Text(on);
    if (_onOff[1]) _onOff[1]->Text(off);
}

void OptionWidget::Serialize(engine::Fields& f) {
    f.Ref("_bar", _bar);
    f.Field("_pos", _pos);
}
