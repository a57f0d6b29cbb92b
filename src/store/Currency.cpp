#include "store/Currency.h"

#include "core/Assert.h"

namespace {
void SameCurrency(const Currency& a, const Currency& b) {
    Assert::Be(a.PriceType == b.PriceType, "PriceType Is Not Same");
}
// Money wraps as two's-complement values do, without an overflow check; the unsigned detour keeps
// the wrap defined.
int64_t Wrap_Currency(uint64_t value) {
    return static_cast<int64_t>(value);
}
}  // namespace

Currency& Currency::operator+(const Currency& b) {
    SameCurrency(*this, b);
    Price = Wrap_Currency(static_cast<uint64_t>(Price) + static_cast<uint64_t>(b.Price));
    return *this;
}

Currency& Currency::operator-(const Currency& b) {
    SameCurrency(*this, b);
    Price = Wrap_Currency(static_cast<uint64_t>(Price) - static_cast<uint64_t>(b.Price));
    return *this;
}

Currency& Currency::operator*(int64_t f) {
    Price = Wrap_Currency(static_cast<uint64_t>(Price) * static_cast<uint64_t>(f));
    return *this;
}

Currency& Currency::operator/(int64_t f) {
    // The one quotient out of range, INT64_MIN / -1, wraps to itself instead of trapping.
    if (f == 0)
        Price = 0;
    else if (f == -1)
        Price = Wrap_Currency(0 - static_cast<uint64_t>(Price));
    else
        Price /= f;
    return *this;
}

bool Currency::operator>(const Currency& b) const {
    SameCurrency(*this, b);
    return Price > b.Price;
}

bool Currency::operator<(const Currency& b) const {
    SameCurrency(*this, b);
    return Price < b.Price;
}
