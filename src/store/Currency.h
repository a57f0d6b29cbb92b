#pragma once
// A price: the currency and the amount.
#include <cstdint>

#include "store/PriceType.h"

struct Currency {
    static constexpr int64_t NoPrice = 999999999;  // what a new, unpriced currency holds

    ::PriceType PriceType = ::PriceType::None;
    int64_t Price = NoPrice;
};
