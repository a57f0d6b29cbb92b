#pragma once
// A money value: a currency and a signed 64-bit amount (negative: a charge). The arithmetic
// operators change their left operand and return it; build a fresh value to keep a stored price.
#include <cstdint>

#include "store/PriceType.h"

class Currency {
public:
    static constexpr int64_t NoPrice = 999999999;  // goods without a price, and unbuyable weapons

    Currency() = default;
    Currency(::PriceType type, int64_t amount) : PriceType(type), Price(amount) {}

    // Same currency required ("PriceType Is Not Same" otherwise, the operand unchanged).
    Currency& operator+(const Currency& b);
    Currency& operator-(const Currency& b);
    Currency& operator*(int64_t f);
    // Truncated toward zero; a divisor of 0 gives 0. Every result wraps as 64-bit two's complement.
    Currency& operator/(int64_t f);
    bool operator>(const Currency& b) const;
    bool operator<(const Currency& b) const;
    // Currency and amount equal.
    bool operator==(const Currency& b) const { return PriceType == b.PriceType && Price == b.Price; }
    bool operator!=(const Currency& b) const { return !(*this == b); }

    ::PriceType PriceType = ::PriceType::None;
    int64_t Price = NoPrice;
};
