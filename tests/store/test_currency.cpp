// Money values: arithmetic on the left operand, and the refusal to mix currencies.
#include <gtest/gtest.h>

#include "core/Assert.h"
#include "store/Currency.h"

namespace {

// Each step works on what the step before left in gold, so the expected numbers chain: 10 + 5 =
// 15, 15 - 22 = -7, -7 / 2 = -3, -3 * 4 = -12. Reordering the lines changes every result.
TEST(CurrencyTest, ArithmeticChangesTheLeftOperandAndKeepsItsCurrency) {
    Currency gold(PriceType::Gold, 10);
    Currency& sum = gold + Currency(PriceType::Gold, 5);
    EXPECT_EQ(&sum, &gold);
    EXPECT_EQ(gold, Currency(PriceType::Gold, 15));
    EXPECT_EQ((gold - Currency(PriceType::Gold, 22)).Price, -7);
    EXPECT_EQ((gold / 2).Price, -3);  // toward zero
    EXPECT_EQ((gold * 4).Price, -12);
    // Dividing by zero must be caught by the operator and give 0; a plain integer division by zero
    // is undefined.
    EXPECT_EQ((gold / 0).Price, 0);
    EXPECT_TRUE(Currency(PriceType::Diamond, 3) > Currency(PriceType::Diamond, 2));
    EXPECT_FALSE(Currency(PriceType::Diamond, 3) < Currency(PriceType::Diamond, 3));
    EXPECT_NE(Currency(PriceType::Gold, 3), Currency(PriceType::Diamond, 3));
    EXPECT_EQ(Currency().Price, Currency::NoPrice);
}

TEST(CurrencyTest, ResultsOutOfRangeWrapAsTwosComplement) {
    constexpr int64_t lowest = INT64_MIN, highest = INT64_MAX;
    struct Case {
        const char* name;
        // Held by value: the operators return a reference to their left operand, here a temporary
        // that is gone once the table is built.
        Currency result;
        int64_t price;
    } cases[] = {
        {"lowest / -1", Currency(PriceType::Gold, lowest) / -1, lowest},
        {"lowest / 1", Currency(PriceType::Gold, lowest) / 1, lowest},
        {"highest / -1", Currency(PriceType::Gold, highest) / -1, -highest},
        {"highest + 1", Currency(PriceType::Gold, highest) + Currency(PriceType::Gold, 1), lowest},
        {"lowest - 1", Currency(PriceType::Gold, lowest) - Currency(PriceType::Gold, 1), highest},
        {"lowest * -1", Currency(PriceType::Gold, lowest) * -1, lowest},
        {"highest * 2", Currency(PriceType::Gold, highest) * 2, -2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.Price, c.price) << c.name;
}

TEST(CurrencyTest, MixedCurrenciesAreAProgrammingErrorAndChangeNothing) {
    Currency gold(PriceType::Gold, 10);
    // The currencies are compared before the price is touched; the last check finds gold still at
    // 10.
    EXPECT_THROW(gold + Currency(PriceType::Diamond, 1), AssertException);
    EXPECT_THROW(gold - Currency(PriceType::Clg_Gold, 1), AssertException);
    EXPECT_THROW((void)(gold < Currency(PriceType::PKCoin, 1)), AssertException);
    EXPECT_EQ(gold.Price, 10);
}

}  // namespace
