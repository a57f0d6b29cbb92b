#pragma once
// A value between a minimum and a maximum, with value-changed listeners. A finger dragged along
// the slider's rect carries the value with it: the rect's whole length spans the whole range.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    // The way the value grows on screen.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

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
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; }

    // Moves the value by the drag's share of the rect's length; nothing while the slider cannot
    // react or has no rect of some length.
    void OnDrag(PointerEventData& data) override;

    void Serialize(Fields& fields) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0;
    // The unrounded value the drag has reached, so whole-number steps add up over small moves.
    float dragValue_ = 0;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
