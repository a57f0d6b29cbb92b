#pragma once
// A value between a minimum and a maximum, with value-changed listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue() const { return min_; }
    void setMinValue(float v);  // the value is kept inside the new range (listeners told)
    float maxValue() const { return max_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear of a change only.
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;  // 0-1 across the range
    void setNormalizedValue(float t);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void Serialize(Fields& fields) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
