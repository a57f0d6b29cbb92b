#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<Slider>("Slider");
}

float Slider::Clamp(float v) const {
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

void Slider::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f.Field("minValue", min_);
    f.Field("maxValue", max_);
    f.Field("wholeNumbers", wholeNumbers_);
    f.Field("value", value_);
    if (f.reading()) value_ = Clamp(value_);
    onValueChanged_.Serialize(f, "onValueChanged", gameObject());
}

}  // namespace engine
