#pragma once
// The stat holders of a weapon: a base value, an advance on it and a growth percent, with their
// descriptions and the quality colour of the percent.
#include <string>

#include "engine/core/Types.h"

template <class T>
class WeaponAttr {
public:
    virtual ~WeaponAttr() = default;

    T BaseValue() const { return _baseValue; }
    T AdvValue() const { return _advValue; }
    float Percent() const { return _percent; }

    // --- overridden by the concrete holders ---
    virtual T Value() const { return _baseValue; }
    virtual void SetBaseValue(T t) { _baseValue = t; }
    virtual void SetAdvValue(T t) { _advValue = t; }
    virtual void SetPercent(float p) { _percent = p; }
    // "value:{0}" with the value, else "base:{0}  adv:{1}".
    virtual std::string Desc(bool onlyValue) const;

    // White up to 0.1, green up to 0.2, blue up to 0.5, red for anything else (0 included).
    engine::Color GetColor() const;

protected:
    T _baseValue{};
    T _advValue{};
    float _percent = 0;
};

// Power, damage and clip: value = base + adv; "120(-3)", "120(+0)".
class WeaponIntAttr : public WeaponAttr<int> {
public:
    int Value() const override { return _baseValue + _advValue; }
    std::string Desc(bool onlyValue) const override;
};

// Times, accuracy, recoil, range, scope: value = base + adv; "1.75", "1.50(+0.25)".
class WeaponFloatAttr : public WeaponAttr<float> {
public:
    float Value() const override { return _baseValue + _advValue; }
    std::string Desc(bool onlyValue) const override;
};

// Chances: value = base + adv, never above 1; "6.00%", "5.00%(+1.00%)".
class WeaponPercentAttr : public WeaponAttr<float> {
public:
    float Value() const override { return _baseValue + _advValue; }
    // Lowered so that base + adv stays at most 1.
    void SetAdvValue(float t) override;
    void SetPercent(float p) override;
    std::string Desc(bool onlyValue) const override;
};

extern template class WeaponAttr<int>;
extern template class WeaponAttr<float>;
