/*
 * Keeps a raw and a real value linked by the scale: setting the value multiplies by it, while an
 * offset is applied to the real value and divided back.
 */
#include "battle/actors/bases/HAttribute.h"

HAttribute::HAttribute(float minValue, float maxValue, float defaultValue, float currValue) {
    Init(minValue, maxValue, defaultValue, currValue);
}

void HAttribute::Value(float v) {
    _value = v;
    _realValue = v * _scale;
}

float HAttribute::AddOffset(float offset) {
    float x = _realValue + offset;
    // With bounds 0 to 100 and a real value of 90, an offset of 20 gives 110 and stores 100.
    if (x < _minValue)
        x = _minValue;
    else if (x > _maxValue)
        x = _maxValue;
    _value = x / _scale;
    _realValue = x;
    return x;
}

void HAttribute::Init(float minValue, float maxValue, float /*defaultValue*/, float currValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    _value = currValue;
    _realValue = currValue;
    _defaultValue = currValue;
}

void HAttribute::Reset(bool realReset) {
    _value = _defaultValue;
    if (realReset) _scale = 1;
    _realValue = _defaultValue * _scale;
}
