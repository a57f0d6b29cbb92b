#include "store/Currency.h"

#include "core/Assert.h"

namespace {
void SameCurrency(const Currency& a, const Currency& b) {
    Assert::Be(a.PriceType == b.PriceType, "PriceType Is Not Same");
}
}  // namespace

Currency& Currency::operator+(const Currency& b) {
    SameCurrency(*this, b);
    Price += b.Price;
    return *this;
}

Currency& Currency::operator-(const Currency& b) {
    SameCurrency(*this, b);
    Price -= b.Price;
    return *this;
}

Currency& Currency::operator*(int64_t f) {
    Price *= f;
    return *this;
}

Currency& Currency::operator/(int64_t f) {
    Price = f == 0 ? 0 : Price / f;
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
