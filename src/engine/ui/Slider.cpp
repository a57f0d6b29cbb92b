/*
 * Holds a number inside a range and changes it from code or by dragging. Setters and drags go
 * through Set, which clamps, drops calls that change nothing and stores the value before telling
 * listeners. A drag also keeps its own unrounded value, so small moves are not lost to rounding.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_Slider = ComponentRegistry::Register<Slider>("Slider");
}

float Slider::Clamp(float v) const {
    // The bounds are sorted because std::clamp needs them in order, while a minimum above the
    // maximum is accepted here.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnDrag(PointerEventData& data) {
    if (!CanReact()) return;
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const Rect screen = rect->ScreenRect();
    const bool across = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const float length = across ? screen.width : screen.height;
    if (!(length > 0)) return;
    float along = across ? data.delta.x : data.delta.y;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) along = -along;
    // Carry on from where the last drag step got to, unless the value was set some other way since.
    const float from = Clamp(dragValue_) == value_ ? dragValue_ : value_;
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Clamping the drag value too means that overshoot past an end does not build up, so dragging
    // back takes effect at once.
    dragValue_ = std::clamp(from + along / length * (max_ - min_), lo, hi);
    setValue(dragValue_);
}

void Slider::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f.Field("minValue", min_);
    f.Field("maxValue", max_);
    f.Field("wholeNumbers", wholeNumbers_);
    f.Field("direction", direction_);
    f.Field("value", value_);
    // Clamped only after the range and rounding are read, and without telling listeners.
    if (f.reading()) value_ = Clamp(value_);
    onValueChanged_.Serialize(f, "onValueChanged", gameObject());
}

}  // namespace engine
