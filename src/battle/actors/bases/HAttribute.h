#pragma once
// A bounded number with a scale: hit points, strike points, speed, a bullet's attack value. The
// outside sees the real value (raw value x scale); offsets are clamped to the bounds.
#include "engine/core/Types.h"

class HAttribute {
public:
    HAttribute() = default;
    // Bounds, then value, real value and reset value all `currValue`; `defaultValue` is not kept.
    HAttribute(float minValue, float maxValue, float defaultValue, float currValue);

    // --- value ---
    float Value() const { return _realValue; }
    void Value(float v);
    // The real value alone; writing it leaves the raw value.
    float RealValue() const { return _realValue; }
    void RealValue(float v) { _realValue = v; }
    // Raw value / maximum.
    float PercentsValue() const { return _value / _maxValue; }
    float Max() const { return _maxValue; }
    float Min() const { return _minValue; }

    // --- changes ---
    // Real value + offset, clamped; answers the new real value.
    float AddOffset(float offset);
    // As the four-value constructor, keeping the scale.
    void Init(float minValue, float maxValue, float defaultValue, float currValue);
    // One bound; the value is not clamped again.
    void SetMinValue(float v) { _minValue = v; }
    void SetMaxValue(float v) { _maxValue = v; }
    // Back to the reset value; `realReset` first makes the scale 1.
    void Reset(bool realReset);

    // The difference of the raw values.
    friend float operator-(const HAttribute& a, const HAttribute& b) { return a._value - b._value; }

private:
    float _value = 0;
    float _realValue = 0;
    float _maxValue = 0;
    float _minValue = 0;
    float _defaultValue = 0;  // what Reset restores
    engine::Color _cod;       // not used
    float _scale = 1;         // raw -> real
};
