/*
 * Checks the parsers for configuration texts, the weighted and ranged random picks, and the
 * day-of-year helpers. Malformed configuration texts throw AssertException, whereas a date text
 * that cannot be read yields day 0. The random tests seed the shared engine generator first, since
 * its state carries over from whatever ran before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ToolUtil.h"
#include "core/Assert.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceClock.h"

namespace {

TEST(ToolUtil, SplitByEqualsKeepsTextOrderAndSkipsEmptyParts) {
    auto m = ToolUtil::SplitByEquals("b=2,,a=1,c=3=4");
    // Copied to a vector so that the order is compared too; a map sorted by key would put a first.
    // For c=3=4 the text after the second equals sign is dropped.
    std::vector<std::pair<std::string, std::string>> got(m.begin(), m.end());
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "1"}, {"c", "3"}}));
    EXPECT_TRUE(ToolUtil::SplitByEquals("").empty());
}

TEST(ToolUtil, MalformedConfigurationTextsThrow) {
    EXPECT_THROW(ToolUtil::SplitByEquals("a=1,b"), AssertException);
    EXPECT_THROW(ToolUtil::SplitByEquals("a=1,a=2"), AssertException);
    EXPECT_EQ(ToolUtil::splitByOr("3|-1|+7"), (std::vector<int32_t>{3, -1, 7}));
    // The last text is a well-formed number but does not fit in 32 bits.
    for (const char* bad : {"", "1||2", "1|x", "2.5", "99999999999"})
        EXPECT_THROW(ToolUtil::splitByOr(bad), AssertException) << bad;
    EXPECT_THROW(ToolUtil::hitRate({"0.5", "half"}), AssertException);
}

TEST(ToolUtil, PickByWeightBoundaries) {
    struct Case {
        std::vector<std::string> rate;
        // The draw, from 0 to 999, is set against running shares of the total weight. For 1 and 3
        // the first share is 1/4, so 0 to 249 pick index 0 and 250 onward picks index 1. A zero
        // weight is passed over even at draw 0.
        int a;
        int expected;
    };
    const std::vector<Case> cases = {
        {{"0.5", "0.5"}, 0, 0},
        {{"0.5", "0.5"}, 499, 0},
        {{"0.5", "0.5"}, 500, 1},
        {{"0.5", "0.5"}, 999, 1},
        {{"0", "1"}, 0, 1},
        {{"0", "1"}, 999, 1},
        {{"1", "3"}, 249, 0},
        {{"1", "3"}, 250, 1},
        {{"0", "0"}, 10, 0},  // no weight at all
        {{}, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ToolUtil::PickByWeight(c.rate, c.a), c.expected) << c.a;
}

TEST(ToolUtil, HitRateDrawsFromTheSharedSeededGenerator) {
    // Two runs from the same seed choose the same indexes: no fresh clock-seeded generator per call.
    const std::vector<std::string> rate = {"0.2", "0.3", "0.5"};
    engine::Random::InitState(1234);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i)
        expected.push_back(ToolUtil::PickByWeight(rate, engine::Random::Range(0, 1000)));
    engine::Random::InitState(1234);
    std::vector<int> got;
    for (int i = 0; i < 50; ++i) got.push_back(ToolUtil::hitRate(rate));
    // The sequences match only if hitRate makes one draw per call over the same range; an extra
    // draw would shift all the later ones.
    EXPECT_EQ(got, expected);
}

TEST(ToolUtil, RateInRangeIncludesBothEnds) {
    EXPECT_EQ(ToolUtil::getRateInRange(3, 3), 3);
    engine::Random::InitState(5);
    std::map<int, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[ToolUtil::getRateInRange(1, 2)];
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(ToolUtil, DayNumbers) {
    EXPECT_EQ(ToolUtil::getDayNumOfYear(0), 1);
    EXPECT_EQ(ToolUtil::getDayNumOfYear(59LL * 86400), 60);   // 1970-03-01
    // 2024 is a leap year, so its last second is still day 366 and the next second is day 1.
    EXPECT_EQ(ToolUtil::getDayNumOfYear(1735689599LL), 366);  // 2024-12-31 23:59:59
    EXPECT_EQ(ToolUtil::getDayNumOfYear(1735689600LL), 1);    // 2025-01-01
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("12/31/2024 11:59:59 PM"), 366);
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2023-03-01 00:00:00"), 60);
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2024/03/01"), 61);
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2024-03-01T08:00"), 61);
    for (const char* bad : {"", "no net", "2/30/2024 1:00:00 AM", "2023-13-01 00:00:00", "3/1/2024T08:00",
                            "2024-03-01x", "2024-03-01 a\nb"})
        EXPECT_EQ(ToolUtil::DayOfYearOfDateText(bad), 0) << bad;
    for (char fill : {' ', '7'}) EXPECT_EQ(ToolUtil::DayOfYearOfDateText(std::string(1 << 20, fill)), 0);
    // A blank ends the date, so the long tail after it does not spoil the result: 31 + 29 + 1 =
    // 61.
    EXPECT_EQ(ToolUtil::DayOfYearOfDateText("2024-03-01 " + std::string(1 << 20, '7')), 61);
}

}  // namespace
