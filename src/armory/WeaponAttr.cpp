/*
 * Holds the text and colour rules of the weapon stat holders. The template gives a plain labelled
 * text; the int, float and percent holders override Desc to show either the total or the base with
 * a signed advance in brackets. The percent holder also caps its advance and its growth percent.
 */
#include "armory/WeaponAttr.h"

#include <algorithm>

#include "core/ConvertUtil.h"
#include "engine/core/Format.h"

namespace {

std::string Plain(int value) {
    return std::to_string(value);
}
std::string Plain(float value) {
    return engine::Format::General(value);
}

// "+#;-#;+0"
std::string Signed_WeaponAttr(int value) {
    // A negative number brings its own minus sign, and zero is treated as positive: -3 gives "-3",
    // 0 gives "+0".
    return (value < 0 ? "" : "+") + std::to_string(value);
}

}  // namespace

template <class T>
std::string WeaponAttr<T>::Desc(bool onlyValue) const {
    if (onlyValue) return "value:" + Plain(Value());
    return "base:" + Plain(_baseValue) + "  adv:" + Plain(_advValue);
}

template <class T>
engine::Color WeaponAttr<T>::GetColor() const {
    // The two lower bounds are double constants, so a stored 0.1 (a float a little above it) is green.
    const double percent = _percent;
    if (percent > 0 && percent <= 0.1) return engine::Color{1, 1, 1, 1};
    if (percent > 0.1 && percent <= 0.2) return engine::Color{0, 1, 0, 1};
    // A stored 0.2 is likewise a little above the double 0.2 and comes out blue; 0.5 is exact as a
    // float.
    if (percent > 0.2 && _percent <= 0.5f) return engine::Color{0, 0, 1, 1};
    return engine::Color{1, 0, 0, 1};
}

template class WeaponAttr<int>;
template class WeaponAttr<float>;

std::string WeaponIntAttr::Desc(bool onlyValue) const {
    if (onlyValue) return std::to_string(Value());
    return std::to_string(_baseValue) + "(" + Signed_WeaponAttr(_advValue) + ")";
}

std::string WeaponFloatAttr::Desc(bool onlyValue) const {
    using Wexlo::ConvertUtil;
    if (onlyValue) return ConvertUtil::ConvertFloatString(Value(), false);
    return ConvertUtil::ConvertFloatString(_baseValue, false) + "(" +
           ConvertUtil::ConvertFloatString(_advValue, true) + ")";
}

void WeaponPercentAttr::SetAdvValue(float t) {
    _advValue = t;
    // Base 0.3 with advance 0.9 would make 1.2, so the advance becomes 0.7. The cap uses the base
    // held now, so the base must be set first.
    if (_baseValue + t > 1.0f) _advValue = 1.0f - _baseValue;
}

void WeaponPercentAttr::SetPercent(float p) {
    _percent = std::min(p, 1.0f);
}

std::string WeaponPercentAttr::Desc(bool onlyValue) const {
    using Wexlo::ConvertUtil;
    if (onlyValue) return ConvertUtil::ConvertPercentStringMultiply100(Value(), false);
    return ConvertUtil::ConvertPercentStringMultiply100(_baseValue, false) + "(" +
           ConvertUtil::ConvertPercentStringMultiply100(_advValue, true) + ")";
}
